/*
 * Defines the logging category under which the translator's messages are filtered.
 */
#include "translator/Logging.h"

Q_LOGGING_CATEGORY(RV_TRANSLATOR, "rilvane.translator")
