// A lower folder that reaches up: must be rejected.
#include "omx/Settings.h"
#include "editor/RVEditorView.h"
