#ifndef RV_COMMON_RVEDITIONTRAITS_H
#define RV_COMMON_RVEDITIONTRAITS_H

#include "common/RVEdition.h"

// Where the two programs part in what they share, in one place: the shared
// code reads these instead of asking which edition it serves.
struct RVEditionTraits {
    RVEdition edition;
    // A new language pair marks the document modified, as it is saved with
    // the texts.
    bool languagePairModifies;
    // The pane that last had the focus stays the active one after the focus
    // leaves it, for the window's edit commands.
    bool activePaneOutlivesFocus;
    // Paste is enabled while either pane could take the clipboard, also with
    // no active pane.
    bool pasteWithoutActivePane;
    // The wait cursor shows while a document or a text file goes into a
    // pane.
    bool waitCursorWhileReading;
    // The names of the file dialogs' document and all-files filters,
    // translated in the context "QObject".
    const char *documentFilterName;
    const char *allFilesFilterName;

    static const RVEditionTraits &of(RVEdition edition);
};

#endif
