// The application base in one process: the window factory and the list of
// main windows, the Window and Recent menus, the recent-file list and the
// command-line interpretation.

#include "omq/QtMainWindow.h"
#include "omq/QtSingleApplication.h"
#include "omx/HelpManager.h"
#include "omx/MenuBar.h"
#include "omx/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

// Runs Qt Test functions against one live application object that main() creates before the tests
// start. The tests ask that application for windows, its factory hands back windows that count how
// often they are brought to the front, and the tests then compare those counts, the window list,
// the menus and the emitted signals with fixed expectations. The window list and the stored
// settings outlive a single test function, so cleanup() empties the window and recent-file lists
// after each one. Menus are driven by emitting their signals, without being shown on screen.
class CountingWindow : public omq::QtMainWindow
{
    Q_OBJECT

public:
    int broughtToFront = 0;

public slots:
    void bringToFront() { ++broughtToFront; }
};

// Every window from this factory is a CountingWindow, which is what makes the static_casts from
// QMainWindow in the tests valid. A factory that returned another type would break them.
class WindowFactoryApplication : public omq::QtSingleApplication
{
    Q_OBJECT

public:
    WindowFactoryApplication(int &argc, char **argv)
        : omq::QtSingleApplication(argc, argv, true, QStringLiteral("/Library/Preferences"))
    {
        // Both names help select the settings store and the application data folder.
        // recentFilesPersist() opens its second store with them, and backupCopiesExistingFile()
        // finds its backup through them.
        QCoreApplication::setOrganizationName(QStringLiteral("RilvaneTests"));
        QCoreApplication::setApplicationName(QStringLiteral("TestApplicationWindows"));
    }

    // Tells a reused window from a new one: the count stays the same when a request is answered
    // with an existing window.
    int factoryCalls = 0;

protected:
    QMainWindow *createMainWindow() override
    {
        ++factoryCalls;
        return new CountingWindow;
    }
};

class TestApplicationWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void helpManagerExistsBeforeSubclassConstructor();
    void windowsInCreationOrder();
    void alreadyOpenMeansSameCanonicalPath();
    void showActiveWindowUsesActionIndex();
    void windowMenuListsWindows();
    void recentFiles_data();
    void recentFiles();
    void recentFilesPersist();
    void recentFilesMenuOpensAndClears();
    void commandLineFilePaths_data();
    void commandLineFilePaths();
    void backupCopiesExistingFile();
    void servicesApplyStoredProxy();

private:
    // The cast holds because main() constructs a WindowFactoryApplication as the only application
    // object.
    WindowFactoryApplication *app() const { return static_cast<WindowFactoryApplication *>(qApp); }
    static void clearRecentFiles() { omx::Settings::instance()->setRecentFiles(QStringList()); }
};

// Qt Test calls this after each test function and, in data-driven tests, after each row, also when
// a check has failed and the function returned early.
void TestApplicationWindows::cleanup()
{
    // The loop walks its own copy of the list, because deleting a window also removes its entry
    // from the application's list.
    const QList<QMainWindow *> windows = app()->mainWindows();
    for (QMainWindow *window : windows)
        delete window;
    clearRecentFiles();
}

void TestApplicationWindows::helpManagerExistsBeforeSubclassConstructor()
{
    QVERIFY(omx::HelpManager::instance());
    // Its one owner is the application object, which deletes it last; no
    // Qt parent deletes it besides.
    QCOMPARE(omx::HelpManager::instance()->parent(), static_cast<QObject *>(nullptr));
}

void TestApplicationWindows::windowsInCreationOrder()
{
    QMainWindow *first = app()->newMainWindow();
    QMainWindow *second = app()->newMainWindow();
    QMainWindow *third = app()->newMainWindow();
    QVERIFY(first && second && third);
    QVERIFY(first->isVisible());
    QCOMPARE(app()->mainWindows(), (QList<QMainWindow *> { first, second, third }));

    delete second;
    QCOMPARE(app()->mainWindows(), (QList<QMainWindow *> { first, third }));

    // A closed window goes away with its entry.
    QVERIFY(third->close());
    // Unlike the direct delete above, close() may take effect only once events are processed, so
    // this check keeps the event loop running and retries until the list matches or the time runs
    // out.
    QTRY_COMPARE(app()->mainWindows(), QList<QMainWindow *> { first });
}

