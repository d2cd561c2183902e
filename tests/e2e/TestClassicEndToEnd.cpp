/*
 * One executable plays two parts: without a probe argument it runs the tests, and with one it
 * becomes a session that a test has started as a child process. In the child, main() stores a
 * driver, the creation of the application object calls it, and the driver sets timers that act
 * once the event loop runs. The child's printed lines are its only result besides the exit code
 * and the files it saves. The tests compare those lines word for word and in order, so a changed
 * report() text needs the same change in the expected lists.
 */
#include "classic/RVActionManager.h"
#include "classic/RVApplication.h"
#include "classic/RVEditorView.h"
#include "classic/RVMainWindow.h"
#include "classic/RVTextEdit.h"
#include "common/RVFileDialog.h"
#include "common/RVProcessEntry.h"
#include "common/RVSettings.h"
#include "support/ProgramHome.h"
#include "support/TranslationApiServer.h"

#include "omx/web/GoogleTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

// rilvane-classic from start to end, each start a process of its own in a
// home of its own: a session that types, translates, saves and quits, then
// a start with that document; the real program started again while one runs;
// the question when a modified window closes.
//
// The sessions run the program's own body (runApplication) inside this
// executable, with a driver that works the windows as a user would and
// reports what it sees on standard output. The later starts are the real
// rilvane-classic.

namespace {

// main() compares these with whole arguments, so they take no "=value"; values travel in separate
// options that option() reads.
const char SessionProbe[] = "--classic-session";
const char ReopenProbe[] = "--classic-reopen";
const char RunningProbe[] = "--classic-running";
const char CloseProbe[] = "--classic-close";
const char InterfaceProbe[] = "--classic-interface";
const char QuitProbe[] = "--classic-quit";
const char RecentProbe[] = "--classic-recent";
const char SaveAsProbe[] = "--classic-save-as";

// The longest wait for a translation in the child, and for one line of the running instance in the
// test.
constexpr int StepTimeoutMs = 10000;
constexpr int PollMs = 50;

void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Standard output is a pipe here and would be buffered in blocks. The test waits for single
    // lines while the running instance lives on, so each line has to leave at once.
    std::fflush(stdout);
}

// Options are written "--name=value": the program takes every argument that
// does not start with '-' for a file to open.
QString option(const QString &name)
{
    // The name includes its dashes: for "--names" the argument "--names=morning|evening" gives
    // "morning|evening". The first match wins, and a missing option looks the same as an empty one
    // to a caller that tests isEmpty().
    const QString prefix = name + QLatin1Char('=');
    for (const QString &argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return QString();
}

// The driver of this start, run once the application object exists.
void (*s_driver)() = nullptr;

// Qt calls this while the application object is being constructed, so s_driver must be set before
// that. No window exists yet at this point, which is why the drivers only start timers here. In
// the test process s_driver stays null and nothing happens.
void startDriver()
{
    if (s_driver)
        s_driver();
}
Q_COREAPP_STARTUP_FUNCTION(startDriver)

QList<RVMainWindow *> windows()
{
    QList<RVMainWindow *> found;
    for (QMainWindow *window : omq::QtSingleApplication::instance()->mainWindows()) {
        if (RVMainWindow *classic = qobject_cast<RVMainWindow *>(window))
            found << classic;
    }
    return found;
}

// Finds the pane by object name at any depth. The result is null when no such child exists, and
// the callers use it unchecked, so a renamed pane has to be renamed here too.
RVTextEdit *pane(RVMainWindow *window, const char *name)
{
    return window->findChild<RVTextEdit *>(QLatin1String(name));
}

void selectLanguage(RVMainWindow *window, const char *popup, const QString &name)
{
    QComboBox *box = window->findChild<QComboBox *>(QLatin1String(popup));
    // The name must be the exact text of an entry: findText() gives -1 for an unknown one, and
    // that index clears the selection instead of failing.
    box->setCurrentIndex(box->findText(name));
}

void reportWindow(RVMainWindow *window)
{
    // Prints four lines in a fixed order, ending for example with "languages en de". A line break
    // inside a pane's text would reach the test as an extra line.
    RVEditorView *view = window->editorView();
    report(QStringLiteral("title %1").arg(window->windowTitle()));
    report(QStringLiteral("source %1").arg(pane(window, "sourceTextEdit")->toPlainText()));
    report(QStringLiteral("translation %1").arg(pane(window, "targetTextEdit")->toPlainText()));
    report(QStringLiteral("languages %1 %2").arg(view->sourceLanguage().isoCode(), view->targetLanguage().isoCode()));
}

// Runs the step once the first window stands, from the event loop.
void whenFirstWindowStands(const std::function<void()> &step)
{
    QTimer *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (windows().isEmpty() || !windows().first()->isVisible())
            return;
        // The timer is still emitting its signal here, so it may not be deleted directly. It is
        // given up before the step because a step can quit the program or wait in an event loop of
        // its own.
        timer->deleteLater();
        step();
    });
    timer->start(PollMs);
}

