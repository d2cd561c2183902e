// A shared piece that uses the classic edition: must be rejected.
#include "spelling/RVSpellChecker.h"
#include "classic/RVTextEdit.h"
