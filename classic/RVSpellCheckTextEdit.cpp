/*
 * Supplies the cut, copy and paste menu of a classic text pane. Both constructors call init, which
 * creates the three actions once; each menu request then updates their enabled state and shows
 * them in a temporary menu. The chosen action arrives in performContextMenuAction, which tells
 * them apart by pointer.
 */
#include "classic/RVSpellCheckTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopedPointer>

RVSpellCheckTextEdit::RVSpellCheckTextEdit(QWidget *parent)
    : RVTextPane(RVEdition::Classic, parent)
{
    init();
}

RVSpellCheckTextEdit::RVSpellCheckTextEdit(const QString &text, QWidget *parent)
    : RVTextPane(RVEdition::Classic, text, parent)
{
    init();
}

RVSpellCheckTextEdit::~RVSpellCheckTextEdit() = default;

void RVSpellCheckTextEdit::init()
{
    m_cutAction = new QAction(tr("Cut"), this);
    m_copyAction = new QAction(tr("Copy"), this);
    m_pasteAction = new QAction(tr("Paste"), this);
}

void RVSpellCheckTextEdit::showContextMenuWithoutSpelling(QContextMenuEvent *event, const QTextCursor &)
{
    const bool selection = textCursor().hasSelection();
    m_cutAction->setEnabled(selection);
    m_copyAction->setEnabled(selection);
    // Only clipboard text counts, so a copied image without text leaves Paste disabled.
    m_pasteAction->setEnabled(!QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
    QScopedPointer<QMenu> menu(new QMenu);
    menu->addAction(m_cutAction);
    menu->addAction(m_copyAction);
    menu->addAction(m_pasteAction);
    connect(menu.data(), &QMenu::triggered, this, &RVSpellCheckTextEdit::performContextMenuAction);
    // exec returns once the menu has closed, so the scoped menu lasts through the choice; the
    // actions belong to this edit and survive it.
    menu->exec(event->globalPos());
}

void RVSpellCheckTextEdit::performContextMenuAction(QAction *action)
{
    if (action == m_cutAction)
        cut();
    else if (action == m_copyAction)
        copy();
    else if (action == m_pasteAction)
        paste();
}
