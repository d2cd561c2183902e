/*
 * Compares the static command table with lists written out here: its ids, the tool bar's order,
 * the enabling rule and the German texts. The tests read the table through static functions and
 * open no window, so they do not depend on one another. A new or moved command needs its change
 * here as well as in the table.
 */
#include "controller/RVActionTable.h"
#include "common/RVI18NSupport.h"

#include "omx/MenuBar.h"

#include <QSet>
#include <QtTest>

// The enabling column and QFETCH carry the enum in a QVariant, which needs this declaration.
Q_DECLARE_METATYPE(RVActionTable::Enabling)

class TestActionTable : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandHasOneRow();
    void toolBarActionsAreMadeInTheirOrder();
    void enablingFollowsTheRule_data();
    void enablingFollowsTheRule();
    void everyTextHasItsGermanTranslation();
};

void TestActionTable::everyCommandHasOneRow()
{
    QSet<int> ids;
    for (const RVActionTable::Command &command : RVActionTable::commands()) {
        // Checked before the insert, because a set would swallow a duplicate silently. The message
        // is the id at fault.
        QVERIFY2(!ids.contains(command.id), qPrintable(QString::number(command.id)));
        ids.insert(command.id);
        QVERIFY2(command.menuText || command.toolBarText, qPrintable(QString::number(command.id)));
        // Tool-bar text, icon and a positive order go together: a row has all three or none of
        // them.
        QCOMPARE(command.toolBarText != nullptr, command.icon != nullptr);
        QCOMPARE(command.toolBarText != nullptr, command.toolBarOrder > 0);
    }
    // 2002 to 2040 without the three numbers that are not assigned.
    QCOMPARE(ids.size(), 39 - 3);
    // The size alone would still fit if a gap were filled and another row dropped, so the three
    // gaps are checked by number.
    QVERIFY(!ids.contains(2006) && !ids.contains(2012) && !ids.contains(2013));
}

void TestActionTable::toolBarActionsAreMadeInTheirOrder()
{
    QList<int> ids;
    for (const RVActionTable::Command &command : RVActionTable::toolBarCommands())
        ids << command.id;
    // Lists compare by position, so this pins the order of the 22 actions and not just their
    // presence.
    QCOMPARE(ids, QList<int>({ RVNewActionId, RVOpenActionId, RVSaveActionId, RVPrintActionId,
                               RVImportSourceTextActionId, RVExportSourceTextActionId, RVPrintSourceTextActionId,
                               RVExportTranslationActionId, RVPrintTranslationActionId, RVUndoSourceTextActionId,
                               RVRedoSourceTextActionId, RVUndoTranslationActionId, RVRedoTranslationActionId,
                               RVCutActionId, RVCopyActionId, RVPasteActionId, RVSpellingActionId,
                               RVReverseLanguagesActionId, RVChangeLayoutOrientationActionId,
                               RVMakeTextBiggerActionId, RVMakeTextSmallerActionId, RVActualTextSizeActionId }));
}

void TestActionTable::enablingFollowsTheRule_data()
{
    using Enabling = RVActionTable::Enabling;
    // A list of int needs no declaration like the enum's, since Qt declares lists of known types
    // itself.
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<Enabling>("enabling");
    QTest::newRow("quitting, preferences, about, new and open are always enabled")
        << QList<int>({ omx::MenuBar::QuitAction, omx::MenuBar::PreferencesAction, omx::MenuBar::AboutAction,
                        RVNewActionId, RVOpenActionId })
        << Enabling::Always;
    QTest::newRow("the window and file commands follow the window's activation")
        << QList<int>({ omx::MenuBar::MinimizeAction, omx::MenuBar::ZoomAction, omx::MenuBar::BringAllToFrontAction,
                        RVCloseActionId, RVSaveActionId, RVSaveAsActionId, RVPrintActionId,
                        RVImportSourceTextActionId, RVExportSourceTextActionId, RVPrintSourceTextActionId,
                        RVExportTranslationActionId, RVPrintTranslationActionId, RVSpellingActionId,
                        RVCheckSpellingAsYouTypeActionId, RVFontActionId, RVLanguagePreferencesActionId,
                        RVFullScreenActionId, RVChangeLayoutOrientationActionId, RVMakeTextBiggerActionId,
                        RVMakeTextSmallerActionId, RVActualTextSizeActionId })
        << Enabling::WhileActive;
    QTest::newRow("the editing commands are the editor view's to judge")
        << QList<int>({ RVUndoActionId, RVRedoActionId, RVCutActionId, RVCopyActionId, RVPasteActionId,
                        RVSelectAllActionId, RVDeleteActionId, RVTranslateActionId, RVUndoSourceTextActionId,
                        RVRedoSourceTextActionId, RVUndoTranslationActionId, RVRedoTranslationActionId,
                        RVReverseLanguagesActionId })
        << Enabling::ByEditorView;
    QTest::newRow("commands in no walked place and the Help menu's are the editor view's too")
        << QList<int>({ RVGettingStartedActionId, RVRevertToSavedActionId, RVPageSetupActionId,
                        omx::MenuBar::HelpAction, omx::MenuBar::ProductWebsiteAction, omx::MenuBar::ReviewAction })
        << Enabling::ByEditorView;
    // enabling() takes any number: 2006 is a gap, 2041 lies just past the last id and 0 far below
    // the first. They get the editor view's rule and no failure.
    QTest::newRow("an id without a row is the editor view's")
        << QList<int>({ 2006, 2041, 0 }) << Enabling::ByEditorView;
}

void TestActionTable::enablingFollowsTheRule()
{
    QFETCH(QList<int>, ids);
    QFETCH(RVActionTable::Enabling, enabling);
    // The first wrong id ends the row, and its number is the message.
    for (int id : ids)
        QVERIFY2(RVActionTable::enabling(id) == enabling, qPrintable(QString::number(id)));
}

// The texts are looked up in the contexts of the menu bar and of the tool-bar
// provider, which make the actions.
void TestActionTable::everyTextHasItsGermanTranslation()
{
    RVI18NSupport support;
    // Without the translator, translate() hands back the English text and the comparisons below
    // fail.
    QVERIFY(support.installTranslations(QStringLiteral("de")));
    // One exact text shows that the lookup really yields German, where the loop only asks for a
    // difference.
    QCOMPARE(QCoreApplication::translate("RVMenuBar", "Save As..."), QStringLiteral("Speichern unter..."));
    for (const RVActionTable::Command &command : RVActionTable::commands()) {
        // translate() returns its key when it finds nothing, so equality counts as missing. A
        // German text spelled like the English one would fail here too.
        if (command.menuText)
            QVERIFY2(QCoreApplication::translate("RVMenuBar", command.menuText) != QLatin1String(command.menuText),
                     command.menuText);
        // A command with both texts is looked up twice, because a translation in one context does
        // not serve the other.
        if (command.toolBarText)
            QVERIFY2(QCoreApplication::translate("RVToolBarProvider", command.toolBarText)
                         != QLatin1String(command.toolBarText),
                     command.toolBarText);
    }
}

QTEST_MAIN(TestActionTable)
#include "TestActionTable.moc"
