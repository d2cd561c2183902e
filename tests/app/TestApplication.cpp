/*
 * Drives one live application object through commands, file requests and dialogs, and checks the
 * windows, message boxes and settings that result. The test functions share that object, its
 * windows and the stored settings, and QtTest runs them in the order of their declaration, so a
 * test starts with what the earlier ones left. Many therefore begin with keepOneWindow, send a
 * command through post and wait with the QTRY macros for what the event loop brings about later. A
 * test that meets a modal dialog arms whenModalShown before the step that opens it, because that
 * step does not return until the dialog closes.
 */
#include "app/RVApplication.h"
#include "app/RVMainWindow.h"
#include "app/RVPreferencesDialog.h"
#include "common/RVDocumentFile.h"
#include "common/RVFileDialog.h"
#include "common/RVIntroductionDialog.h"
#include "common/RVSettings.h"
#include "common/RVTextFile.h"
#include "editor/RVActionId.h"
#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"
#include "support/ApplicationTestMain.h"
#include "support/BrokenDocuments.h"
#include "support/MessageBoxRecorder.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omx/FileUtils.h"
#include "omx/I18NSupport.h"
#include "omx/MenuBarEvent.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

// rilvane's application object in this process: the window factory, the
// command dispatch, the preferences and Getting Started commands, the Window
// menu and the main window's frame.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before the tests, and cleanup after each test function and
    // each data row, also after a failed one.
    void initTestCase();
    void cleanup();

    // The first two tests look at the start itself, so they stay in front: once
    // closeCommandStoresGeometry has stored a place and size, a new window no longer comes up at
    // the default ones that firstWindowFrame expects.
    void gettingStartedAtStart();
    void firstWindowFrame();
    // This test and the next need a first window that canBeReused. The next one loads a letter
    // into it, so a test that needs an untouched window has to be declared before that one.
    void newBesideUntouchedWindowCreatesSecond();
    void fileRequestLoadsIntoUntouchedSingleWindow();
    void withTwoWindowsEveryRequestMakesNewWindow();
    void pathAlreadyShownChangesNothing();
    void failedOpenLeavesTheWindows_data();
    void failedOpenLeavesTheWindows();
    void listOfMissingFilesShowsOneBox();
    void preferencesCommands_data();
    void preferencesCommands();
    void settingsChangedOnlyWhenAccepted_data();
    void settingsChangedOnlyWhenAccepted();
    void windowMenuWithThreeWindows();
    void windowMenuShowsTitlesAsTheyRead();
    void windowTitle_data();
    void windowTitle();
    void closeCommandStoresGeometry();
    void closeQuestion_data();
    void closeQuestion();
    void fullScreenCommandChangesNothing();
    void fullScreenReports();
    void bringToFrontRestoresMinimised();
    void commandWithoutWindowIsDropped();
    void gettingStartedTwiceRaisesSameDialog();
    void introductionCloseButtonStoresCheckBox();
    void introductionTitleBarCloseStoresNothing();
    void classicIntroduction();
    void introductionPage_data();
    void introductionPage();

private:
    static RVApplication *app() { return RVApplication::instance(); }
    static QList<RVMainWindow *> windows();
    static RVIntroductionDialog *introduction();
    static void post(int id);
    static void keepOneWindow();
    // The search goes through all levels of children and gives null if there is no editor; callers
    // use the result without a check.
    static RVEditorView *editor(RVMainWindow *window) { return window->findChild<RVEditorView *>(); }
    // A document or a text file in the test's folder, holding the text.
    QString writeFile(const QString &name, const QString &text);

    // Lives as long as the test object, so the paths that a data function puts into its rows are
    // still good when the rows run. The folder and its files go with the object.
    QTemporaryDir m_files;
    // Runs the handler on the next modal dialog once it is up, so no test
    // waits on it.
    static void whenModalShown(const std::function<void(QWidget *)> &handler);
};

// The opening step sits in the dialog's own event loop, and this timer runs inside that loop. The
// handler has to close the dialog, or the step never returns. Handlers capture locals by
// reference, so a caller waits until the handler has run before it leaves.
void TestApplication::whenModalShown(const std::function<void(QWidget *)> &handler)
{
    // Owned by the application object, so a timer that meets no dialog is still deleted in the
    // end. Until then it stays armed and would take the next modal dialog, whichever test opens
    // it.
    QTimer *timer = new QTimer(app());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handler] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the handler runs: a handler may spin the event loop, and another tick
        // would then call it a second time. The timer is deleted later because this code runs
        // inside its own signal.
        timer->stop();
        timer->deleteLater();
        handler(dialog);
    });
    timer->start();
}

