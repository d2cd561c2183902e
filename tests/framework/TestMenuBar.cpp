// The menu bar: its registry, the one posted event per trigger, and the
// standard actions reaching the help manager, the browser and the windows.

#include "omq/QtSingleApplication.h"
#include "omx/HelpManager.h"
#include "omx/MenuBar.h"
#include "omx/MenuBarEvent.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Tests omx::MenuBar from the triggering of an action to its effects. TestMenuBar watches two
// ends: its event filter on the application collects the ids of the posted menu events, and its
// URL handler collects the pages that would otherwise open in a browser or mail program. init()
// empties both lists before every case, so each test reads only its own results. This window
// refuses to close, and the quit test uses it to hold the application open. The tests run inside
// the application object that main() builds.
class RefusingWindow : public QMainWindow
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

namespace {
// Commands of a program on the framework (rilvane's New, Close and
// Translate); the framework knows no ids of its own beyond its standard ones.
enum : int {
    NewCommandId = 2003,
    CloseCommandId = 2005,
    TranslateCommandId = 2026
};
}

class TestMenuBar : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name, so it must stay a slot called openUrl. Being public
    // keeps it out of the test run, since Qt Test runs private slots only.
    void openUrl(const QUrl &url) { m_openedUrls << url; }

private slots:
    void initTestCase();
    void init();

    void standardActionsRegistered();
    void registryReplacesAndForgets();
    void menusAppendedWithIds();
    void oneEventPerTrigger_data();
    void oneEventPerTrigger();
    void eventOutlivesItsAction();
    void standardRequestsReachHelpManager_data();
    void standardRequestsReachHelpManager();
    void standardWebPagesOpen_data();
    void standardWebPagesOpen();
    void windowCommands();
    void quitEndsOnlyWhenAllWindowsClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<int> m_eventIds;
    QList<QUrl> m_openedUrls;
};

bool TestMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too, so the receiver is
    // compared as well as the type. The type check also makes the cast below valid.
    if (watched == qApp && event->type() == omx::MenuBarEvent::ActionTriggered)
        m_eventIds << static_cast<omx::MenuBarEvent *>(event)->actionId();
    return QObject::eventFilter(watched, event);
}

void TestMenuBar::initTestCase()
{
    qApp->installEventFilter(this);
    // With these handlers openUrl() notes the address and no browser or mail program starts. A URL
    // of another scheme would still go to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
    QVERIFY(omx::MenuBarEvent::ActionTriggered > QEvent::User);
}

void TestMenuBar::init()
{
    // Events posted by the previous case are delivered first and then dropped with the lists;
    // cleared the other way round, they would count for the next case.
    QCoreApplication::processEvents();
    m_eventIds.clear();
    m_openedUrls.clear();
}

void TestMenuBar::standardActionsRegistered()
{
    omx::MenuBar bar;
    bar.registerActions();
    // Relies on the standard ids being consecutive: each number from first to last must have an
    // action, and the two checks at the end expect none just outside the range.
    for (int id = omx::MenuBar::FirstStandardAction; id <= omx::MenuBar::LastStandardAction; ++id) {
        QAction *action = bar.action(id);
        QVERIFY2(action, qPrintable(QString::number(id)));
        QCOMPARE(action->data(), QVariant(id));
        QVERIFY(!action->text().isEmpty());
        QCOMPARE(action->parent(), &bar);
    }
    // Every command a desktop user reaches by key has one, also where the
    // platform names no standard key.
    const QKeySequence quit = bar.action(omx::MenuBar::QuitAction)->shortcut();
    QVERIFY(quit == QKeySequence(QKeySequence::Quit) || QKeySequence(QKeySequence::Quit).isEmpty());
    QVERIFY(!quit.isEmpty());
    QCOMPARE(bar.action(omx::MenuBar::HelpAction)->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(bar.action(omx::MenuBar::MinimizeAction)->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_M));
    QVERIFY(!bar.action(omx::MenuBar::PreferencesAction)->shortcut().isEmpty());
    QVERIFY(!bar.action(omx::MenuBar::FirstStandardAction - 1));
    QVERIFY(!bar.action(omx::MenuBar::LastStandardAction + 1));
}

