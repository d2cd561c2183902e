#ifndef RV_EDITOR_RVACTIONID_H
#define RV_EDITOR_RVACTIONID_H

// The number by which every command of rilvane travels: the data of each
// command QAction and what omx::MenuBarEvent::actionId() returns.
// 2002 to 2040 are the program's own commands, 1002 to 1019 the framework
// menu bar's standard actions, 1001 the tool bar's separator.
// Each command's texts, key, icon and enabling are its row of the action
// table (controller/RVActionTable.cpp).
typedef int RVActionId;

enum : RVActionId {
    RVSeparatorActionId = 1001,

    RVGettingStartedActionId = 2002,
    RVNewActionId = 2003,
    RVOpenActionId = 2004,
    RVCloseActionId = 2005,
    RVSaveActionId = 2007,
    RVSaveAsActionId = 2008,
    RVRevertToSavedActionId = 2009,
    RVPageSetupActionId = 2010,
    RVPrintActionId = 2011,
    RVImportSourceTextActionId = 2014,
    RVExportSourceTextActionId = 2015,
    RVPrintSourceTextActionId = 2016,
    RVExportTranslationActionId = 2017,
    RVPrintTranslationActionId = 2018,
    RVUndoActionId = 2019,
    RVRedoActionId = 2020,
    RVCutActionId = 2021,
    RVCopyActionId = 2022,
    RVPasteActionId = 2023,
    RVSelectAllActionId = 2024,
    RVDeleteActionId = 2025,
    RVTranslateActionId = 2026,
    RVUndoSourceTextActionId = 2027,
    RVRedoSourceTextActionId = 2028,
    RVUndoTranslationActionId = 2029,
    RVRedoTranslationActionId = 2030,
    RVSpellingActionId = 2031,
    RVCheckSpellingAsYouTypeActionId = 2032,
    RVFontActionId = 2033,
    RVReverseLanguagesActionId = 2034,
    RVLanguagePreferencesActionId = 2035,
    RVFullScreenActionId = 2036,
    RVChangeLayoutOrientationActionId = 2037,
    RVMakeTextBiggerActionId = 2038,
    RVMakeTextSmallerActionId = 2039,
    RVActualTextSizeActionId = 2040
};

#endif