// The tests read this list oldest window first: first() is the one keepOneWindow keeps, and last()
// the one made most recently. It is built anew at each call, so a stored copy still shows the
// state from before a command.
QList<RVMainWindow *> TestApplication::windows()
{
    QList<RVMainWindow *> result;
    for (QMainWindow *window : app()->mainWindows())
        result << qobject_cast<RVMainWindow *>(window);
    return result;
}

// Looks among the top-level widgets, as the dialog has no parent to search from. A hidden dialog
// is found too, which is why callers also ask isVisible().
RVIntroductionDialog *TestApplication::introduction()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (RVIntroductionDialog *dialog = qobject_cast<RVIntroductionDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// As the menu bar and the tool bar deliver commands.
void TestApplication::post(int id)
{
    // The action belongs to the application object rather than to this function, so the pointer in
    // the event stays good however late the event is handled. The event itself passes to Qt's
    // queue, which deletes it.
    QAction *action = new QAction(app());
    action->setData(id);
    QCoreApplication::postEvent(app(), new omx::MenuBarEvent(omx::MenuBarEvent::ActionTriggered, action));
    // Delivers the event before post returns. A command that opens a modal dialog holds this call
    // until the dialog is closed; work that the command puts off may still be pending afterwards.
    QCoreApplication::processEvents();
}

// Needs at least one open window: with none, the wait for a count of one fails and returns before
// open.first() is reached. The kept window also keeps its document and its modified flag, since
// only the windows after it are reset.
void TestApplication::keepOneWindow()
{
    // A copy, so the loop keeps its indexes while windows leave the application's own list.
    const QList<RVMainWindow *> open = windows();
    for (int i = 1; i < open.size(); ++i) {
        // Nothing to keep: the close question stays away.
        editor(open.at(i))->setModified(false);
        open.at(i)->close();
    }
    // A closed window is deleted from the event loop, not within close(), so the count drops only
    // after a while.
    QTRY_COMPARE(app()->mainWindows().size(), 1);
    // Commands such as Close go to the active window, and after the others have closed it is not
    // certain which one that is.
    open.first()->activateWindow();
    QTRY_VERIFY(open.first()->isActiveWindow());
}

void TestApplication::initTestCase()
{
    // Has to come before the first window: settings of an earlier run could hold a stored geometry
    // or an ended first run, and the first two tests expect neither.
    RVSettings::instance()->settings()->clear();
    // The windows' engines look for the page where nothing listens: nothing
    // leaves the machine.
    RVSettings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, QStringLiteral("http://127.0.0.1:9"));
    // The same first request that the event loop's start makes.
    app()->processArguments(QStringList() << QCoreApplication::applicationFilePath());
    // firstWindowFrame counts exactly one window after this call and the one above it together.
    QVERIFY(app()->newMainWindow());
}

void TestApplication::cleanup()
{
    // Hidden, not deleted: a later Getting Started command shows the same dialog again. Left open,
    // it would stay on top of the windows that the next tests activate.
    if (RVIntroductionDialog *dialog = introduction())
        dialog->hide();
}

void TestApplication::firstWindowFrame()
{
    QCOMPARE(windows().size(), 1);
    RVMainWindow *window = windows().first();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The place and size used while the settings hold no stored geometry.
    QCOMPARE(window->geometry(), QRect(200, 100, 800, 600));
    // The new document's first report names it in the title.
    QCOMPARE(window->windowTitle(), QStringLiteral("ombrel Rilvane 2016 - ") + editor(window)->documentTitle());
    QVERIFY(window->canBeReused());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->centralWidget(), editor(window));
    QVERIFY(window->findChild<QToolBar *>(QStringLiteral("WindowToolbar")));
    QVERIFY(window->isDockNestingEnabled());

    // The sheet, its white space folded into single blanks, paints the
    // window's bars light grey.
    const QString sheet = window->styleSheet();
    QCOMPARE(sheet, app()->loadStyleSheet());
    QVERIFY(!sheet.isEmpty() && !sheet.contains(QLatin1Char('\n')) && !sheet.contains(QLatin1String("  ")));
    // A probe bar takes on the window's sheet. Polishing applies the sheet without a paint, after
    // which the bar's palette holds the background colour to compare.
    QToolBar *bar = window->addToolBar(QStringLiteral("probe"));
    bar->ensurePolished();
    const QColor background = bar->palette().color(bar->backgroundRole());
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave
    // the probe in the window that later tests use.
    window->removeToolBar(bar);
    delete bar;
    QCOMPARE(background, QColor(0xf2, 0xf2, 0xf2));
}

