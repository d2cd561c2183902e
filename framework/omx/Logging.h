#ifndef RV_OMX_LOGGING_H
#define RV_OMX_LOGGING_H

#include <QLoggingCategory>

// Failures of this library that would otherwise leave no trace.
Q_DECLARE_LOGGING_CATEGORY(RV_FRAMEWORK)

#endif
