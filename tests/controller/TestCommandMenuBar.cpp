/*
 * Builds the program's menu bar for each test and checks its menus, shortcuts, checkable commands
 * and the events its actions send. Menus are flattened into lists of strings, so that a whole
 * menu, with its separators and sub-menus, is compared in one step. Triggered commands are caught
 * by an event filter on the application before anything acts on them. A language manager is
 * registered once before the first bar is made and stays for all tests, since the language menu is
 * filled from registered languages.
 */
#include "MenuBarEvents.h"
#include "common/RVLanguageManager.h"
#include "controller/RVMenuBar.h"
#include "editor/RVActionId.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// A new bar for every test and row keeps checked states and the filled language menu from carrying
// over.
class TestCommandMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuReads();
    void menusInOrder();
    void unplacedCommandsStandInNoMenu();
    void onlySpellingAsYouTypeIsCheckable();
    void setCheckedOfAnUnknownIdDoesNothing();
    void everyTriggerReachesTheApplicationOnce_data();
    void everyTriggerReachesTheApplicationOnce();
    void paneStateCommands();
    void languagePairsAreMadeWhenTheMenuFirstOpens();

private:
    QStringList entries(QMenu *menu) const;
    QMenu *menu(const QString &title) const;

    RVMenuBar *m_bar = nullptr;
    // Owned here, while the registry gets a plain pointer; it therefore has to live as long as a
    // bar may ask for languages.
    QScopedPointer<RVLanguageManager> m_languages;
};

void TestCommandMenuBar::initTestCase()
{
    m_languages.reset(new RVLanguageManager);
    omx::WebLanguageManager::registerInstance(m_languages.data());
}

void TestCommandMenuBar::init()
{
    m_bar = new RVMenuBar;
    // The actions are registered before the menus are created, so that they exist when the menus
    // are put together.
    m_bar->registerActions();
    m_bar->createMenus();
}

void TestCommandMenuBar::cleanup()
{
    // The bar has no parent, so nobody else deletes it. The next init assigns a new one before the
    // pointer is used again.
    delete m_bar;
}

// Turns a menu into texts: "-" for a separator, and a sub-menu's title with its own entries in
// brackets, by recursion. Export with two entries gives "Export (Source Text..., Translation...)";
// an empty sub-menu gives "Recent Documents ()".
QStringList TestCommandMenuBar::entries(QMenu *menu) const
{
    QStringList result;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            result << QStringLiteral("-");
        else if (action->menu())
            result << action->text() + QStringLiteral(" (") + entries(action->menu()).join(QStringLiteral(", "))
                    + QStringLiteral(")");
        else
            result << action->text();
    }
    return result;
}

