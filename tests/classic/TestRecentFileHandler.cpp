/*
 * Fills a real QMenu through RVRecentFileHandler and checks that the menu and the list in
 * omx::Settings agree. The settings instance outlives a single test, so init() empties its list
 * before each test function and data row. A test that needs entries stores them first, then makes
 * the handler and calls addToMenu(). Menu actions are addressed by position: 0 to 9 are the file
 * entries, 10 the separator and 11 the clear action, so a change to that layout reaches most of
 * the checks.
 */
#include "classic/RVRecentFileHandler.h"

#include "omx/Settings.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// The self-contained recent-file menu: ten entries and "Clear Menu".
class TestRecentFileHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void menuHoldsTenEntriesSeparatorAndClear();
    void prepending_data();
    void prepending();
    void entriesShowFileNamesAndCarryPaths();
    void emptyListHidesEverything();
    void clearEmptiesListAndMenu();
    void choosingEntryAsksToOpenItsPath();
    void entriesBelongToHandlersParent();

private:
    static QStringList stored() { return omx::Settings::instance()->recentFiles(); }
    // Hidden entries are in actions() too, so this gives ten whatever the list holds; mid()
    // returns fewer, without failing, if the menu is shorter.
    static QList<QAction *> fileEntries(QMenu *menu) { return menu->actions().mid(0, 10); }
};

void TestRecentFileHandler::initTestCase()
{
    // Runs once and before the first init(), so the name is set before this class first asks for
    // the settings instance.
    QCoreApplication::setApplicationName(QStringLiteral("ombrel Rilvane"));
}

void TestRecentFileHandler::init()
{
    // emptyListHidesEverything() stores no list of its own and relies on this.
    omx::Settings::instance()->setRecentFiles(QStringList());
}

void TestRecentFileHandler::menuHoldsTenEntriesSeparatorAndClear()
{
    QObject owner;
    RVRecentFileHandler handler(&owner);
    QMenu menu;
    handler.addToMenu(&menu);
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 12);
    QVERIFY(actions.at(10)->isSeparator());
    QCOMPARE(actions.at(11)->text(), QStringLiteral("Clear Menu"));
    QCOMPARE(actions.at(11)->toolTip(), QStringLiteral("Clear the recent files list"));
}

void TestRecentFileHandler::prepending_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("a new path goes first") << QStringList { "/a/one.rvd", "/a/two.rvd" } << "/a/three.rvd"
                                           << QStringList { "/a/three.rvd", "/a/one.rvd", "/a/two.rvd" };
    QTest::newRow("a path already listed moves to the front, never twice")
        << QStringList { "/a/one.rvd", "/a/two.rvd", "/a/three.rvd" } << "/a/three.rvd"
        << QStringList { "/a/three.rvd", "/a/one.rvd", "/a/two.rvd" };
    QTest::newRow("paths that differ in letter case are two entries")
        << QStringList { "/a/Notes.txt" } << "/a/notes.txt" << QStringList { "/a/notes.txt", "/a/Notes.txt" };
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("/a/%1.rvd").arg(i);
    // ten holds /a/0.rvd to /a/9.rvd; mid(0, 9) keeps 0 to 8, so /a/9.rvd at the end of the list
    // goes and the length stays at ten.
    QTest::newRow("an eleventh path drops the oldest")
        << ten << "/a/new.rvd" << (QStringList { "/a/new.rvd" } + ten.mid(0, 9));
}

void TestRecentFileHandler::prepending()
{
    QFETCH(QStringList, before);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    omx::Settings::instance()->setRecentFiles(before);
    QObject owner;
    RVRecentFileHandler handler(&owner);
    QMenu menu;
    handler.addToMenu(&menu);
    // The menu is filled before the path is added, so its entries must follow a later change of
    // the list.
    handler.prependRecentFile(path);
    QCOMPARE(stored(), after);
    // isVisible() is the action's own flag and does not need the menu on screen. Each true adds 1,
    // so the row with the eleventh path must give 10.
    int visible = 0;
    for (QAction *entry : fileEntries(&menu))
        visible += entry->isVisible();
    QCOMPARE(visible, after.size());
}

void TestRecentFileHandler::entriesShowFileNamesAndCarryPaths()
{
    omx::Settings::instance()->setRecentFiles({ "/home/a/report.rvd", "/home/b/report.rvd", "/home/a/notes.txt" });
    QObject owner;
    RVRecentFileHandler handler(&owner);
    QMenu menu;
    handler.addToMenu(&menu);
    const QList<QAction *> entries = fileEntries(&menu);
    // Same names in two folders read alike; their data tells them apart.
    QCOMPARE(entries.at(0)->text(), QStringLiteral("report.rvd"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("report.rvd"));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("notes.txt"));
    QCOMPARE(entries.at(0)->data().toString(), QStringLiteral("/home/a/report.rvd"));
    QCOMPARE(entries.at(1)->data().toString(), QStringLiteral("/home/b/report.rvd"));
    QVERIFY(entries.at(2)->isVisible());
    QVERIFY(!entries.at(3)->isVisible());
    QVERIFY(menu.actions().at(10)->isVisible());
    QVERIFY(menu.actions().at(11)->isEnabled());
}

void TestRecentFileHandler::emptyListHidesEverything()
{
    QObject owner;
    RVRecentFileHandler handler(&owner);
    QMenu menu;
    handler.addToMenu(&menu);
    for (QAction *entry : fileEntries(&menu))
        QVERIFY(!entry->isVisible());
    QVERIFY(!menu.actions().at(10)->isVisible());
    QVERIFY(!menu.actions().at(11)->isEnabled());
}

void TestRecentFileHandler::clearEmptiesListAndMenu()
{
    omx::Settings::instance()->setRecentFiles({ "/a/one.rvd", "/a/two.txt" });
    QObject owner;
    RVRecentFileHandler handler(&owner);
    QMenu menu;
    handler.addToMenu(&menu);
    menu.actions().at(11)->trigger();
    QVERIFY(stored().isEmpty());
    QVERIFY(!fileEntries(&menu).at(0)->isVisible());
    QVERIFY(!menu.actions().at(10)->isVisible());
    QVERIFY(!menu.actions().at(11)->isEnabled());
}

void TestRecentFileHandler::choosingEntryAsksToOpenItsPath()
{
    omx::Settings::instance()->setRecentFiles({ "/a/one.rvd", "/b/two.txt" });
    QObject owner;
    RVRecentFileHandler handler(&owner);
    // The spy must exist before the trigger, since it records only what is emitted afterwards. The
    // second entry is chosen, so a handler that sent the first path for every entry would fail.
    QSignalSpy requests(&handler, &RVRecentFileHandler::notifyOpenRecentFile);
    QMenu menu;
    handler.addToMenu(&menu);
    fileEntries(&menu).at(1)->trigger();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("/b/two.txt"));
}

void TestRecentFileHandler::entriesBelongToHandlersParent()
{
    QObject owner;
    QMenu menu;
    {
        // The handler is on the heap so that it can go while owner and menu live. Destroying a
        // QAction takes it out of its menus, so entries that were children of the handler would be
        // missing from the count below.
        RVRecentFileHandler *handler = new RVRecentFileHandler(&owner);
        handler->addToMenu(&menu);
        delete handler;
    }
    // The entries live on with the parent.
    QCOMPARE(fileEntries(&menu).size(), 10);
    for (QAction *entry : fileEntries(&menu))
        QCOMPARE(entry->parent(), &owner);
}

// QMenu is a widget and needs the QApplication that this macro creates.
QTEST_MAIN(TestRecentFileHandler)
#include "TestRecentFileHandler.moc"
