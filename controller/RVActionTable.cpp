#include "controller/RVActionTable.h"

#include "editor/RVActionId.h"

namespace {

// A command's sequence: a standard key of the platform, or one combination.
const struct {
    int id;
    QKeySequence::StandardKey standardKey;
    int combination;
} KeySequences[] = {
    { RVNewActionId, QKeySequence::New, 0 },
    { RVOpenActionId, QKeySequence::Open, 0 },
    { RVCloseActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_W },
    { RVSaveActionId, QKeySequence::Save, 0 },
    { RVSaveAsActionId, QKeySequence::SaveAs, 0 },
    { RVPageSetupActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::SHIFT + Qt::Key_P },
    { RVPrintActionId, QKeySequence::Print, 0 },
    { RVImportSourceTextActionId, QKeySequence::UnknownKey, Qt::META + Qt::SHIFT + Qt::Key_O },
    { RVExportSourceTextActionId, QKeySequence::UnknownKey, Qt::META + Qt::CTRL + Qt::Key_S },
    { RVPrintSourceTextActionId, QKeySequence::UnknownKey, Qt::META + Qt::CTRL + Qt::Key_P },
    { RVExportTranslationActionId, QKeySequence::UnknownKey, Qt::ALT + Qt::CTRL + Qt::Key_S },
    { RVPrintTranslationActionId, QKeySequence::UnknownKey, Qt::ALT + Qt::CTRL + Qt::Key_P },
    { RVUndoActionId, QKeySequence::Undo, 0 },
    { RVRedoActionId, QKeySequence::Redo, 0 },
    { RVCutActionId, QKeySequence::Cut, 0 },
    { RVCopyActionId, QKeySequence::Copy, 0 },
    { RVPasteActionId, QKeySequence::Paste, 0 },
    { RVSelectAllActionId, QKeySequence::SelectAll, 0 },
    { RVTranslateActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_T },
    { RVSpellingActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_Colon },
    { RVReverseLanguagesActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_L },
    { RVFullScreenActionId, QKeySequence::UnknownKey, Qt::META + Qt::CTRL + Qt::Key_F },
    { RVMakeTextBiggerActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_Plus },
    { RVMakeTextSmallerActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_Minus },
    { RVActualTextSizeActionId, QKeySequence::UnknownKey, Qt::CTRL + Qt::Key_0 },
};

} // namespace

QKeySequence RVActionTable::keySequence(int id)
{
    for (const auto &row : KeySequences) {
        if (row.id != id)
            continue;
        if (row.standardKey != QKeySequence::UnknownKey)
            return QKeySequence(row.standardKey);
        return QKeySequence(row.combination);
    }
    return QKeySequence();
}
