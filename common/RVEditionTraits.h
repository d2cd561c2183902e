#ifndef RV_COMMON_RVEDITIONTRAITS_H
#define RV_COMMON_RVEDITIONTRAITS_H

#include "common/RVEdition.h"

// Where the two programs part in what they share, in one place: the shared
// code reads these instead of asking which edition it serves. Texts are
// untranslated, in the context that their comment names.
struct RVEditionTraits {
    RVEdition edition;

    // The editor view.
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

    // Files ("QObject": the filters and the damaged document's message;
    // "RVTextEdit": the text files'; "RVEditorView": the documents').
    const char *documentFilterName;
    const char *allFilesFilterName;
    const char *textReadError;
    const char *textSaveError;
    const char *documentOpenError;
    const char *documentSaveError;
    const char *unsupportedVersion;
    const char *damagedDocumentError;
    // May name the product as %1.
    const char *damagedDocumentHint;

    // The shell.
    // The prefix of the interface translations' files.
    const char *translationFilePrefix;
    // Choosing a language pair in the Languages menu emits it; otherwise the
    // menu's owner takes the entries.
    bool languageMenuEmitsPairs;
    // Getting Started stays on top of the windows and is raised a moment
    // after it is shown; otherwise it is raised at once.
    bool introductionOnTop;
    // The dialogs leave the focus policies and the default buttons as Qt
    // makes them.
    bool qtFocusDefaults;
    // "RVIntroductionDialog"; null: the form's.
    const char *showAtStartupText;

    // The preferences dialog ("RVGeneralPreferencePage" for its texts; null:
    // the form's).
    int preferencesIconSize;
    // The list never takes the focus, runs top to bottom and has a minimum
    // height; otherwise it keeps the list's defaults.
    bool compactPreferencesList;
    int preferencesButtonMinimumWidth; // 0: the buttons' own
    bool lineAbovePreferencesButtons;
    bool centredPreferencesEntries;
    // The General page lays its form out as the older edition did.
    bool olderGeneralPageLayout;
    const char *defaultLanguagesLabel;
    const char *confirmQuitText;
    const char *generalPageDescription;
    const char *generalPageIcon;

    static const RVEditionTraits &of(RVEdition edition);
};

#endif
