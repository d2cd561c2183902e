#ifndef RV_CONTROLLER_LOGGING_H
#define RV_CONTROLLER_LOGGING_H

#include <QLoggingCategory>

// Failures of this library that would otherwise leave no trace.
Q_DECLARE_LOGGING_CATEGORY(RV_CONTROLLER)

#endif