void TestApplication::gettingStartedAtStart()
{
    // The first window posted Getting Started; it opens from the event loop.
    QTRY_VERIFY(introduction() && introduction()->isVisible());
    // The settings were empty at the start, so this shows that the first run has been marked as
    // over. Showing at the start is still on, as nobody has closed the dialog with its button.
    QVERIFY(!RVSettings::instance()->isFirstRun());
    QVERIFY(RVSettings::instance()->showIntroductionAtStart());
}

void TestApplication::newBesideUntouchedWindowCreatesSecond()
{
    keepOneWindow();
    RVMainWindow *first = windows().first();
    QVERIFY(first->canBeReused());
    // Reuse of an untouched window is for file requests; the New command makes a second window
    // even when the first one is still untouched.
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);
    QVERIFY(windows().at(1) != first);
    QVERIFY(!windows().at(1)->parent());
}

// The suffix picks the format: a name ending in .rvd becomes a document whose state holds just the
// source text, and any other name a plain UTF-8 file.
QString TestApplication::writeFile(const QString &name, const QString &text)
{
    const QString path = m_files.filePath(name);
    if (name.endsWith(QLatin1String(".rvd"))) {
        RVDocumentState state;
        state.insert(QStringLiteral("editor.source.text"), text);
        RVDocumentFile().write(path, state);
    } else {
        // The file object ends with this block, which closes the file, so the bytes are written
        // before the caller gets the path.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    return path;
}

void TestApplication::fileRequestLoadsIntoUntouchedSingleWindow()
{
    keepOneWindow();
    RVMainWindow *window = windows().first();
    QVERIFY(window->canBeReused());
    const QString path = writeFile(QStringLiteral("letter.rvd"), QStringLiteral("Dear Sir"));
    // The connected slots run within the emit, so the checks below need no wait.
    emit app()->fileOpenRequest(path);
    QCOMPARE(windows().size(), 1);
    QCOMPARE(editor(window)->filePath(), path);
    QCOMPARE(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
             QStringLiteral("Dear Sir"));
    // Loading a file is enough to end the reuse, even though nobody has typed anything.
    QVERIFY(!window->canBeReused());
}

void TestApplication::withTwoWindowsEveryRequestMakesNewWindow()
{
    keepOneWindow();
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);

    // Each file holds its own base name, so the loop can compare the text of the new window with
    // the path alone: one.rvd holds "one" and two.txt holds "two".
    const QStringList paths = { writeFile(QStringLiteral("one.rvd"), QStringLiteral("one")),
                                writeFile(QStringLiteral("two.txt"), QStringLiteral("two")) };
    for (const QString &path : paths) {
        const QList<RVMainWindow *> before = windows();
        emit app()->fileOpenRequest(path);
        QCOMPARE(windows().size(), before.size() + 1);
        RVMainWindow *window = windows().last();
        QVERIFY(!before.contains(window));
        QCOMPARE(window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
                 QFileInfo(path).baseName());
    }
    // Two windows were open, so one.rvd went into the third, at index 2. Only the .rvd file is
    // checked for its path here, not the text file.
    QCOMPARE(editor(windows().at(2))->filePath(), paths.at(0));
}

void TestApplication::pathAlreadyShownChangesNothing()
{
    keepOneWindow();
    const QString path = writeFile(QStringLiteral("shown.rvd"), QStringLiteral("shown"));
    emit app()->fileOpenRequest(path);
    // The last window is the right one either way: the kept window if it took the file, or a new
    // one made for it.
    RVMainWindow *window = windows().last();
    QCOMPARE(window->windowFilePath(), path);
    const int open = windows().size();

    app()->openDocument(path);
    QCOMPARE(windows().size(), open);
    QVERIFY(editor(window)->isModified() == false);
}

