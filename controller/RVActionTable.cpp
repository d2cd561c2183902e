/*
 * Keeps the editor's commands in one constant table and answers from it which commands the tool
 * bar shows and in what order, when an action may be used, and which keys trigger it. commands()
 * builds the table on its first call; toolBarCommands() and enabling() scan it from the start.
 * enabling() also covers some standard actions of the omx menu bar, which have no row in the
 * table. Nothing changes once the table is built.
 */
#include "controller/RVActionTable.h"

#include "omx/MenuBar.h"

#include <algorithm>

// The rows are filled by position, so each value must stay in the order listed above the table.
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is; code
// that shows the text has to translate it with the same context, RVMenuBar for the menu text and
// RVToolBarProvider for the tool-bar text. A command without tool-bar text has a null text, a null
// icon and order 0. The menu text can be null too: the print commands for the source text and the
// translation have only a tool-bar text.
const QVector<RVActionTable::Command> &RVActionTable::commands()
{
    // id, menu text, tool-bar text, icon, tool-bar order, keys, enabling, flags
    static const QVector<Command> rows = {
        { RVNewActionId, QT_TRANSLATE_NOOP("RVMenuBar", "New"), QT_TRANSLATE_NOOP("RVToolBarProvider", "New"),
          "file-new", 1, QKeySequence::New, Enabling::Always, NoFlags },
        { RVOpenActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Open..."), QT_TRANSLATE_NOOP("RVToolBarProvider", "Open"),
          "file-open", 2, QKeySequence::Open, Enabling::Always, NoFlags },
        { RVCloseActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Close"), nullptr, nullptr, 0, Qt::CTRL + Qt::Key_W,
          Enabling::WhileActive, NoFlags },
        { RVSaveActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Save..."), QT_TRANSLATE_NOOP("RVToolBarProvider", "Save"),
          "file-save", 3, QKeySequence::Save, Enabling::WhileActive, NoFlags },
        { RVSaveAsActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Save As..."), nullptr, nullptr, 0, QKeySequence::SaveAs,
          Enabling::WhileActive, NoFlags },
        { RVRevertToSavedActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Revert to Saved"),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::ByEditorView,
          NoFlags },
        { RVPageSetupActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Page Setup..."), nullptr, nullptr, 0,
          Qt::CTRL + Qt::SHIFT + Qt::Key_P, Enabling::ByEditorView, NoFlags },
        { RVPrintActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Print..."), QT_TRANSLATE_NOOP("RVToolBarProvider", "Print"),
          "file-print", 4, QKeySequence::Print, Enabling::WhileActive, NoFlags },
        { RVImportSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Import Source Text..."),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Import Source Text..."), "file-import-source", 5,
          Qt::META + Qt::SHIFT + Qt::Key_O, Enabling::WhileActive, NoFlags },
        { RVExportSourceTextActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Source Text..."),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Export Source Text..."), "file-export-source", 6,
          Qt::META + Qt::CTRL + Qt::Key_S, Enabling::WhileActive, NoFlags },
        { RVPrintSourceTextActionId, nullptr, QT_TRANSLATE_NOOP("RVToolBarProvider", "Print Source Text..."),
          "file-print-source", 7, Qt::META + Qt::CTRL + Qt::Key_P, Enabling::WhileActive, NoFlags },
        { RVExportTranslationActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Translation..."),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Export Translation..."), "file-export-translation", 8,
          Qt::ALT + Qt::CTRL + Qt::Key_S, Enabling::WhileActive, NoFlags },
        { RVPrintTranslationActionId, nullptr, QT_TRANSLATE_NOOP("RVToolBarProvider", "Print Translation..."),
          "file-print-translation", 9, Qt::ALT + Qt::CTRL + Qt::Key_P, Enabling::WhileActive, NoFlags },
        { RVUndoActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Undo"), nullptr, nullptr, 0, QKeySequence::Undo,
          Enabling::ByEditorView, FollowsDocumentState },
        { RVRedoActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Redo"), nullptr, nullptr, 0, QKeySequence::Redo,
          Enabling::ByEditorView, FollowsDocumentState },
        { RVCutActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Cut"), QT_TRANSLATE_NOOP("RVToolBarProvider", "Cut"),
          "edit-cut", 14, QKeySequence::Cut, Enabling::ByEditorView, FollowsDocumentState },
        { RVCopyActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Copy"), QT_TRANSLATE_NOOP("RVToolBarProvider", "Copy"),
          "edit-copy", 15, QKeySequence::Copy, Enabling::ByEditorView, FollowsDocumentState },
        { RVPasteActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Paste"), QT_TRANSLATE_NOOP("RVToolBarProvider", "Paste"),
          "edit-paste", 16, QKeySequence::Paste, Enabling::ByEditorView, FollowsDocumentState },
        { RVDeleteActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Delete"),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::ByEditorView,
          FollowsDocumentState },
        { RVSelectAllActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Select All"), nullptr, nullptr, 0,
          QKeySequence::SelectAll, Enabling::ByEditorView, FollowsDocumentState },
        { RVTranslateActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Translate"), nullptr, nullptr, 0, Qt::CTRL + Qt::Key_T,
          Enabling::ByEditorView, FollowsDocumentState },
        { RVUndoSourceTextActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Undo - Source Text"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Undo - Source Text"),
          "edit-undo",
          10,
          {},
          Enabling::ByEditorView,
          FollowsDocumentState | ContextMenuOnly },
        { RVRedoSourceTextActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Redo - Source Text"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Redo - Source Text"),
          "edit-redo",
          11,
          {},
          Enabling::ByEditorView,
          FollowsDocumentState | ContextMenuOnly },
        { RVUndoTranslationActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Undo - Translation"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Undo - Translation"),
          "edit-undo-translation",
          12,
          {},
          Enabling::ByEditorView,
          FollowsDocumentState | ContextMenuOnly },
        { RVRedoTranslationActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Redo - Translation"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Redo - Translation"),
          "edit-redo-translation",
          13,
          {},
          Enabling::ByEditorView,
          FollowsDocumentState | ContextMenuOnly },
        { RVSpellingActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Spelling..."),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Spelling..."), "lingu-spelling", 17, Qt::CTRL + Qt::Key_Colon,
          Enabling::WhileActive, FollowsDocumentState },
        { RVCheckSpellingAsYouTypeActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Check Spelling as You Type"),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::WhileActive,
          FollowsDocumentState | Checkable },
        { RVReverseLanguagesActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Reverse Languages"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Reverse Languages"), "language-switch", 18, Qt::CTRL + Qt::Key_L,
          Enabling::ByEditorView, FollowsDocumentState },
        { RVLanguagePreferencesActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Language Preferences..."),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::WhileActive,
          NoFlags },
        // The main window retitles it for the framework's full-screen mode.
        { RVFullScreenActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Enter Full Screen"), nullptr, nullptr, 0,
          Qt::META + Qt::CTRL + Qt::Key_F, Enabling::WhileActive, NoFlags },
        { RVChangeLayoutOrientationActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Change Layout Orientation"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Change Layout Orientation"),
          "view-split-orientation",
          19,
          {},
          Enabling::WhileActive,
          NoFlags },
        { RVMakeTextBiggerActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Make Text Bigger"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Make Text Bigger"), "view-zoom-in", 20, Qt::CTRL + Qt::Key_Plus,
          Enabling::WhileActive, NoFlags },
        { RVMakeTextSmallerActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Make Text Smaller"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Make Text Smaller"), "view-zoom-out", 21, Qt::CTRL + Qt::Key_Minus,
          Enabling::WhileActive, NoFlags },
        { RVActualTextSizeActionId, QT_TRANSLATE_NOOP("RVMenuBar", "Actual Text Size"),
          QT_TRANSLATE_NOOP("RVToolBarProvider", "Actual Text Size"), "view-zoom-actual-size", 22, Qt::CTRL + Qt::Key_0,
          Enabling::WhileActive, NoFlags },
        { RVFontActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Font..."),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::WhileActive,
          NoFlags },
        { RVGettingStartedActionId,
          QT_TRANSLATE_NOOP("RVMenuBar", "Getting Started"),
          nullptr,
          nullptr,
          0,
          {},
          Enabling::ByEditorView,
          NoFlags },
    };
    // The static table is built once, on the first call, and lives until the program ends, so the
    // reference returned here can be kept.
    return rows;
}

