/*
 * Defines the logging category that filter rules address as rilvane.editor.
 */
#include "editor/Logging.h"

Q_LOGGING_CATEGORY(RV_EDITOR, "rilvane.editor")