void TestApplication::failedOpenLeavesTheWindows_data()
{
    QTest::addColumn<bool>("byOpenCommand");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");

    // Every document that does not open, once through Open... and once as a
    // later start hands it over.
    for (bool byOpenCommand : { true, false }) {
        for (const auto &entry : BrokenDocument::all()) {
            const BrokenDocument &document = entry.second;
            // Leaves out the documents that do open and the files of other kinds; text files get
            // rows of their own below.
            if (document.outcome == BrokenDocument::Outcome::Opens
                || !document.fileName.endsWith(QLatin1String(".rvd")))
                continue;
            // The prefix keeps the two rows of one document apart. QtTest copies the name, so the
            // temporary byte array may go at the end of the loop body.
            const QByteArray row = (byOpenCommand ? "Open...: " : "forwarded: ") + entry.first;
            QTest::newRow(row.constData())
                << byOpenCommand << document.path() << document.expectedMessage(RVEdition::Current)
                << document.expectedHint(RVEdition::Current);
        }
    }
    QTest::newRow("forwarded: a missing document")
        << false << m_files.filePath(QStringLiteral("gone.rvd")) << "Failed to open file: \"gone.rvd\"."
        << "No such file or directory";
    QTest::newRow("forwarded: a missing text file")
        << false << m_files.filePath(QStringLiteral("gone.txt")) << "Could not read file \"gone.txt\"."
        << "No such file or directory";
    // Far larger than a pane shows, and sparse: refused before it is read.
    const qint64 huge = 1200000000;
    const QString hugeText = m_files.filePath(QStringLiteral("huge.txt"));
    QFile file(hugeText);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(huge));
    for (bool byOpenCommand : { true, false }) {
        QTest::newRow(byOpenCommand ? "Open...: a text file of 1.2 GB" : "forwarded: a text file of 1.2 GB")
            << byOpenCommand << hugeText << "Could not read file \"huge.txt\"."
            << RVFileError::tooLargeHint(huge, RVTextFile::MaximumSize);
    }
}

// The window holds a changed document, so an open needs a window of its
// own; one that fails shows why and makes none.
void TestApplication::failedOpenLeavesTheWindows()
{
    QFETCH(bool, byOpenCommand);
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(QString, hint);

    keepOneWindow();
    RVMainWindow *window = windows().first();
    RVTextEdit *source = window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    // Typing changes the document, so the window cannot take the file itself and the open has to
    // try for a new one.
    source->setFocus();
    QTest::keyClicks(source, QStringLiteral("changed"));
    QVERIFY(!window->canBeReused());
    // The rows share this window and its pane is not emptied between them, so the typed word piles
    // up: "changed", then twice that. The text is therefore read now instead of being compared
    // with a fixed string.
    const QString text = source->toPlainText();

    // Set up before the open, so that the box is recorded as soon as it comes.
    MessageBoxRecorder boxes;
    if (byOpenCommand) {
        RVFileDialog::setNextFileName(path);
        post(RVOpenActionId);
    } else {
        app()->openFiles({ path });
    }
    QTRY_COMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().text, message);
    QCOMPARE(boxes.boxes().first().hint, hint);
    // Compares the pointers and not just the count: the same window has to be there, and no other.
    QCOMPARE(windows(), QList<RVMainWindow *>({ window }));
    QCOMPARE(source->toPlainText(), text);
    RVFileDialog::reset();
    // keepOneWindow resets only the windows after the first, and this is the first. Left modified,
    // it would bring up the close question in commandWithoutWindowIsDropped, which closes it
    // without a reset.
    editor(window)->setModified(false);
}

void TestApplication::listOfMissingFilesShowsOneBox()
{
    keepOneWindow();
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);
    QStringList paths;
    for (int i = 0; i < 200; ++i)
        paths << m_files.filePath(QStringLiteral("missing-%1.rvd").arg(i));
    // Puts the one good file in the middle, with 100 missing files before it and 100 after, so the
    // test also shows that the opening goes on after failures.
    paths.insert(100, writeFile(QStringLiteral("there.txt"), QStringLiteral("there")));

    MessageBoxRecorder boxes;
    app()->openFiles(paths);
    // One box for the list, whatever its length.
    QStringList expected { QStringLiteral("200 files could not be opened.") };
    for (int i = 0; i < omq::QtSingleApplication::MaxListedFailures; ++i)
        expected << QStringLiteral("Failed to open file: \"missing-%1.rvd\". No such file or directory").arg(i);
    // 200 failures less the 190 counted here leave 10 listed lines, so this text holds only while
    // MaxListedFailures is 10.
    expected << QStringLiteral("... and 190 more.");
    QTRY_COMPARE(boxes.lines(), expected);
    // The one file that is there has the only new window.
    QCOMPARE(windows().size(), 3);
    QCOMPARE(windows().last()->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText(),
             QStringLiteral("there"));
}