// Three spellings of one file, plain, through "sub/..", and through a link, must all lead to the
// window that already shows it. The file and the folder "sub" really exist because a canonical
// path can only be resolved for something on disk.
void TestApplicationWindows::alreadyOpenMeansSameCanonicalPath()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = dir.filePath(QStringLiteral("doc.rvd"));
    QVERIFY(writeTestFile(path));
    QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.rvd"))));

    QMainWindow *shown = app()->newMainWindow();
    shown->setWindowFilePath(path);
    // Taken after the first window is made, so the later comparison counts only what the three
    // lookups create, which must be nothing.
    const int calls = app()->factoryCalls;

    bool alreadyOpen = false;
    for (const QString &spelling :
         { path, dir.filePath(QStringLiteral("sub/../doc.rvd")), dir.filePath(QStringLiteral("link.rvd")) }) {
        // Reset for each spelling, so that a true left by the previous round cannot satisfy the
        // check.
        alreadyOpen = false;
        QCOMPARE(app()->newMainWindowWithFilePath(spelling, false, &alreadyOpen), shown);
        QVERIFY2(alreadyOpen, qPrintable(spelling));
    }
    QCOMPARE(app()->factoryCalls, calls);
    QVERIFY(static_cast<CountingWindow *>(shown)->broughtToFront > 0);

    // The flag is still true from the loop, so this also shows that the call writes false when it
    // makes a new window.
    QMainWindow *other =
        app()->newMainWindowWithFilePath(dir.filePath(QStringLiteral("other.rvd")), false, &alreadyOpen);
    QVERIFY(!alreadyOpen);
    QVERIFY(other && other != shown);
    // With true as the second argument a new window is made although the first one shows the same
    // path. That gives the three windows counted below: shown, other and forced.
    QMainWindow *forced = app()->newMainWindowWithFilePath(path, true, &alreadyOpen);
    QVERIFY(!alreadyOpen);
    QVERIFY(forced && forced != shown);
    QCOMPARE(app()->mainWindows().size(), 3);
}

// The slot takes no argument, so the window index travels in the data of the action that triggers
// it. Index 1 reaches the second window and 0 the first. Index 2 is past the end and "x" is no
// number, so neither may raise a window and the total stays at 2. Reading "x" as 0 would raise the
// first window again and give 3.
void TestApplicationWindows::showActiveWindowUsesActionIndex()
{
    auto *first = static_cast<CountingWindow *>(app()->newMainWindow());
    auto *second = static_cast<CountingWindow *>(app()->newMainWindow());
    QAction entry(nullptr);
    connect(&entry, SIGNAL(triggered()), app(), SLOT(showActiveWindow()));

    entry.setData(1);
    entry.trigger();
    QCOMPARE(second->broughtToFront, 1);
    QCOMPARE(first->broughtToFront, 0);
    entry.setData(0);
    entry.trigger();
    QCOMPARE(first->broughtToFront, 1);
    entry.setData(2);
    entry.trigger();
    entry.setData(QStringLiteral("x"));
    entry.trigger();
    QCOMPARE(first->broughtToFront + second->broughtToFront, 2);
}

