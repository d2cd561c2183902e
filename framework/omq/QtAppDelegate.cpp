/*
 * Holds one integer that callers set and read back, zero until set.
 */
#include "omq/QtAppDelegate.h"

namespace omq {

QtAppDelegate::QtAppDelegate(QObject *parent)
    : QObject(parent)
{
}

void QtAppDelegate::setValue(int value)
{
    m_value = value;
}

int QtAppDelegate::value() const
{
    return m_value;
}

} // namespace omq
