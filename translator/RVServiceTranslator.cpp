/*
 * Google translator client that always asks for the transliteration too.
 */
#include "translator/RVServiceTranslator.h"

RVServiceTranslator::RVServiceTranslator(QObject *parent)
    : omx::GoogleTranslator(parent)
{
}

bool RVServiceTranslator::wantsTransliteration() const
{
    return true;
}
