/*
 * Defines the category under which this library logs, named rilvane.controller.
 */
#include "controller/Logging.h"

Q_LOGGING_CATEGORY(RV_CONTROLLER, "rilvane.controller")