void TestApplication::preferencesCommands_data()
{
    QTest::addColumn<int>("id");
    // The cast gives the row the int that its column is declared with; QtTest compares the types,
    // and an enumerator would not match.
    QTest::newRow("Font...") << int(RVFontActionId);
    QTest::newRow("Language Preferences...") << int(RVLanguagePreferencesActionId);
}

void TestApplication::preferencesCommands()
{
    QFETCH(int, id);
    keepOneWindow();
    bool shown = false;
    QWidget *parent = nullptr;
    whenModalShown([&](QWidget *dialog) {
        // The dialog lives on the stack of the command; look at it while it is up.
        shown = qobject_cast<RVPreferencesDialog *>(dialog) != nullptr;
        // Copied out while the dialog exists and compared after the command has returned, since a
        // check that fails inside the handler would leave only the handler and not the test.
        parent = dialog->parentWidget();
        dialog->close();
    });
    post(id);
    QTRY_VERIFY(shown);
    QCOMPARE(parent, static_cast<QWidget *>(windows().first()));
}

void TestApplication::settingsChangedOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("emitted");
    // QtTest turns a string literal into the QString that the column holds.
    QTest::newRow("OK") << "OK" << 1;
    QTest::newRow("Cancel") << "Cancel" << 0;
}

void TestApplication::settingsChangedOnlyWhenAccepted()
{
    QFETCH(QString, button);
    QFETCH(int, emitted);

    // Connected before the command, as the signal comes while post is still running.
    QSignalSpy changed(app(), SIGNAL(notifySettingsChanged()));
    bool clicked = false;
    whenModalShown([&](QWidget *dialog) {
        // Buttons are found by the text they show. The list is a copy and the dialog lives until
        // its command goes on, so the loop may finish after a click has closed the dialog.
        for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
            if (candidate->text() == button) {
                QTest::mouseClick(candidate, Qt::LeftButton);
                clicked = true;
            }
        }
        // Without a matching button the dialog is closed here, so the test fails on clicked
        // instead of hanging in post.
        if (!clicked)
            dialog->close();
    });
    post(RVLanguagePreferencesActionId);
    QTRY_VERIFY(clicked);
    QCOMPARE(changed.count(), emitted);
}

void TestApplication::windowMenuWithThreeWindows()
{
    keepOneWindow();
    post(RVNewActionId);
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 3);
    RVMainWindow *middle = windows().at(1);
    middle->activateWindow();
    QTRY_VERIFY(middle->isActiveWindow());

    QMenu menu;
    // Has to be gone after the call: the count of 8 is five standard entries and three windows,
    // with no room for an old one.
    menu.addAction(QStringLiteral("left over"));
    app()->createWindowMenuContent(&menu);
    // The framework's menu (its standard entries are its own test's), then
    // one entry per window of rilvane.
    const QList<QAction *> entries = menu.actions();
    QCOMPARE(entries.size(), 8);
    for (int i = 0; i < 3; ++i) {
        // The window entries follow the five standard ones, at 5, 6 and 7, and each carries its
        // window's index as data. Only the middle window is active, so only index 1 is checked.
        QAction *entry = entries.at(5 + i);
        QCOMPARE(entry->text(), windows().at(i)->windowTitle());
        QCOMPARE(entry->data(), QVariant(i));
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), i == 1);
    }

    // Choosing an entry brings that window forward.
    entries.at(7)->trigger();
    QTRY_VERIFY(windows().at(2)->isActiveWindow());
}

// An entry shows the window's title as it reads: an ampersand is no
// shortcut marker, and the modified marker "[*]" is not part of it.
void TestApplication::windowMenuShowsTitlesAsTheyRead()
{
    keepOneWindow();
    RVMainWindow *window = windows().first();
    const QString title = window->windowTitle();
    window->setWindowTitle(QStringLiteral("Smith & Sons.rvd[*]"));
    QMenu menu;
    app()->createWindowMenuContent(&menu);
    // The old title goes back before the comparison, so a failure does not leave the made-up one
    // on the window. The menu keeps the text it was given.
    window->setWindowTitle(title);
    // In an action's text a doubled ampersand stands for a plain one, where a single one would
    // mark a shortcut.
    QCOMPARE(menu.actions().last()->text(), QStringLiteral("Smith && Sons.rvd"));
}