void TestMenuBar::registryReplacesAndForgets()
{
    omx::MenuBar bar;
    QAction *first = new QAction(QStringLiteral("First"), &bar);
    QAction *second = new QAction(QStringLiteral("Second"), &bar);
    bar.addAction(NewCommandId, first);
    bar.addAction(NewCommandId, second);
    // The later action takes over the id. After its deletion the id must be empty, so the registry
    // neither keeps a dangling pointer nor falls back to the first action, which still exists.
    QCOMPARE(bar.action(NewCommandId), second);
    QCOMPARE(second->data(), QVariant(int(NewCommandId)));
    delete second;
    QVERIFY(!bar.action(NewCommandId));
    QVERIFY(bar.registeredIds().isEmpty());
}

void TestMenuBar::menusAppendedWithIds()
{
    omx::MenuBar bar;
    bar.registerActions();
    bar.createMenu(1, QStringLiteral("File"));
    bar.createMenu(2, QStringLiteral("Edit"));
    QMenu *window = bar.createWindowMenu();
    bar.createMenu(7, QStringLiteral("Help"));

    QList<int> ids;
    QStringList titles;
    // The bar's own actions stand for its menus, in the order of creation. Each carries its menu
    // id as data, which is how the window menu shows up as WindowMenuId between 2 and 7.
    for (QAction *menuAction : bar.actions()) {
        ids << menuAction->data().toInt();
        titles << menuAction->text();
    }
    QCOMPARE(ids, (QList<int> { 1, 2, omx::MenuBar::WindowMenuId, 7 }));
    QCOMPARE(titles, (QStringList { "File", "Edit", "Window", "Help" }));

    const QList<QAction *> entries = window->actions();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0), bar.action(omx::MenuBar::MinimizeAction));
    QCOMPARE(entries.at(1), bar.action(omx::MenuBar::ZoomAction));
    QVERIFY(entries.at(2)->isSeparator());
    QCOMPARE(entries.at(3), bar.action(omx::MenuBar::BringAllToFrontAction));
}

void TestMenuBar::oneEventPerTrigger_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("eventsPerTrigger");

    QTest::newRow("menu of the bar") << "menu" << true << false << 1;
    QTest::newRow("sub-menu") << "submenu" << true << false << 1;
    QTest::newRow("menu added by pointer") << "added menu" << true << false << 1;
    QTest::newRow("menu of the bar and a context menu") << "menu+context" << true << false << 1;
    // Being in a menu of the bar yields one event and the direct connection a second, so two
    // triggers give four.
    QTest::newRow("bar action also connected") << "menu" << true << true << 2;
    QTest::newRow("context menu only, connected") << "context" << true << true << 1;
    QTest::newRow("no menu, connected") << "none" << true << true << 1;
    QTest::newRow("context menu only, not connected") << "context" << true << false << 0;
    // The bar shows this action but has not registered it, so its trigger must send nothing.
    QTest::newRow("in the bar but not registered") << "menu" << false << false << 0;
}

void TestMenuBar::oneEventPerTrigger()
{
    QFETCH(QString, placement);
    QFETCH(bool, registered);
    QFETCH(bool, connected);
    QFETCH(int, eventsPerTrigger);

    omx::MenuBar bar;
    QMenu context;
    QMenu *menu = bar.createMenu(1, QStringLiteral("File"));
    QAction *action = new QAction(QStringLiteral("Command"), &bar);
    if (registered)
        bar.addAction(TranslateCommandId, action);
    else
        action->setData(int(TranslateCommandId));
    if (connected)
        connect(action, &QAction::triggered, &bar, &omx::MenuBar::onActionTriggered);

    if (placement == QLatin1String("menu") || placement == QLatin1String("menu+context"))
        menu->addAction(action);
    if (placement == QLatin1String("submenu"))
        menu->addMenu(QStringLiteral("Export"))->addAction(action);
    if (placement == QLatin1String("added menu")) {
        // addMenu() with a pointer does not take ownership, so the bar is made the parent. The
        // action goes in after the menu is attached, so the bar must notice later additions too.
        QMenu *spelling = new QMenu(QStringLiteral("Spelling"), &bar);
        menu->addMenu(spelling);
        spelling->addAction(action);
    }
    if (placement.contains(QLatin1String("context")))
        context.addAction(action);

    action->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(m_eventIds, QVector<int>(eventsPerTrigger, TranslateCommandId).toList());
    action->trigger();
    QCoreApplication::processEvents();
    // A second trigger must add the same number again. Connections piling up with use would give
    // more than twice the count.
    QCOMPARE(m_eventIds.size(), 2 * eventsPerTrigger);
}

