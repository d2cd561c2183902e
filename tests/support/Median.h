#ifndef RV_SUPPORT_MEDIAN_H
#define RV_SUPPORT_MEDIAN_H

#include <QVector>

#include <algorithm>

// The median of the benchmarks' samples: the middle one, or the mean of the
// two middle ones of an even count.
inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

#endif