void TestApplication::windowTitle_data()
{
    QTest::addColumn<QString>("fileTitle");
    QTest::addColumn<QString>("sessionName");
    QTest::addColumn<QString>("title");

    // An empty part takes its punctuation with it: no brackets without a session name and no dash
    // without a file title.
    QTest::newRow("bare") << ""
                          << ""
                          << "ombrel Rilvane 2016";
    QTest::newRow("file") << "Letter.rvd"
                          << ""
                          << "ombrel Rilvane 2016 - Letter.rvd";
    QTest::newRow("session and file") << "Letter.rvd"
                                      << "Work"
                                      << "ombrel Rilvane 2016 (Work) - Letter.rvd";
    QTest::newRow("session alone") << ""
                                   << "Work"
                                   << "ombrel Rilvane 2016 (Work)";
}

void TestApplication::windowTitle()
{
    QFETCH(QString, fileTitle);
    QFETCH(QString, sessionName);
    QFETCH(QString, title);

    RVMainWindow *window = windows().first();
    // The slot is looked up by name at run time, so a renamed slot shows up as a false result here
    // and not as a compile error. In the same thread the call is direct, and the title is set when
    // it returns.
    QVERIFY(QMetaObject::invokeMethod(window, "onUpdateWindowTitle", Q_ARG(QString, fileTitle),
                                      Q_ARG(QString, sessionName)));
    QCOMPARE(window->windowTitle(), title);
    QMetaObject::invokeMethod(window, "onUpdateWindowTitle", Q_ARG(QString, QString()), Q_ARG(QString, QString()));
}

void TestApplication::closeCommandStoresGeometry()
{
    keepOneWindow();
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);
    // Becomes null when the window is deleted, which is what the wait after the Close command
    // looks for; a plain pointer would dangle.
    QPointer<RVMainWindow> window = windows().at(1);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    window->setGeometry(320, 240, 640, 420);
    // The opposite of what the close should store, so that the false read back below can only have
    // been written by the close.
    omx::Settings::instance()->setValue(QStringLiteral("/mainwindow/geometry/maximized"), true);

    post(RVCloseActionId);
    QTRY_VERIFY(!window);
    QCOMPARE(windows().size(), 1);
    QVERIFY(!omx::Settings::instance()->mainWindowGeometry().isEmpty());
    QCOMPARE(omx::Settings::instance()->value(QStringLiteral("/mainwindow/geometry/maximized")), QVariant(false));

    // The next window comes back where the last one closed.
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);
    // The geometry set on the closed window, not the default one of the first window.
    QCOMPARE(windows().at(1)->geometry(), QRect(320, 240, 640, 420));
}

void TestApplication::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel keeps the window, its text and the stored geometry") << int(QMessageBox::Cancel) << false;
    QTest::newRow("Discard closes the window and stores its geometry") << int(QMessageBox::Discard) << true;
}