void TestMenuBar::eventOutlivesItsAction()
{
    QAction *action = new QAction(nullptr);
    action->setData(int(CloseCommandId));
    // A posted event may be delivered after its action is gone. It must therefore take the id at
    // construction, while its pointer turns null when the action dies.
    omx::MenuBarEvent event(omx::MenuBarEvent::ActionTriggered, action);
    QCOMPARE(event.action(), action);
    delete action;
    QCOMPARE(event.actionId(), int(CloseCommandId));
    QVERIFY(!event.action());
}

void TestMenuBar::standardRequestsReachHelpManager_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArrayList>("signalNames");

    QTest::newRow("preferences") << int(omx::MenuBar::PreferencesAction)
                                 << QByteArrayList { SIGNAL(requestPreferencesDialog()) };
    QTest::newRow("about") << int(omx::MenuBar::AboutAction) << QByteArrayList { SIGNAL(requestAboutDialog()) };
    QTest::newRow("help") << int(omx::MenuBar::HelpAction) << QByteArrayList { SIGNAL(requestHelpDialog()) };
    QTest::newRow("updates") << int(omx::MenuBar::CheckForUpdatesAction)
                             << QByteArrayList { SIGNAL(requestCheckForUpdates()) };
    // Two signals carry this request, and receivers of either spelling must hear it, so dropping
    // one fails here.
    QTest::newRow("newsletter, both spellings")
        << int(omx::MenuBar::NewsletterAction)
        << QByteArrayList { SIGNAL(requestSubscribeNewsletter()), SIGNAL(requestSubscribeNesletter()) };
}

void TestMenuBar::standardRequestsReachHelpManager()
{
    QFETCH(int, id);
    QFETCH(QByteArrayList, signalNames);

    omx::HelpManager *help = omx::HelpManager::instance();
    QVERIFY(help);
    const QByteArrayList all { SIGNAL(requestPreferencesDialog()),   SIGNAL(requestAboutDialog()),
                               SIGNAL(requestHelpDialog()),          SIGNAL(requestCheckForUpdates()),
                               SIGNAL(requestSubscribeNewsletter()), SIGNAL(requestSubscribeNesletter()) };
    QList<QSignalSpy *> spies;
    for (const QByteArray &name : all)
        spies << new QSignalSpy(help, name.constData());

    omx::MenuBar bar;
    bar.registerActions();
    bar.createMenu(7, QStringLiteral("Help"))->addAction(bar.action(id));
    bar.action(id)->trigger();
    QCoreApplication::processEvents();

    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(spies.at(i)->size(), signalNames.contains(all.at(i)) ? 1 : 0);
    qDeleteAll(spies);
    // The application hears of the command too, once.
    QCOMPARE(m_eventIds, QList<int> { id });
    QVERIFY(m_openedUrls.isEmpty());
}