// Runs the step on the next visible widget of type T, from the event loop.
template<typename T> void whenShown(const std::function<void(T *)> &step)
{
    // Call this before the action that opens the widget. A modal dialog keeps its caller waiting
    // in a nested event loop, and only a timer that already runs can reach the dialog from there.
    // A widget of the type that is visible already is taken as well.
    QTimer *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            T *shown = qobject_cast<T *>(widget);
            if (!shown || !shown->isVisible())
                continue;
            timer->deleteLater();
            step(shown);
            return;
        }
    });
    timer->start(PollMs);
}

// Answers the next message box with the button and reports its question.
void answerNextMessageBox(QMessageBox::StandardButton answer)
{
    whenShown<QMessageBox>([answer](QMessageBox *box) {
        // Reported before the click, which lets the waiting code go on and print its own lines.
        // The box must offer the given button, since button() returns null for any other.
        report(QStringLiteral("asked %1").arg(box->text()));
        box->button(answer)->click();
    });
}

// Types the names into the real save dialog one after the other, as a user
// does: after a name that asks the replace question, the question is
// answered No (once the file --hold names exists, when given), and the next
// name goes into the dialog that comes back.
void typeIntoSaveDialog(QStringList names)
{
    // The lambda is mutable because takeFirst() shortens its own copy of the list. With
    // "morning|evening" the first dialog gets "morning" and hands "evening" on; the second dialog
    // gets "evening", finds the list empty and expects no question.
    whenShown<QFileDialog>([names](QFileDialog *dialog) mutable {
        report(QStringLiteral("dialog %1").arg(dialog->directory().absolutePath()));
        QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Typing then replaces whatever name the dialog suggests instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, names.takeFirst());
        if (!names.isEmpty()) {
            // Set up before the Return key below, because that key brings up the question and may
            // not come back until it is answered.
            whenShown<QMessageBox>([names](QMessageBox *box) {
                // The question can hold line breaks; as spaces they keep the report on one line.
                report(QStringLiteral("asked %1").arg(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
                // Another timer, so that the question can stay on screen while the file is
                // awaited. Without --hold the first tick answers it.
                QTimer *timer = new QTimer(qApp);
                QObject::connect(timer, &QTimer::timeout, [timer, box, names] {
                    const QString hold = option(QStringLiteral("--hold"));
                    if (!hold.isEmpty() && !QFile::exists(hold))
                        return;
                    timer->deleteLater();
                    box->button(QMessageBox::No)->click();
                    // Starts watching again only after No is clicked, with the names that are
                    // left. The dialog is reported anew, so its "dialog" line appears once for
                    // each name typed.
                    typeIntoSaveDialog(names);
                });
                timer->start(PollMs);
            });
        }
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Types a text, saves the document through the real dialog with the names
// given (--names, separated by '|') and quits.
void driveSaveAs()
{
    whenFirstWindowStands([] {
        RVMainWindow *window = windows().first();
        RVTextEdit *source = pane(window, "sourceTextEdit");
        source->setFocus();
        QTest::keyClicks(source, QStringLiteral("Good evening."));
        // The typing is arranged first and happens while the trigger below waits in the dialog.
        // The title is read after that, so it already shows the saved name.
        typeIntoSaveDialog(option(QStringLiteral("--names")).split(QLatin1Char('|')));
        window->actionManager()->action(RVActionManager::FileSaveAs)->trigger();
        report(QStringLiteral("title %1").arg(window->windowTitle()));
        window->actionManager()->action(RVActionManager::Exit)->trigger();
    });
}

// Types a text, translates it from English to German through the service
// given on the command line, saves the document and quits.
void driveSession()
{
    whenFirstWindowStands([] {
        RVMainWindow *window = windows().first();
        // The address has to be in the settings before the translate button is clicked, so that
        // the text goes to the test's own server.
        omx::Settings::instance()->setValue(QLatin1String(omx::GoogleTranslator::ServiceUrlKey),
                                            option(QStringLiteral("--service")));
        selectLanguage(window, "sourceLanguagePopup", QStringLiteral("English"));
        selectLanguage(window, "targetLanguagePopup", QStringLiteral("German"));
        RVTextEdit *source = pane(window, "sourceTextEdit");
        source->setFocus();
        QTest::keyClicks(source, QStringLiteral("Good morning. See you soon."));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("m_translateButton")), Qt::LeftButton);
        // Keeps handling events while it waits, so the reply can arrive. After 10000 ms it gives
        // up, "translated 0" is printed, and the session still runs to its end instead of hanging.
        const bool translated = QTest::qWaitFor(
            [window] { return !pane(window, "targetTextEdit")->toPlainText().isEmpty(); }, StepTimeoutMs);
        report(QStringLiteral("translated %1").arg(translated));
        // Names the file ahead of the save, so this driver types into no dialog; driveSaveAs()
        // covers that way.
        RVFileDialog::setNextFileName(option(QStringLiteral("--save")));
        window->actionManager()->action(RVActionManager::FileSaveAs)->trigger();
        reportWindow(window);
        window->actionManager()->action(RVActionManager::Exit)->trigger();
    });
}

void driveReopen()
{
    whenFirstWindowStands([] {
        // The count shows whether the document came up alone or beside an additional empty window.
        report(QStringLiteral("windows %1").arg(windows().size()));
        reportWindow(windows().first());
        windows().first()->actionManager()->action(RVActionManager::Exit)->trigger();
    });
}

// Stays until a file named by --end exists; reports and closes every
// message box that shows meanwhile.
void driveRunning()
{
    whenFirstWindowStands([] {
        // The test starts no other program before it has read this line.
        report(QStringLiteral("ready"));
        QTimer *boxes = new QTimer(qApp);
        QObject::connect(boxes, &QTimer::timeout, [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                QMessageBox *box = qobject_cast<QMessageBox *>(widget);
                // A box can still be visible at a later tick, or while its click is being handled.
                // The property marks it as done, so each box gives one "asked" line.
                if (box && box->isVisible() && !box->property("answered").toBool()) {
                    box->setProperty("answered", true);
                    report(QStringLiteral("asked %1").arg(box->text()));
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        boxes->start(PollMs);
        QTimer *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (!QFile::exists(option(QStringLiteral("--end"))))
                return;
            // Switched off so that closing the windows at the end brings up no question that would
            // keep the process alive.
            RVSettings::instance()->setConfirmOnQuit(false);
            QApplication::closeAllWindows();
        });
        timer->start(PollMs);
    });
}

// Closes a modified window: Cancel keeps it, Discard lets it go.
void driveClose()
{
    whenFirstWindowStands([] {
        RVMainWindow *window = windows().first();
        RVSettings::instance()->setConfirmOnQuit(true);
        RVTextEdit *source = pane(window, "sourceTextEdit");
        source->setFocus();
        QTest::keyClicks(source, QStringLiteral("Unsaved words"));
        // Arranged before close(), which does not return until the question is answered. Each of
        // the two calls to close() needs its own answer, since a watcher serves one box only.
        answerNextMessageBox(QMessageBox::Cancel);
        report(QStringLiteral("closed %1").arg(window->close()));
        // The source pane may be read here only because Cancel kept the window. After Discard
        // below nothing touches the window any more, and closing the last one ends the loop
        // without the Exit action.
        report(QStringLiteral("open %1 %2").arg(windows().size()).arg(source->toPlainText()));
        answerNextMessageBox(QMessageBox::Discard);
        report(QStringLiteral("closed %1").arg(window->close()));
    });
}

// Reports the texts a user reads first, then quits.
void driveInterface()
{
    whenFirstWindowStands([] {
        RVMainWindow *window = windows().first();
        QStringList menus;
        for (QAction *menu : window->menuBar()->actions())
            menus << menu->text();
        // The texts keep their mnemonic marks, so the expected lines contain "&File" and not
        // "File".
        report(QStringLiteral("menus %1").arg(menus.join(QLatin1Char(' '))));
        report(QStringLiteral("title %1").arg(window->windowTitle()));
        report(QStringLiteral("new %1").arg(window->actionManager()->action(RVActionManager::FileNew)->toolTip()));
        window->actionManager()->action(RVActionManager::Exit)->trigger();
    });
}

// Saves the document and ends the loop with the window still open.
void driveQuit()
{
    whenFirstWindowStands([] {
        RVMainWindow *window = windows().first();
        RVTextEdit *source = pane(window, "sourceTextEdit");
        source->setFocus();
        QTest::keyClicks(source, QStringLiteral("Kept"));
        RVFileDialog::setNextFileName(option(QStringLiteral("--save")));
        window->actionManager()->action(RVActionManager::FileSaveAs)->trigger();
        QCoreApplication::quit();
    });
}

void driveRecent()
{
    whenFirstWindowStands([] {
        // value(0) gives an empty text for an empty list, so a lost entry shows as a bare "recent
        // " and fails the comparison rather than stopping the process.
        report(QStringLiteral("recent %1").arg(RVSettings::instance()->recentFiles().value(0)));
        windows().first()->actionManager()->action(RVActionManager::Exit)->trigger();
    });
}

// The running instance notes every list a later start hands it.
class RunningInstance : public RVApplication
{
public:
    using RVApplication::RVApplication;

protected:
    // Wraps the program's own handling in reports. A box that comes up during the base call is
    // answered by the timer of driveRunning(), so its "asked" line falls between "forwarded" and
    // "windows", the order in which the test reads them.
    void handleOtherInstanceMessage(const QStringList &arguments) override
    {
        report(QStringLiteral("forwarded %1").arg(arguments.join(QLatin1Char('|'))));
        const int before = windows().size();
        RVApplication::handleOtherInstanceMessage(arguments);
        const QList<RVMainWindow *> open = windows();
        report(QStringLiteral("windows %1").arg(open.size()));
        // Windows from the old count onwards are the new ones. With one window before and two
        // after, only index 1 is printed; when nothing opened, the loop does not run.
        for (int i = before; i < open.size(); ++i)
            report(QStringLiteral("window %1").arg(pane(open.at(i), "sourceTextEdit")->toPlainText()));
    }
};

// Stands in for runApplication() because the application object must be a RunningInstance. If
// another instance already answers, this one cannot take its part and ends with code 2, so the
// test never sees "ready".
int runRunningInstance(int argc, char **argv)
{
    RunningInstance application(argc, argv);
    if (application.isRunning())
        return 2;
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

} // namespace

class TestClassicEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentComesBackWithTextsAndLanguages();
    void laterStartsForwardToRunningInstance();
    void closingModifiedWindowAsks();
    void windowOpenAtTheEndStillRecordsItsFile();
    void firstSaveGoesToTheDocuments_data();
    void firstSaveGoesToTheDocuments();
    void typedNameOfAnExistingDocumentAsks();
    void interfaceSpeaksTheUsersLanguage_data();
    void interfaceSpeaksTheUsersLanguage();

private:
    QString classicProgram() const;
    QStringList run(const ProgramHome &home, const QStringList &arguments, int *exitCode,
                    const QProcessEnvironment &environment = QProcessEnvironment());
    // Holds the homes and documents of the tests and is removed with the test object. The names
    // inside must differ between tests, or one test would find the settings and files of another.
    QTemporaryDir m_folder;
};

void TestClassicEndToEnd::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The program is expected beside this executable. When a check fails here, Qt Test skips all
    // the test functions, which is clearer than a later start that fails.
    QVERIFY(QFile::exists(classicProgram()));
}

QString TestClassicEndToEnd::classicProgram() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/rilvane-classic");
}

