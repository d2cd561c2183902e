/*
 * Defines the RV_CLASSIC logging category, which logging rules address as "rilvane.classic".
 */
#include "classic/Logging.h"

Q_LOGGING_CATEGORY(RV_CLASSIC, "rilvane.classic")
