/*
 * Adds focus reports and a source for the transliteration to the spell-checking pane.
 */
#include "classic/RVTextEdit.h"

#include "classic/RVTranslator.h"

RVTextEdit::RVTextEdit(QWidget *parent)
    : RVSpellCheckTextEdit(parent)
{
}

RVTextEdit::~RVTextEdit() = default;

void RVTextEdit::setTranslator(RVTranslator *translator)
{
    // The lambda keeps the bare pointer and asks it at each call, so the translator must stay
    // alive until null clears the source.
    setTransliterationSource(
        translator ? std::function<QString()>([translator] { return translator->transliteration(); }) : nullptr);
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
