#include "editor/RVTextEdit.h"

#include "translator/RVTranslator.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QTextDocument>

namespace {

// Focus that arrives by Tab, a pop-up, a shortcut or the menu bar says
// nothing, so a context menu or the menu bar leaves the active pane alone.
bool reportsFocus(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason;
}

} // namespace

RVTextEdit::RVTextEdit(QWidget *parent)
    : RVTextPane(RVEdition::Current, parent)
{
    setUp();
}

RVTextEdit::RVTextEdit(const QString &text, QWidget *parent)
    : RVTextPane(RVEdition::Current, text, parent)
{
    setUp();
}

RVTextEdit::~RVTextEdit() = default;

void RVTextEdit::setUp()
{
    // Pasted and dropped content arrives as plain text.
    setAcceptRichText(false);
    connect(document(), &QTextDocument::modificationChanged, this, &RVTextEdit::notifyModificationChanged);
}

void RVTextEdit::setTranslator(RVTranslator *translator)
{
    setTransliterationSource(
        translator ? std::function<QString()>([translator] { return translator->transliteration(); }) : nullptr);
}

void RVTextEdit::focusInEvent(QFocusEvent *event)
{
    RVTextPane::focusInEvent(event);
    reportFocus(event, true);
}

void RVTextEdit::focusOutEvent(QFocusEvent *event)
{
    RVTextPane::focusOutEvent(event);
    reportFocus(event, false);
}

void RVTextEdit::reportFocus(QFocusEvent *event, bool hasFocus)
{
    if (reportsFocus(event->reason()))
        emit notifyFocusChanged(this, hasFocus);
}

void RVTextEdit::showContextMenuWithoutSpelling(QContextMenuEvent *event, const QTextCursor &)
{
    emit notifyShowContextMenu(this, event->globalPos());
}
