/*
 * Answers yes whenever the translator is asked if it wants a transliteration.
 */
#include "classic/RVTranslator.h"

#include <QWidget>

RVTranslator::RVTranslator(QWidget *parent)
    : omx::GoogleTranslator(parent)
{
}

RVTranslator::~RVTranslator() = default;

bool RVTranslator::wantsTransliteration() const
{
    return true;
}