void TestApplicationWindows::windowMenuListsWindows()
{
    QList<QMainWindow *> windows;
    for (const char *title : { "Alpha", "Beta & Co", "Gamma" }) {
        windows << app()->newMainWindow();
        windows.last()->setWindowTitle(QString::fromLatin1(title));
    }
    QMenu menu;
    connect(&menu, &QMenu::aboutToShow, app(), &omq::QtSingleApplication::aboutToShowWindowMenu);
    // Must be gone after the menu is filled, or the count of entries below would be 9.
    menu.addAction(QStringLiteral("stale entry"));
    QMetaObject::invokeMethod(&menu, "aboutToShow");

    const QList<QAction *> entries = menu.actions();
    // Two window actions, a separator, one more action, a separator and three windows make 8, so
    // the window entries start at position 5.
    QCOMPARE(entries.size(), 8);
    omx::MenuBar *shared = omx::MenuBar::sharedMenuBar();
    QCOMPARE(entries.at(0), shared->action(omx::MenuBar::MinimizeAction));
    QCOMPARE(entries.at(1), shared->action(omx::MenuBar::ZoomAction));
    QVERIFY(entries.at(2)->isSeparator());
    QCOMPARE(entries.at(3), shared->action(omx::MenuBar::BringAllToFrontAction));
    QVERIFY(entries.at(4)->isSeparator());
    // A single ampersand in an action's text marks a shortcut letter, so a title's ampersand is
    // doubled to be shown as itself.
    const QStringList texts { QStringLiteral("Alpha"), QStringLiteral("Beta && Co"), QStringLiteral("Gamma") };
    for (int i = 0; i < 3; ++i) {
        QAction *entry = entries.at(5 + i);
        QCOMPARE(entry->text(), texts.at(i));
        QCOMPARE(entry->data(), QVariant(i));
        QVERIFY(entry->isCheckable());
    }

    // Choosing an entry brings that window forward.
    entries.at(6)->trigger();
    QCOMPARE(static_cast<CountingWindow *>(windows.at(1))->broughtToFront, 1);
}

void TestApplicationWindows::recentFiles_data()
{
    QTest::addColumn<QStringList>("prepended");
    QTest::addColumn<QStringList>("expected");

    QStringList twelve;
    QStringList lastTenNewestFirst;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("/docs/file%1.rvd").arg(i);
    // Prepending file1 to file12 puts file12 at the head. Ten entries are kept, file12 down to
    // file3, and the two oldest drop out.
    for (int i = 12; i >= 3; --i)
        lastTenNewestFirst << QStringLiteral("/docs/file%1.rvd").arg(i);

    QTest::newRow("newest first") << QStringList { "/a.rvd", "/b.rvd", "/c.rvd" }
                                  << QStringList { "/c.rvd", "/b.rvd", "/a.rvd" };
    // After the first two paths the list is b, a. Prepending a again moves it to the head instead
    // of adding a third entry.
    QTest::newRow("duplicate moves to the head")
        << QStringList { "/a.rvd", "/b.rvd", "/a.rvd" } << QStringList { "/a.rvd", "/b.rvd" };
    QTest::newRow("same file spelt differently")
        << QStringList { "/x/a.rvd", "/x/sub/../a.rvd" } << QStringList { "/x/a.rvd" };
    QTest::newRow("capped at ten") << twelve << lastTenNewestFirst;
    QTest::newRow("empty and untitled names are not recorded")
        << QStringList { "/a.rvd", "", "Untitled 3" } << QStringList { "/a.rvd" };
    QTest::newRow("relative paths become absolute")
        << QStringList { "notes.txt" } << QStringList { QDir::current().absoluteFilePath("notes.txt") };
}

void TestApplicationWindows::recentFiles()
{
    QFETCH(QStringList, prepended);
    QFETCH(QStringList, expected);
    // cleanup() runs only after a test, so a list stored by an earlier run is removed here before
    // the first row.
    clearRecentFiles();
    for (const QString &path : qAsConst(prepended))
        app()->prependRecentFile(path);
    QCOMPARE(omx::Settings::instance()->recentFiles(), expected);
}