void TestMenuBar::standardWebPagesOpen_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QUrl>("expected");

    // The expected addresses come from the help manager itself, so the table pairs actions with
    // their accessors and does not pin the addresses.
    omx::HelpManager *help = omx::HelpManager::instance();
    QTest::newRow("product") << int(omx::MenuBar::ProductWebsiteAction) << help->productUrl();
    QTest::newRow("support") << int(omx::MenuBar::SupportWebsiteAction) << help->supportUrl();
    QTest::newRow("online help") << int(omx::MenuBar::OnlineHelpAction) << help->onlineHelpUrl();
    QTest::newRow("feedback") << int(omx::MenuBar::FeedbackAction) << help->feedbackUrl();
    QTest::newRow("more products") << int(omx::MenuBar::MoreProductsAction) << help->additionalProductsUrl();
    QTest::newRow("tell a friend") << int(omx::MenuBar::TellAFriendAction) << help->tellAFriendUrl();
    QTest::newRow("facebook") << int(omx::MenuBar::FacebookAction) << help->facebookUrl();
    QTest::newRow("release notes") << int(omx::MenuBar::ReleaseNotesAction) << help->releaseNotesUrl();
    QTest::newRow("review") << int(omx::MenuBar::ReviewAction) << help->reviewUrl();
}

void TestMenuBar::standardWebPagesOpen()
{
    QFETCH(int, id);
    QFETCH(QUrl, expected);
    omx::MenuBar bar;
    bar.registerActions();
    bar.action(id)->trigger();
    // The action is in no menu and no events are processed, so opening the page must depend on the
    // trigger alone and happen within it.
    QCOMPARE(m_openedUrls, QList<QUrl> { expected });
    QVERIFY(expected.scheme() == QLatin1String("https") || expected.scheme() == QLatin1String("mailto"));
}

void TestMenuBar::windowCommands()
{
    QMainWindow window;
    omx::MenuBar *bar = new omx::MenuBar;
    window.setMenuBar(bar);
    bar->registerActions();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->action(omx::MenuBar::ZoomAction)->trigger();
    // The window system may change the state with a delay, so QTRY_VERIFY keeps asking for a
    // while. Each command starts from the state the one before has reached.
    QTRY_VERIFY(window.isMaximized());
    bar->action(omx::MenuBar::ZoomAction)->trigger();
    QTRY_VERIFY(!window.isMaximized());
    bar->action(omx::MenuBar::MinimizeAction)->trigger();
    QTRY_VERIFY(window.isMinimized());
    bar->action(omx::MenuBar::BringAllToFrontAction)->trigger();
    QTRY_VERIFY(!window.isMinimized());
}

void TestMenuBar::quitEndsOnlyWhenAllWindowsClosed()
{
    // The loop ends with 0 when quit() ends the application, else with 7
    // from the safety timer.
    auto runQuit = [](omx::MenuBar *bar) {
        QEventLoop loop;
        QTimer::singleShot(0, bar->action(omx::MenuBar::QuitAction), SLOT(trigger()));
        // The loop is the context object, so the timer is dropped with it. When quit ends the loop
        // first, the callback cannot touch a loop that no longer exists.
        QTimer::singleShot(1000, &loop, [&loop]() { loop.exit(7); });
        return loop.exec();
    };

    omx::MenuBar bar;
    bar.registerActions();
    // A window that keeps its unsaved work keeps the application running.
    RefusingWindow *keeper = new RefusingWindow;
    keeper->show();
    QCOMPARE(runQuit(&bar), 7);
    QVERIFY(keeper->isVisible());

    // Has to go first, or it would refuse the second quit as well.
    delete keeper;
    // WA_DeleteOnClose may have destroyed the window by the time of the last check, so a guarded
    // pointer is used and a null one counts as closed.
    QPointer<QMainWindow> last = new QMainWindow;
    last->setAttribute(Qt::WA_DeleteOnClose);
    last->show();
    QCOMPARE(runQuit(&bar), 0);
    QVERIFY(!last || !last->isVisible());
}

int main(int argc, char **argv)
{
    // Built by hand because QTEST_MAIN would create a plain QApplication. It must exist before the
    // tests run, since they use qApp, and it outlives the test object because it is declared
    // first.
    omq::QtSingleApplication application(argc, argv, true, QStringLiteral("/Library/Preferences"));
    QCoreApplication::setApplicationName(QStringLiteral("TestMenuBar"));
    TestMenuBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMenuBar.moc"
