// A shared piece that uses the classic edition: must be rejected.
#include "classic/RVTextEdit.h"
#include "spelling/RVSpellChecker.h"
