#ifndef RV_CLASSIC_LOGGING_H
#define RV_CLASSIC_LOGGING_H

#include <QLoggingCategory>

// Failures of this library that would otherwise leave no trace.
Q_DECLARE_LOGGING_CATEGORY(RV_CLASSIC)

#endif
