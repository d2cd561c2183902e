/*
 * Defines the logging category that appears as rilvane.common in log output.
 */
#include "common/Logging.h"

Q_LOGGING_CATEGORY(RV_COMMON, "rilvane.common")
