#ifndef TEXTRANGETOSTRING_H
#define TEXTRANGETOSTRING_H

#include "RVTextRange.h"

#include <QByteArray>

// Lets QCOMPARE print ranges as (start, length).
inline char *toString(const RVTextRange &range)
{
    return qstrdup(QByteArray("(" + QByteArray::number(range.start) + ", " + QByteArray::number(range.length) + ")")
                       .constData());
}

#endif
