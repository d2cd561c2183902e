/*
 * Builds a real main window with the provider's tool bar and checks the bar's layout, the
 * provider's registered actions and what a click sends. Qt Test runs init() before and cleanup()
 * after every test function and every data row, so a test that replaces an action leaves nothing
 * behind for the next. The tests look at both sides: the provider by action id, the tool bar by
 * the widgets it made for those actions.
 */
#include "MenuBarEvents.h"
#include "controller/RVActionTable.h"
#include "controller/RVToolBarProvider.h"
#include "editor/RVActionId.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestToolBarProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void separatorsAreNewEachTime();
    void toolBarHoldsEighteenButtonsInFiveGroups();
    void unplacedActionsExist();
    void clickPostsOneEvent_data();
    void clickPostsOneEvent();
    void reregisteringDeletesTheEarlierAction();

private:
    RVToolBarProvider *m_provider = nullptr;
    QMainWindow *m_window = nullptr;
    QToolBar *m_toolBar = nullptr;
};

void TestToolBarProvider::init()
{
    m_provider = new RVToolBarProvider(nullptr);
    m_window = new QMainWindow;
    m_toolBar = m_provider->createToolBar(m_window);
    m_window->addToolBar(m_toolBar);
    // The size a new main window takes.
    m_window->resize(800, 600);
    // Without this no button counts as visible. A tool bar also hides the buttons it has no room
    // for, so the isVisible() check further down depends on the width of 800 as well.
    m_window->show();
}

void TestToolBarProvider::cleanup()
{
    // addToolBar() gave the tool bar to the window, so this deletes both while the provider still
    // exists.
    delete m_window;
    delete m_provider;
}

void TestToolBarProvider::separatorsAreNewEachTime()
{
    QAction *first = m_provider->action(RVSeparatorActionId);
    QAction *second = m_provider->action(RVSeparatorActionId);
    QVERIFY(first && second && first != second);
    QVERIFY(first->isSeparator() && second->isSeparator());
    QVERIFY(!m_provider->actionMap().contains(RVSeparatorActionId));
    QVERIFY(!m_provider->action(RVTranslateActionId));
}

void TestToolBarProvider::toolBarHoldsEighteenButtonsInFiveGroups()
{
    QCOMPARE(m_toolBar->objectName(), QStringLiteral("WindowToolbar"));
    QCOMPARE(m_toolBar->iconSize(), QSize(24, 24));
    // Each separator opens a new count, so four separators give five groups; 3 + 5 + 4 + 4 + 2
    // makes the 18 buttons. Two separators in a row, or one at an end, would show as a 0.
    QList<int> groupSizes { 0 };
    const QList<QAction *> actions = m_toolBar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            groupSizes << 0;
            continue;
        }
        ++groupSizes.last();
        QToolButton *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action));
        QVERIFY(button && button->isVisible());
        QVERIFY2(!action->icon().pixmap(24, 24).isNull(), qPrintable(action->text()));
        QCOMPARE(action->toolTip(), action->text());
    }
    QCOMPARE(groupSizes, QList<int>({ 3, 5, 4, 4, 2 }));
}

void TestToolBarProvider::unplacedActionsExist()
{
    // An action for every row with a tool-bar text, placed or not.
    for (const RVActionTable::Command &command : RVActionTable::toolBarCommands())
        QVERIFY2(m_provider->action(command.id), command.toolBarText);
    // The loop finds missing actions; the equal count finds surplus ones.
    QCOMPARE(m_provider->actionMap().size(), RVActionTable::toolBarCommands().size());
    for (int id : { int(RVPrintActionId), int(RVCutActionId), int(RVCopyActionId), int(RVPasteActionId) }) {
        QAction *action = m_provider->action(id);
        QVERIFY(action);
        QVERIFY(!m_toolBar->actions().contains(action));
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(m_provider->action(RVPrintSourceTextActionId)->shortcut(), QKeySequence(Qt::META + Qt::CTRL + Qt::Key_P));
    QCOMPARE(m_provider->actionIds(),
             QList<int>({ RVUndoSourceTextActionId, RVRedoSourceTextActionId, RVUndoTranslationActionId,
                          RVRedoTranslationActionId, RVCutActionId, RVCopyActionId, RVPasteActionId, RVSpellingActionId,
                          RVReverseLanguagesActionId }));
}

void TestToolBarProvider::clickPostsOneEvent_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("Export Source Text") << int(RVExportSourceTextActionId) << "Export Source Text...";
    QTest::newRow("Print Translation") << int(RVPrintTranslationActionId) << "Print Translation...";
}

void TestToolBarProvider::clickPostsOneEvent()
{
    QFETCH(int, id);
    QFETCH(QString, toolTip);
    MenuBarEvents events;
    QAction *action = m_provider->action(id);
    QCOMPARE(action->toolTip(), toolTip);
    QTest::mouseClick(m_toolBar->widgetForAction(action), Qt::LeftButton);
    // Posted: nothing runs inside the click.
    QVERIFY(events.ids.isEmpty());
    // Delivers the waiting events without an event loop; exactly one id must have arrived, so a
    // second event for the same click would fail here.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(events.ids, QList<int>({ id }));
}

void TestToolBarProvider::reregisteringDeletesTheEarlierAction()
{
    QPointer<QAction> earlier = m_provider->action(RVSaveActionId);
    QAction *replacement = new QAction(QStringLiteral("Save"), m_provider);
    m_provider->registerAction(RVSaveActionId, replacement);
    // The pointer clears only when the action is destroyed, and no event loop has run since, so a
    // deferred deletion would fail.
    QVERIFY(earlier.isNull());
    QCOMPARE(m_provider->action(RVSaveActionId), replacement);
    QCOMPARE(replacement->data(), QVariant(int(RVSaveActionId)));
}

QTEST_MAIN(TestToolBarProvider)
#include "TestToolBarProvider.moc"