// The close question of a changed document: a refused close leaves the
// window as it was and writes nothing of it into the settings.
void TestApplication::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    keepOneWindow();
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 2);
    QPointer<RVMainWindow> window = windows().at(1);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    window->setGeometry(330, 250, 610, 410);
    RVTextEdit *source = window->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    QTest::keyClicks(source, QStringLiteral("unsaved words"));
    QVERIFY(editor(window)->isModified());
    // Asks for the close question, which this test is about. The setting stays on for the tests
    // after it.
    RVSettings::instance()->setConfirmOnQuit(true);
    omx::Settings *settings = omx::Settings::instance();
    // Emptied first, so that what is found afterwards was written by this close and not by an
    // earlier test.
    settings->setMainWindowGeometry(QByteArray());
    settings->settings()->remove(QStringLiteral("/mainwindow/geometry/maximized"));

    // Read before the close, because a discarded window takes its editor with it.
    const QString name = editor(window)->filePath();
    QString question;
    whenModalShown([&question, answer](QWidget *dialog) {
        QMessageBox *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        question = box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // close() blocks in the question until the handler clicks, then tells whether the close was
    // accepted: false after Cancel and true after Discard.
    QCOMPARE(window->close(), closes);
    QVERIFY(question.contains(name));
    if (closes) {
        QTRY_VERIFY(!window);
        QVERIFY(!settings->mainWindowGeometry().isEmpty());
        QVERIFY(settings->settings()->contains(QStringLiteral("/mainwindow/geometry/maximized")));
        return;
    }
    // Gives a put-off deletion time to happen. A QTRY check would prove nothing here, as the
    // window is still there at the first look.
    QTest::qWait(50);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(windows().size(), 2);
    QCOMPARE(source->toPlainText(), QStringLiteral("unsaved words"));
    QVERIFY(editor(window)->isModified());
    QVERIFY(settings->mainWindowGeometry().isEmpty());
    QVERIFY(!settings->settings()->contains(QStringLiteral("/mainwindow/geometry/maximized")));
    editor(window)->setModified(false);
}

void TestApplication::fullScreenCommandChangesNothing()
{
    keepOneWindow();
    RVMainWindow *window = windows().first();
    const QString title = window->windowTitle();
    // The command leaves the window as it is; the next test gets to full screen by calling
    // setFullScreen on the window instead.
    post(RVFullScreenActionId);
    QCOMPARE(windows().size(), 1);
    QVERIFY(!window->isFullScreen());
    QVERIFY(!window->isFullScreenMode());
    QCOMPARE(window->windowTitle(), title);
}

void TestApplication::fullScreenReports()
{
    keepOneWindow();
    RVMainWindow *window = windows().first();
    window->setFullScreen(true);
    // The window system confirms a change of state in its own time, so both directions are waited
    // for.
    QTRY_VERIFY(window->isFullScreenMode());
    window->setFullScreen(false);
    QTRY_VERIFY(!window->isFullScreenMode());
}

void TestApplication::bringToFrontRestoresMinimised()
{
    keepOneWindow();
    RVMainWindow *window = windows().first();
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->bringToFront();
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(window->isActiveWindow());
}

void TestApplication::commandWithoutWindowIsDropped()
{
    // No modified flag is reset here, so a test that changes the first window's document has to
    // clean up after itself, or the close question would stop this loop.
    for (RVMainWindow *window : windows())
        window->close();
    QTRY_VERIFY(windows().isEmpty());

    // A window command with no window to take it counts as handled all the same.
    for (int id : { RVCloseActionId, RVTranslateActionId }) {
        QAction action;
        action.setData(id);
        omx::MenuBarEvent event(omx::MenuBarEvent::ActionTriggered, &action);
        // Sent directly and not through post, since only sendEvent hands back whether the event
        // was handled. It returns after the delivery, so the action and the event may live on the
        // stack.
        QVERIFY(QCoreApplication::sendEvent(app(), &event));
    }

    // Without a main window the preferences have no parent.
    bool shown = false;
    // Starts as true, so that the check below cannot pass without the handler having looked at the
    // dialog.
    bool hasParent = true;
    whenModalShown([&](QWidget *dialog) {
        shown = qobject_cast<RVPreferencesDialog *>(dialog) != nullptr;
        hasParent = dialog->parentWidget() != nullptr;
        dialog->close();
    });
    post(RVLanguagePreferencesActionId);
    QTRY_VERIFY(shown);
    QVERIFY(!hasParent);

    // New has to work from no window at all, and it leaves one open for the tests that follow.
    post(RVNewActionId);
    QTRY_COMPARE(windows().size(), 1);
}

void TestApplication::gettingStartedTwiceRaisesSameDialog()
{
    post(RVGettingStartedActionId);
    QTRY_VERIFY(introduction() && introduction()->isVisible());
    RVIntroductionDialog *dialog = introduction();
    post(RVGettingStartedActionId);
    QTRY_VERIFY(dialog->isActiveWindow());
    // Counts hidden dialogs too, so a second one would be noticed even if it were not on the
    // screen.
    int dialogs = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        dialogs += qobject_cast<RVIntroductionDialog *>(widget) ? 1 : 0;
    QCOMPARE(dialogs, 1);
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!dialog->parentWidget());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Getting Started"));
    const QList<QWidget *> controls = { dialog->findChild<QTextBrowser *>("m_textBrowser"),
                                        dialog->findChild<QCheckBox *>("m_showAtStartupCheckbox"),
                                        dialog->findChild<QPushButton *>("m_closeButton") };
    for (QWidget *control : controls)
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    QVERIFY(dialog->findChild<QPushButton *>("m_closeButton")->isDefault());
}

