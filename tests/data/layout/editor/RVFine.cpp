// Uses only folders above it: accepted.
#include "common/RVSettings.h"
#include "support/Anything.h"
#include "ui_RVEditorView.h"
