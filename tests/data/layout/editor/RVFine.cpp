// Uses only folders above it: accepted.
#include "common/RVSettings.h"
#include "ui_RVEditorView.h"
#include "support/Anything.h"
