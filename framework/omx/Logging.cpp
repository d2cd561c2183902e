/*
 * Defines the logging category that the library's warnings are written to.
 */
#include "omx/Logging.h"

Q_LOGGING_CATEGORY(RV_FRAMEWORK, "rilvane.framework")
