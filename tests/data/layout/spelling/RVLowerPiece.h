// A lower folder that reaches up: must be rejected.
#include "editor/RVEditorView.h"
#include "omx/Settings.h"
