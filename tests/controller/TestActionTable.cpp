#include "common/RVI18NSupport.h"
#include "controller/RVActionTable.h"

#include "omx/MenuBar.h"

#include <QSet>

#include <QtTest>
#include <algorithm>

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
        QVERIFY2(!ids.contains(command.id), qPrintable(QString::number(command.id)));
        ids.insert(command.id);
        QVERIFY2(command.menuText || command.toolBarText, qPrintable(QString::number(command.id)));
        QCOMPARE(command.toolBarText != nullptr, command.icon != nullptr);
        QCOMPARE(command.toolBarText != nullptr, command.toolBarOrder > 0);
        // A row's own enabling is what the table answers for its id.
        QVERIFY2(RVActionTable::enabling(command.id) == command.enabling, qPrintable(QString::number(command.id)));
    }
}

void TestActionTable::toolBarActionsAreMadeInTheirOrder()
{
    // Every row with a tool-bar text, in the order of its tool-bar place.
    QList<int> made;
    int lastOrder = 0;
    for (const RVActionTable::Command &command : RVActionTable::toolBarCommands()) {
        QVERIFY2(command.toolBarText, qPrintable(QString::number(command.id)));
        QVERIFY2(command.toolBarOrder > lastOrder, qPrintable(QString::number(command.id)));
        lastOrder = command.toolBarOrder;
        made << command.id;
    }
    QList<int> withToolBarText;
    for (const RVActionTable::Command &command : RVActionTable::commands()) {
        if (command.toolBarText)
            withToolBarText << command.id;
    }
    std::sort(made.begin(), made.end());
    std::sort(withToolBarText.begin(), withToolBarText.end());
    QCOMPARE(made, withToolBarText);
}

void TestActionTable::enablingFollowsTheRule_data()
{
    using Enabling = RVActionTable::Enabling;
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<Enabling>("enabling");
    // What each row's enabling does is the controller's test; here only
    // the answer for an id without a row.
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