void TestApplicationWindows::recentFilesPersist()
{
    clearRecentFiles();
    app()->prependRecentFile(QStringLiteral("/kept/one.rvd"));
    app()->prependRecentFile(QStringLiteral("/kept/two.txt"));

    // Another store over the same user configuration sees the list.
    QSettings reader(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
    QCOMPARE(omx::Settings(&reader).recentFiles(),
             (QStringList { QStringLiteral("/kept/two.txt"), QStringLiteral("/kept/one.rvd") }));
}

void TestApplicationWindows::recentFilesMenuOpensAndClears()
{
    app()->prependRecentFile(QStringLiteral("/r/older.rvd"));
    app()->prependRecentFile(QStringLiteral("/r/new & shiny.txt"));
    QMenu menu;
    connect(&menu, SIGNAL(aboutToShow()), app(), SLOT(aboutToShowRecentFilesMenu()));
    QMetaObject::invokeMethod(&menu, "aboutToShow");

    QList<QAction *> entries = menu.actions();
    // Two files, a separator and the entry that clears the list.
    QCOMPARE(entries.size(), 4);
    // Entries show the bare file name, while the signal checked below carries the full path.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("new && shiny.txt"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("older.rvd"));
    QVERIFY(entries.at(2)->isSeparator());

    QSignalSpy requests(app(), SIGNAL(fileOpenRequest(QString)));
    entries.at(1)->trigger();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("/r/older.rvd"));

    entries.at(3)->trigger();
    QVERIFY(omx::Settings::instance()->recentFiles().isEmpty());
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    // Fetched again because the menu has been refilled; the action pointers from before must not
    // be used any more.
    entries = menu.actions();
    QVERIFY(!entries.first()->isEnabled());
    QVERIFY(!entries.last()->isEnabled());
}

void TestApplicationWindows::commandLineFilePaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("program path only") << QStringList { "/usr/bin/rilvane" } << QStringList();
    QTest::newRow("files in order") << QStringList { "/usr/bin/rilvane", "b.txt", "/a.rvd" }
                                    << QStringList { "b.txt", "/a.rvd" };
    QTest::newRow("options skipped") << QStringList { "/usr/bin/rilvane", "-bringToFront", "c.rvd", "-psn_0_1" }
                                     << QStringList { "c.rvd" };
    // The leading "./" keeps the dash from being the first character, which is what marks an
    // argument as an option. The path is passed on exactly as typed.
    QTest::newRow("file named like an option needs a folder")
        << QStringList { "prog", "./-dash.txt" } << QStringList { "./-dash.txt" };
}

void TestApplicationWindows::commandLineFilePaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    // A spy records only what is emitted after its construction, so it has to exist before the
    // arguments are processed.
    QSignalSpy requests(app(), SIGNAL(fileOpenRequest(QString)));
    app()->processArguments(arguments);
    QStringList received;
    for (const QList<QVariant> &request : qAsConst(requests))
        received << request.at(0).toString();
    QCOMPARE(received, expected);
}

void TestApplicationWindows::backupCopiesExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.rvd"));
    QVERIFY(writeTestFile(path, "first version"));

    QVERIFY(app()->backupOpenDocument(path, nullptr));
    QFile backup(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Backups/letter.rvd");
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), QByteArray("first version"));
    QVERIFY(!app()->backupOpenDocument(dir.filePath(QStringLiteral("missing.rvd")), nullptr));
}

void TestApplicationWindows::servicesApplyStoredProxy()
{
    omx::Settings *settings = omx::Settings::instance();
    settings->setValue(QStringLiteral("/network/proxyMode"), 2);
    settings->setValue(QStringLiteral("/network/proxyHost"), QStringLiteral("proxy.example.net"));
    settings->setValue(QStringLiteral("/network/proxyPort"), 3128);
    // Starting from no proxy means the HTTP proxy checked below can only come from initServices().
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    app()->initServices(app()->settings(), true, true);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.example.net"));
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(3128));

    settings->setValue(QStringLiteral("/network/proxyMode"), 0);
    // The second call must replace the HTTP proxy set by the first: stored mode 2 gave HttpProxy,
    // and mode 0 gives NoProxy.
    app()->initServices(app()->settings(), true, true);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

int main(int argc, char **argv)
{
    // Has to come before the test object runs, since app() and the windows depend on it. The value
    // returned by qExec() becomes the exit status, which is nonzero when a test fails.
    WindowFactoryApplication application(argc, argv);
    TestApplicationWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestApplicationWindows.moc"