void TestApplication::introductionCloseButtonStoresCheckBox()
{
    post(RVGettingStartedActionId);
    QTRY_VERIFY(introduction() && introduction()->isVisible());
    RVIntroductionDialog *dialog = introduction();
    QCheckBox *box = dialog->findChild<QCheckBox *>("m_showAtStartupCheckbox");
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>("m_closeButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Accepting the dialog with its button stores the state of the box; the next test shows that a
    // plain close does not.
    QVERIFY(!RVSettings::instance()->showIntroductionAtStart());

    // The box keeps its state between showings.
    post(RVGettingStartedActionId);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!box->isChecked());
    // Ticks the box again and stores it, as the next test starts from a ticked box and expects the
    // setting to be on.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>("m_closeButton"), Qt::LeftButton);
    QVERIFY(RVSettings::instance()->showIntroductionAtStart());
}

void TestApplication::introductionTitleBarCloseStoresNothing()
{
    post(RVGettingStartedActionId);
    QTRY_VERIFY(introduction() && introduction()->isVisible());
    RVIntroductionDialog *dialog = introduction();
    QCheckBox *box = dialog->findChild<QCheckBox *>("m_showAtStartupCheckbox");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    dialog->close();
    QVERIFY(!dialog->isVisible());
    QVERIFY(RVSettings::instance()->showIntroductionAtStart());
    // The dialog lives on with its box as it was left, so the tick is put back for the next
    // showing. The stored setting was not touched.
    QTest::mouseClick(box, Qt::LeftButton);
}

void TestApplication::classicIntroduction()
{
    // Built directly for the other edition, since the command gives the current one. It stays off
    // the top, and its button takes the focus without being the default.
    RVIntroductionDialog dialog(nullptr, RVEdition::Classic);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog.findChild<QCheckBox *>("m_showAtStartupCheckbox")->text(), QStringLiteral("&Show at startup"));
    QPushButton *close = dialog.findChild<QPushButton *>("m_closeButton");
    QVERIFY(!close->isDefault());
    QCOMPARE(close->focusPolicy(), Qt::StrongFocus);
    QVERIFY(dialog.findChild<QTextBrowser *>("m_textBrowser")->focusPolicy() != Qt::NoFocus);

    // A window that is not on the screen cannot become active, so the dialog is shown and exposed
    // before it is brought to the front.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.bringToFront();
    QTRY_VERIFY(dialog.isActiveWindow());
}

void TestApplication::introductionPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");

    QTest::newRow("english") << "en"
                             << "/RilvaneHelp/en/win/intro.html";
    QTest::newRow("german") << "de"
                            << "/RilvaneHelp/de/win/intro.html";
    // A region is dropped when there are pages for the language alone: de_CH is expected to read
    // the page for de.
    QTest::newRow("german with region") << "de_CH"
                                        << "/RilvaneHelp/de/win/intro.html";
    QTest::newRow("no page falls back to english") << "fr"
                                                   << "/RilvaneHelp/en/win/intro.html";
}

void TestApplication::introductionPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);

    omx::I18NSupport *support = omx::I18NSupport::instance();
    const QString before = support->systemLanguage();
    // The dialog picks its page while it is being constructed, so the language is changed only
    // around the constructor. It goes back before the first check, as a failing one would leave it
    // changed for the rest of the run.
    support->setSystemLanguage(language);
    RVIntroductionDialog dialog;
    support->setSystemLanguage(before);

    // The static path is expected to be the English page in every row, whatever language the
    // dialog was built with.
    QCOMPARE(RVIntroductionDialog::pagePath(),
             omx::FileUtils::applicationResourceFolder() + QStringLiteral("/RilvaneHelp/en/win/intro.html"));
    const QUrl source = dialog.findChild<QTextBrowser *>("m_textBrowser")->source();
    QCOMPARE(source, QUrl::fromLocalFile(omx::FileUtils::applicationResourceFolder() + page));
    // The address alone would also match a page that is not there, so the file has to exist and
    // give the browser some text.
    QVERIFY(QFile::exists(source.toLocalFile()));
    QVERIFY(!dialog.findChild<QTextBrowser *>("m_textBrowser")->toPlainText().isEmpty());
}

// The main function builds the application object before the test object, as the tests reach it
// through app(). The include below brings in the meta-object code, needed here because the class
// is declared in a source file and not in a header.
RV_APPLICATION_TEST_MAIN(TestApplication)
#include "TestApplication.moc"
