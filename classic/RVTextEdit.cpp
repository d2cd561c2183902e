/*
 * Adds focus signals and a generated image to the classic text pane. Focus changes are signalled
 * before the base class handles them. Once setTranslator has supplied a translator, a request for
 * the transliteration image is drawn from its transliteration; other resources come from the base
 * class.
 */
#include "classic/RVTextEdit.h"

#include "classic/RVTranslator.h"

RVTextEdit::RVTextEdit(QWidget *parent)
    : RVSpellCheckTextEdit(parent)
    , m_translator(nullptr)
{
}

RVTextEdit::~RVTextEdit()
{
    m_translator = nullptr;
}

void RVTextEdit::removeSelectedText()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    // textCursor() returned a copy, so it is set back to update the visible cursor.
    setTextCursor(cursor);
}

void RVTextEdit::setTranslator(RVTranslator *translator)
{
    m_translator = translator;
}

QVariant RVTextEdit::loadResource(int type, const QUrl &name)
{
    if (m_translator && isTransliterationImage(type, name))
        return QVariant(renderTextImage(m_translator->transliteration()));
    return RVSpellCheckTextEdit::loadResource(type, name);
}

void RVTextEdit::focusInEvent(QFocusEvent *event)
{
    emit notifyFocusChanged(this, true);
    RVSpellCheckTextEdit::focusInEvent(event);
}

void RVTextEdit::focusOutEvent(QFocusEvent *event)
{
    emit notifyFocusChanged(this, false);
    RVSpellCheckTextEdit::focusOutEvent(event);
}
