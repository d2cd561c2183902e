/*
 * Defines the logging category that lets spelling messages be filtered separately.
 */
#include "spelling/Logging.h"

Q_LOGGING_CATEGORY(RV_SPELLING, "rilvane.spelling")
