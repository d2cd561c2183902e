/*
 * Defines the RV_APP logging category, whose messages carry the name rilvane.app.
 */
#include "app/Logging.h"

Q_LOGGING_CATEGORY(RV_APP, "rilvane.app")
