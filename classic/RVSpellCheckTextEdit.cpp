#include "classic/RVSpellCheckTextEdit.h"

#include "common/RVMisspellingSearch.h"
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopedPointer>

RVSpellCheckTextEdit::RVSpellCheckTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    init();
}

RVSpellCheckTextEdit::RVSpellCheckTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    init();
}

RVSpellCheckTextEdit::~RVSpellCheckTextEdit() = default;

void RVSpellCheckTextEdit::init()
{
    m_cutAction = new QAction(tr("Cut"), this);
    m_copyAction = new QAction(tr("Copy"), this);
    m_pasteAction = new QAction(tr("Paste"), this);
    m_ignoreAction = new QAction(tr("Ignore spelling"), this);
    m_learnAction = new QAction(tr("Learn spelling"), this);
    m_highlighter = new RVSpellCheckHighlighter(this);
}

RVSpellChecker *RVSpellCheckTextEdit::spellChecker() const
{
    return RVSpellCheckManager::instance()->checker(m_language);
}

QString RVSpellCheckTextEdit::language() const
{
    return m_language;
}

bool RVSpellCheckTextEdit::isSpellCheckEnabled() const
{
    return m_highlighter->isEnabled();
}

void RVSpellCheckTextEdit::setLanguage(const QString &isoCode)
{
    if (isoCode == m_language)
        return;
    m_language = isoCode;
    m_highlighter->changeLanguage(isoCode);
}

void RVSpellCheckTextEdit::setSpellCheckEnabled(bool enable)
{
    m_highlighter->setEnabled(enable);
}

void RVSpellCheckTextEdit::learnWord(const QString &word)
{
    spellChecker()->learnWord(word);
    m_highlighter->rehighlight();
}

void RVSpellCheckTextEdit::ignoreWord(const QString &word)
{
    spellChecker()->ignoreWord(word);
    m_highlighter->rehighlight();
}

void RVSpellCheckTextEdit::replaceFound(const QString &word)
{
    // Before any search there is nothing to replace, and a null cursor would
    // leave the pane without one.
    if (m_foundCursor.isNull())
        return;
    m_foundCursor.insertText(word);
    setTextCursor(m_foundCursor);
}

bool RVSpellCheckTextEdit::findNextMisspelledWord()
{
    const QTextCursor found = RVMisspellingSearch::next(textCursor(), spellChecker());
    if (found.isNull())
        return false;
    m_foundCursor = found;
    setTextCursor(found);
    ensureCursorVisible();
    emit notifyMisspelledWordFound(found.selectedText());
    return true;
}

void RVSpellCheckTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    m_contextWord = cursor.selectedText();

    RVSpellChecker *checker = spellChecker();
    const bool misspelled = checker && checker->isValid() && !m_contextWord.isEmpty()
        && !checker->isCorrect(m_contextWord);

    QScopedPointer<QMenu> menu(new QMenu);
    if (misspelled) {
        const QStringList suggestions = checker->suggestions(m_contextWord);
        if (suggestions.isEmpty())
            menu->addAction(tr("No Guesses Found"))->setEnabled(false);
        for (const QString &suggestion : suggestions)
            menu->addAction(suggestion);
        menu->addSeparator();
        menu->addAction(m_ignoreAction);
        menu->addAction(m_learnAction);
        menu->addSeparator();
    } else {
        const bool selection = textCursor().hasSelection();
        m_cutAction->setEnabled(selection);
        m_copyAction->setEnabled(selection);
        m_pasteAction->setEnabled(!QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
        menu->addAction(m_cutAction);
        menu->addAction(m_copyAction);
        menu->addAction(m_pasteAction);
    }
    m_contextCursor = cursor;

    connect(menu.data(), &QMenu::triggered, this, &RVSpellCheckTextEdit::performContextMenuAction);
    menu->exec(event->globalPos());
}

void RVSpellCheckTextEdit::performContextMenuAction(QAction *action)
{
    if (action == m_ignoreAction)
        ignoreWord(m_contextWord);
    else if (action == m_learnAction)
        learnWord(m_contextWord);
    else if (action == m_cutAction)
        cut();
    else if (action == m_copyAction)
        copy();
    else if (action == m_pasteAction)
        paste();
    else
        m_contextCursor.insertText(action->text());
}
