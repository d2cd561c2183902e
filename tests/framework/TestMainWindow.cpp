// The main-window base: the full-screen hook hears of every change of the
// mode exactly once, whoever makes it; child windows hide and come back.

#include "omq/QtMainWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QtTest>

// Drives omq::QtMainWindow through changes of its window state and compares what the full-screen
// hook was told. This subclass records each call of the hook in reports, in order. The
// table-driven test plays a list of named steps on a fresh window and checks the record, the final
// state and, where it applies, the return to maximised. The other tests cover the action behind
// the shortcut, and the hiding and showing of child windows on a plain QtMainWindow.
class HookedWindow : public omq::QtMainWindow
{
public:
    QList<bool> reports;

protected:
    void setFullScreenMode(bool on) override { reports << on; }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenHook_data();
    void fullScreenHook();
    void fullScreenShortcutAction();
    void childWindowsHideAndReturn();
};

void TestMainWindow::fullScreenHook_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("expected");

    QTest::newRow("toggle on") << QStringList { "toggle" } << QList<bool> { true };
    QTest::newRow("toggle on and off") << QStringList { "toggle", "toggle" } << QList<bool> { true, false };
    QTest::newRow("three toggles") << QStringList { "toggle", "toggle", "toggle" } << QList<bool> { true, false, true };
    QTest::newRow("state set from outside")
        << QStringList { "showFullScreen", "showNormal" } << QList<bool> { true, false };
    QTest::newRow("same state twice is one change")
        << QStringList { "setFullScreenState", "setFullScreenState" } << QList<bool> { true };
    QTest::newRow("maximising is no full-screen change")
        << QStringList { "showMaximized", "showNormal" } << QList<bool>();
    QTest::newRow("leaving full screen back to maximised")
        << QStringList { "showMaximized", "toggle", "toggle" } << QList<bool> { true, false };
    QTest::newRow("slot with the same state")
        << QStringList { "on", "on", "off", "off" } << QList<bool> { true, false };
}

void TestMainWindow::fullScreenHook()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, expected);

    HookedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool wasMaximized = false;
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("toggle"))
            window.toggleFullScreen();
        else if (step == QLatin1String("on"))
            window.setFullScreen(true);
        else if (step == QLatin1String("off"))
            window.setFullScreen(false);
        else if (step == QLatin1String("showFullScreen"))
            window.showFullScreen();
        else if (step == QLatin1String("showNormal"))
            window.showNormal();
        else if (step == QLatin1String("showMaximized"))
            window.showMaximized(), wasMaximized = true;
        else if (step == QLatin1String("setFullScreenState"))
            window.setWindowState(Qt::WindowFullScreen);
        // Lets pending state changes arrive, so that the next step starts from the state this one
        // has reached.
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.reports, expected);
    // The last report must match the window: {true, false} expects a window that is not full
    // screen, and so does an empty list.
    QCOMPARE(window.isFullScreen(), !expected.isEmpty() && expected.last());
    // With showMaximized, toggle, toggle the list ends in false and the window must be maximised
    // again. The row without reports is left out, since its showNormal() ends the maximised state.
    if (wasMaximized && !expected.isEmpty() && !expected.last())
        QVERIFY(window.isMaximized());
}

void TestMainWindow::fullScreenShortcutAction()
{
    HookedWindow window;
    QAction *action = window.fullScreenAction();
    // A shortcut works only while its action belongs to a widget, hence the check that the window
    // holds it.
    QVERIFY(window.actions().contains(action));
    QVERIFY(action->shortcuts().contains(QKeySequence(Qt::CTRL + Qt::META + Qt::Key_F)));
    window.show();
    action->trigger();
    // No events are processed between trigger and check, so the hook must have been called by the
    // time trigger() returns.
    QCOMPARE(window.reports, QList<bool> { true });
    action->trigger();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(window.reports, (QList<bool> { true, false }));
}

void TestMainWindow::childWindowsHideAndReturn()
{
    omq::QtMainWindow window;
    QDockWidget *dock = new QDockWidget(QStringLiteral("Floating"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QWidget *tool = new QWidget(&window, Qt::Tool);
    QWidget *hiddenTool = new QWidget(&window, Qt::Tool);
    window.show();
    // Floating turns the dock into a window of its own; docked, it would be part of the main
    // window.
    dock->setFloating(true);
    dock->show();
    tool->show();
    QVERIFY(dock->isVisible() && tool->isVisible() && !hiddenTool->isVisible());

    window.hideChildWindows();
    QVERIFY(!dock->isVisible());
    QVERIFY(!tool->isVisible());
    window.showChildWindows();
    QVERIFY(dock->isVisible());
    QVERIFY(tool->isVisible());
    // Only what was visible comes back.
    QVERIFY(!hiddenTool->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
