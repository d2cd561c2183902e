/*
 * Only passes its parent on; the behaviour comes from RVServiceTranslator.
 */
#include "classic/RVTranslator.h"

#include <QWidget>

RVTranslator::RVTranslator(QWidget *parent)
    : RVServiceTranslator(parent)
{
}

RVTranslator::~RVTranslator() = default;