// Starts this same executable, waits up to 60000 ms and returns its output as lines without the
// empty ones. Errors are shown only for a non-zero exit code. The code goes to the caller, who has
// to check it; exitCode may not be null.
QStringList TestClassicEndToEnd::run(const ProgramHome &home, const QStringList &arguments, int *exitCode,
                                     const QProcessEnvironment &environment)
{
    QProcess process;
    home.start(process, QCoreApplication::applicationFilePath(), arguments, environment);
    *exitCode = ProgramHome::waitForExit(process, 60000);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (*exitCode != 0)
        qWarning().noquote() << errors;
    // Decodes with the local 8-bit encoding because report() encodes with it through qPrintable().
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestClassicEndToEnd::documentComesBackWithTextsAndLanguages()
{
    TranslationApiServer service;
    QVERIFY(service.start());
    ProgramHome home(m_folder.filePath(QStringLiteral("session")));
    const QString document = m_folder.filePath(QStringLiteral("morning.rvd"));

    int exitCode = -1;
    const QStringList session =
        run(home, { QLatin1String(SessionProbe), "--service=" + service.baseUrl().toString(), "--save=" + document },
            &exitCode);
    QCOMPARE(exitCode, 0);
    const QString translation = TranslationApiServer::translationOf(QStringLiteral("Good morning. See you soon."));
    QCOMPARE(session,
             QStringList({ "translated 1", "title morning.rvd", "source Good morning. See you soon.",
                           "translation " + translation, "languages en de" }));
    // The service saw one text holding both sentences: they were neither sent apart nor sent
    // twice.
    QCOMPARE(service.texts(), QStringList({ "Good morning. See you soon." }));
    QVERIFY(QFile::exists(document));

    // A second process in the same home. The document's path is a plain argument, so the program
    // opens it; apart from the first line the output must equal that of the session that saved it.
    const QStringList reopened = run(home, { QLatin1String(ReopenProbe), document }, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(reopened,
             QStringList({ "windows 1", "title morning.rvd", "source Good morning. See you soon.",
                           "translation " + translation, "languages en de" }));
}

void TestClassicEndToEnd::laterStartsForwardToRunningInstance()
{
    ProgramHome home(m_folder.filePath(QStringLiteral("running")));
    const QString end = m_folder.filePath(QStringLiteral("end"));
    QDir texts(m_folder.filePath(QStringLiteral("texts")));
    QVERIFY(texts.mkpath(QStringLiteral(".")));
    // Each file contains its own name, so the text of a new window tells which file it came from.
    for (const char *name : { "notes.txt", "notes.TXT", "notes.doc" }) {
        QFile file(texts.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Text of ");
        file.write(name);
    }
    {
        // The magic and a version this program does not know.
        QFile file(texts.filePath(QStringLiteral("newer.rvd")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("4f47525600000bb8"));
    }
    {
        // Far larger than a pane shows, and sparse: refused before it is read.
        QFile file(texts.filePath(QStringLiteral("huge.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(1200000000));
    }

    QProcess running;
    home.start(running, QCoreApplication::applicationFilePath(), { QLatin1String(RunningProbe), "--end=" + end });
    // A program started before this line could find no running instance and would then stay open
    // itself instead of handing on its list.
    QCOMPARE(ProgramHome::readLine(running, StepTimeoutMs), QStringLiteral("ready"));

    // A file that cannot be opened makes no window; the files of one start
    // that cannot be opened share one box.
    QStringList missing;
    for (int i = 0; i < 40; ++i)
        missing << QStringLiteral("missing-%1.txt").arg(i);
    // A null "opened" means no "window" line is expected, and a null "asked" means no box. The row
    // that opens a window has to stay first: it raises the count from 1 to 2, and the loop expects
    // "windows 2" after every row.
    const struct {
        QStringList names;
        const char *opened;
        const char *asked;
    } starts[] = {
        { { "notes.txt" }, "Text of notes.txt", nullptr },
        { { "notes.TXT" }, nullptr, nullptr },
        { { "notes.doc" }, nullptr, nullptr },
        { { "newer.rvd" }, nullptr, "Sorry, cannot open file \"newer.rvd\"." },
        { { "huge.txt" }, nullptr, "Sorry, cannot read file \"huge.txt\"." },
        { missing, nullptr, "40 files could not be opened." },
    };
    for (const auto &start : starts) {
        QProcess later;
        // The names are given relative to this folder. The running instance works in another one,
        // so "notes.txt" must reach it as a full path.
        later.setWorkingDirectory(texts.path());
        home.start(later, classicProgram(), start.names);
        QCOMPARE(ProgramHome::waitForExit(later, 30000), 0);
        // The list arrives as it was given, the file paths made absolute for
        // the running instance's own working directory.
        QStringList forwarded { classicProgram() };
        for (const QString &name : start.names)
            forwarded << texts.filePath(name);
        QCOMPARE(ProgramHome::readLine(running, StepTimeoutMs), QStringLiteral("forwarded ") + forwarded.join('|'));
        if (start.asked)
            QCOMPARE(ProgramHome::readLine(running, StepTimeoutMs), QStringLiteral("asked %1").arg(start.asked));
        QCOMPARE(ProgramHome::readLine(running, StepTimeoutMs), QStringLiteral("windows 2"));
        if (start.opened)
            QCOMPARE(ProgramHome::readLine(running, StepTimeoutMs), QStringLiteral("window %1").arg(start.opened));
    }
    // The temporary object creates an empty file and closes it at once. Its existence alone is the
    // signal that driveRunning() waits for.
    QFile(end).open(QIODevice::WriteOnly);
    QCOMPARE(ProgramHome::waitForExit(running, 30000), 0);
    // All expected lines have been read by now, so anything left over is a box or window that no
    // row allows for.
    QVERIFY(running.readAllStandardOutput().trimmed().isEmpty());
}

void TestClassicEndToEnd::closingModifiedWindowAsks()
{
    ProgramHome home(m_folder.filePath(QStringLiteral("close")));
    int exitCode = -1;
    const QStringList lines = run(home, { QLatin1String(CloseProbe) }, &exitCode);
    QCOMPARE(exitCode, 0);
    const QString question = QStringLiteral("asked Do you want to save the changes you made in the document "
                                            "\"untitled\"?");
    // The first close is refused and gives "closed 0" with the one window and its text intact. The
    // question must then come a second time, since the text is still unsaved, before the window
    // closes with "closed 1".
    QCOMPARE(lines, QStringList({ question, "closed 0", "open 1 Unsaved words", question, "closed 1" }));
}

void TestClassicEndToEnd::windowOpenAtTheEndStillRecordsItsFile()
{
    ProgramHome home(m_folder.filePath(QStringLiteral("quit")));
    const QString document = m_folder.filePath(QStringLiteral("kept.rvd"));
    int exitCode = -1;
    run(home, { QLatin1String(QuitProbe), "--save=" + document }, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(QFile::exists(document));
    // The same home again, in a new process: the name can only come from settings that the first
    // process had stored before it ended.
    QCOMPARE(run(home, { QLatin1String(RecentProbe) }, &exitCode), QStringList({ "recent " + document }));
    QCOMPARE(exitCode, 0);
}

void TestClassicEndToEnd::firstSaveGoesToTheDocuments_data()
{
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("a fresh profile saves in the documents folder") << true;
    QTest::newRow("without a documents folder, in home") << false;
}

void TestClassicEndToEnd::firstSaveGoesToTheDocuments()
{
    QFETCH(bool, documentsExist);
    // The flag becomes part of the name, "fresh-1" or "fresh-0", so the folder made for one row
    // cannot be found by the other.
    ProgramHome home(m_folder.filePath(QStringLiteral("fresh-%1").arg(documentsExist)));
    const QString user = home.root() + QStringLiteral("/user");
    const QString folder = documentsExist ? user + QStringLiteral("/Documents") : user;
    // Also creates the user folder itself, which is all that exists in the row without documents.
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), user);
    int exitCode = -1;
    const QStringList lines = run(home, { QLatin1String(SaveAsProbe), "--names=mynote" }, &exitCode, environment);
    QCOMPARE(exitCode, 0);
    QCOMPARE(lines, QStringList({ "dialog " + folder, "title mynote.rvd" }));
    QVERIFY(QFile::exists(folder + QStringLiteral("/mynote.rvd")));
}

void TestClassicEndToEnd::typedNameOfAnExistingDocumentAsks()
{
    ProgramHome home(m_folder.filePath(QStringLiteral("replace")));
    const QString documents = home.root() + QStringLiteral("/user/Documents");
    QVERIFY(QDir().mkpath(documents));
    const QString morning = documents + QStringLiteral("/morning.rvd");
    QFile file(morning);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Not a real document, and it need not be: the bytes serve only to show later that the file
    // was not written over.
    file.write("the morning's document");
    // Closed so that the text is on disk before the child looks at it, and so that the same object
    // can be opened again for reading.
    file.close();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.root() + QStringLiteral("/user"));
    int exitCode = -1;
    // "morning" is typed without a suffix, yet the question must name morning.rvd: the suffix has
    // to be added before the program looks for an existing file.
    const QStringList lines =
        run(home, { QLatin1String(SaveAsProbe), "--names=morning|evening" }, &exitCode, environment);
    QCOMPARE(exitCode, 0);
    // No brings the dialog back, and the document is saved under the next name.
    QCOMPARE(lines,
             QStringList({ "dialog " + documents, "asked morning.rvd already exists. Do you want to replace it?",
                           "dialog " + documents, "title evening.rvd" }));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the morning's document"));
    QVERIFY(QFile::exists(documents + QStringLiteral("/evening.rvd")));
}

void TestClassicEndToEnd::interfaceSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // In the order driveInterface() prints them: menus, title, tool tip of the New action.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a German locale gives the German interface")
        << "de_DE.UTF-8"
        << QStringList { "menus &Datei &Bearbeiten &Text &Sprachen Fenster &Hilfe", "title unbenannt",
                         "new Ein neues Dokument anlegen" };
    QTest::newRow("the C locale gives English") << "C.UTF-8"
                                                << QStringList { "menus &File &Edit &Text &Languages Window &Help",
                                                                 "title untitled", "new Create a new document" };
}

void TestClassicEndToEnd::interfaceSpeaksTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    ProgramHome home(m_folder.filePath(QStringLiteral("interface-") + locale));
    QProcessEnvironment environment;
    // LC_ALL overrides the other locale variables, so the language of the machine that runs the
    // tests has no influence.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    int exitCode = -1;
    QCOMPARE(run(home, { QLatin1String(InterfaceProbe) }, &exitCode, environment), lines);
    QCOMPARE(exitCode, 0);
}

int main(int argc, char **argv)
{
    // A start of the program with one of the drivers, or the test itself.
    static const struct {
        const char *option;
        void (*driver)();
        int (*body)(int argc, char **argv);
    } probes[] = {
        { SessionProbe, driveSession, runApplication }, { ReopenProbe, driveReopen, runApplication },
        { CloseProbe, driveClose, runApplication },     { InterfaceProbe, driveInterface, runApplication },
        { QuitProbe, driveQuit, runApplication },       { RecentProbe, driveRecent, runApplication },
        { SaveAsProbe, driveSaveAs, runApplication },   { RunningProbe, driveRunning, runRunningInstance },
    };
    // Reads argv directly because no application object exists yet. "--classic-close" for example
    // selects driveClose() with the program's own body, while only "--classic-running" needs the
    // body with the reporting subclass.
    for (int i = 1; i < argc; ++i) {
        for (const auto &probe : probes) {
            if (qstrcmp(argv[i], probe.option) == 0) {
                // Must come before the body runs, since the body creates the application object
                // and that calls the driver.
                s_driver = probe.driver;
                return runGuarded(argc, argv, probe.body);
            }
        }
    }
    QApplication application(argc, argv);
    TestClassicEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestClassicEndToEnd.moc"