// Copies the rows that have a tool-bar text and sorts them by toolBarOrder, since the table itself
// is in another order: Undo - Source Text has order 10 but stands after Paste with order 16. The
// caller gets a vector of its own and can change it without touching the table.
QVector<RVActionTable::Command> RVActionTable::toolBarCommands()
{
    QVector<Command> toolBar;
    for (const Command &command : commands()) {
        if (command.toolBarText)
            toolBar.append(command);
    }
    // std::sort does not keep equal elements in their first order, so two commands with the same
    // number could come out either way. The numbers run from 1 to 22 without a repeat; a command
    // put in the middle needs the later ones renumbered.
    std::sort(toolBar.begin(), toolBar.end(),
              [](const Command &a, const Command &b) { return a.toolBarOrder < b.toolBarOrder; });
    return toolBar;
}

// Looks for the id among the standard actions first, then in the command table, and falls back to
// ByEditorView. QuitAction is found in the first list and gives Always; RVSaveActionId is found in
// the table and gives WhileActive. No failure is reported, so a forgotten id shows up only as that
// fallback.
RVActionTable::Enabling RVActionTable::enabling(int id)
{
    // The framework's standard actions that the menus place and that have a
    // rule of their own; its others are the editor view's to judge.
    static const struct {
        int id;
        Enabling enabling;
    } StandardActions[] = {
        { omx::MenuBar::QuitAction, Enabling::Always },
        { omx::MenuBar::PreferencesAction, Enabling::Always },
        { omx::MenuBar::AboutAction, Enabling::Always },
        { omx::MenuBar::MinimizeAction, Enabling::WhileActive },
        { omx::MenuBar::ZoomAction, Enabling::WhileActive },
        { omx::MenuBar::BringAllToFrontAction, Enabling::WhileActive },
    };
    // This list wins over the table, so a command id must differ in number from the standard ones
    // here, or the command's own rule would never be reached.
    for (const auto &standard : StandardActions) {
        if (standard.id == id)
            return standard.enabling;
    }
    for (const Command &command : commands()) {
        if (command.id == id)
            return command.enabling;
    }
    return Enabling::ByEditorView;
}

// Uses the standard key if the row names one, otherwise the explicit combination. RVUndoActionId
// has QKeySequence::Undo, which Qt resolves to the platform's own binding, while RVCloseActionId
// has Qt::CTRL + Qt::Key_W, modifier bits and key code added into one integer. On macOS Qt by
// default takes CTRL as the Command key and META as Control.
QKeySequence RVActionTable::Command::keySequence() const
{
    // UnknownKey stands for no standard key. Once a standard key is set the combination is not
    // looked at, even if the platform has no binding for that key and the sequence comes out
    // empty.
    if (keys.standardKey != QKeySequence::UnknownKey)
        return QKeySequence(keys.standardKey);
    // A combination of 0 yields an empty sequence, which means no shortcut.
    return QKeySequence(keys.combination);
}