// Looks at the top level only and returns null for an unknown title, so a caller should check the
// result before using it.
QMenu *TestCommandMenuBar::menu(const QString &title) const
{
    const QList<QAction *> menus = m_bar->actions();
    for (QAction *action : menus) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

void TestCommandMenuBar::fileMenuReads()
{
    QMenu *file = menu(QStringLiteral("File"));
    QVERIFY(file);
    // Taken from the bar instead of being written out: the test fixes the place of the quit entry,
    // not its wording.
    const QString quit = m_bar->action(omx::MenuBar::QuitAction)->text();
    QCOMPARE(entries(file),
             QStringList({ "New", "Open...", "Recent Documents ()", "-", "Close", "Save...", "Save As...", "-",
                           "Import Source Text...", "Export (Source Text..., Translation...)", "-", "Print...", "-",
                           quit }));
    // Compared with the platform's standard key for saving, which need not be the same everywhere.
    QCOMPARE(m_bar->action(RVSaveActionId)->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(m_bar->action(RVCloseActionId)->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_W));
}

void TestCommandMenuBar::menusInOrder()
{
    QStringList titles;
    QList<int> ids;
    const QList<QAction *> menus = m_bar->actions();
    for (QAction *action : menus) {
        titles << action->text();
        // A top-level menu carries its id as the data of its action, so titles and ids can be
        // checked in the same order.
        ids << action->data().toInt();
    }
    QCOMPARE(titles, QStringList({ "File", "Edit", "Languages", "View", "Window", "Help" }));
    QCOMPARE(ids,
             QList<int>({ RVMenuBar::FileMenu, RVMenuBar::EditMenu, RVMenuBar::LanguagesMenu, RVMenuBar::ViewMenu,
                          omx::MenuBar::WindowMenuId, RVMenuBar::HelpMenu }));
    // Only the first twelve entries are compared; the test leaves open what may follow the
    // spelling sub-menu.
    QCOMPARE(entries(menu("Edit")).mid(0, 12),
             QStringList({ "Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete", "Select All", "-", "Translate", "-",
                           "Spelling (Spelling..., -, Check Spelling as You Type)" }));
    QCOMPARE(entries(menu("View")),
             QStringList({ "Font...", "-", "Make Text Bigger", "Make Text Smaller", "Actual Text Size", "-",
                           "Change Layout Orientation" }));
    // value gives null when the menu has fewer than two entries, so the comparison fails cleanly
    // where at would abort the run.
    QCOMPARE(menu("Help")->actions().value(1), m_bar->action(RVGettingStartedActionId));
}

void TestCommandMenuBar::unplacedCommandsStandInNoMenu()
{
    // The ids come from different enums; the casts to int give the list the one type it needs.
    for (int id : { int(RVRevertToSavedActionId), int(RVPageSetupActionId), int(RVUndoSourceTextActionId),
                    int(RVRedoSourceTextActionId), int(RVUndoTranslationActionId), int(RVRedoTranslationActionId),
                    int(RVFullScreenActionId), int(omx::MenuBar::OnlineHelpAction) }) {
        QAction *action = m_bar->action(id);
        QVERIFY2(action, qPrintable(QString::number(id)));
        // An action lists the widgets it was added to, menus included. An empty list proves that
        // the command exists and can be triggered but is shown nowhere.
        QVERIFY2(action->associatedWidgets().isEmpty(), qPrintable(action->text()));
    }
    QCOMPARE(m_bar->action(RVRevertToSavedActionId)->text(), QStringLiteral("Revert to Saved"));
    QCOMPARE(m_bar->action(RVPageSetupActionId)->text(), QStringLiteral("Page Setup..."));
}

void TestCommandMenuBar::onlySpellingAsYouTypeIsCheckable()
{
    const QList<int> ids = m_bar->registeredIds();
    QVERIFY(ids.contains(RVCheckSpellingAsYouTypeActionId));
    // Covers both directions: the one command must be checkable, and every other registered one
    // must not be.
    for (int id : ids)
        QCOMPARE(m_bar->action(id)->isCheckable(), id == RVCheckSpellingAsYouTypeActionId);
    m_bar->setChecked(RVCheckSpellingAsYouTypeActionId, true);
    QVERIFY(m_bar->action(RVCheckSpellingAsYouTypeActionId)->isChecked());
}

void TestCommandMenuBar::setCheckedOfAnUnknownIdDoesNothing()
{
    // An id without an action must be passed over without a crash. The line after it tries a known
    // command that is not checkable, which must stay unchecked.
    m_bar->setChecked(RVSpellingActionId + 1000, true);
    m_bar->setChecked(RVSpellingActionId, true);
    QVERIFY(!m_bar->action(RVSpellingActionId)->isChecked());
}

void TestCommandMenuBar::everyTriggerReachesTheApplicationOnce_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("a command of a menu") << int(RVSaveActionId);
    QTest::newRow("a command of a sub-menu") << int(RVExportTranslationActionId);
    QTest::newRow("a per-pane command outside the menus") << int(RVUndoTranslationActionId);
}

void TestCommandMenuBar::everyTriggerReachesTheApplicationOnce()
{
    QFETCH(int, id);
    // Installs its filter on the application when made, so it has to exist before the trigger; it
    // is removed when the test ends.
    MenuBarEvents events;
    m_bar->action(id)->trigger();
    // Delivers events that were posted rather than sent, as no event loop runs here.
    QCoreApplication::sendPostedEvents();
    // Compares the whole list: an action connected twice would give the id twice and fail.
    QCOMPARE(events.ids, QList<int>({ id }));
}

void TestCommandMenuBar::paneStateCommands()
{
    // The order counts as well as the contents, since lists are compared element by element.
    QCOMPARE(m_bar->actionIds(),
             QList<int>({ RVUndoActionId, RVRedoActionId, RVCutActionId, RVCopyActionId, RVPasteActionId,
                          RVDeleteActionId, RVSelectAllActionId, RVTranslateActionId, RVUndoSourceTextActionId,
                          RVRedoSourceTextActionId, RVUndoTranslationActionId, RVRedoTranslationActionId,
                          RVSpellingActionId, RVCheckSpellingAsYouTypeActionId, RVReverseLanguagesActionId }));
}

void TestCommandMenuBar::languagePairsAreMadeWhenTheMenuFirstOpens()
{
    QMenu *languages = menu(QStringLiteral("Languages"));
    QCOMPARE(entries(languages), QStringList({ "Reverse Languages", "Language Preferences...", "-" }));
    // Emitted by hand in place of opening the menu, which would need a visible window.
    emit languages->aboutToShow();
    const int filled = languages->actions().size();
    QVERIFY(filled > 3);
    // The first three entries are the two commands and the separator, so the languages start at
    // index 3.
    QMenu *first = languages->actions().at(3)->menu();
    QVERIFY(first);
    // A language is offered with all the others but not with itself. With 5 languages the menu has
    // 3 + 5 = 8 entries, and the first sub-menu has 8 - 4 = 4.
    QCOMPARE(first->actions().size(), filled - 4);
    QVERIFY(first->actions().first()->data().canConvert<omx::WebLanguagePair>());
    // Opening the menu again must not add the languages a second time.
    emit languages->aboutToShow();
    QCOMPARE(languages->actions().size(), filled);
}

// Menus and actions are widgets code, so a full QApplication is needed here.
QTEST_MAIN(TestCommandMenuBar)
#include "TestCommandMenuBar.moc"
