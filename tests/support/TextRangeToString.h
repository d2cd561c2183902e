#ifndef RV_SUPPORT_TEXTRANGETOSTRING_H
#define RV_SUPPORT_TEXTRANGETOSTRING_H

#include "spelling/RVTextRange.h"

#include <QByteArray>

// Lets QCOMPARE print ranges as (start, length).
inline char *toString(const RVTextRange &range)
{
    return qstrdup(
        QByteArray("(" + QByteArray::number(range.start) + ", " + QByteArray::number(range.length) + ")").constData());
}

#endif
