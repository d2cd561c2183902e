/*
 * Checks whole program starts by launching child processes and comparing their printed lines and
 * exit codes. The same executable plays both sides: main looks for a probe switch and, if it finds
 * one, runs a scripted start instead of the QtTest suite. Otherwise it creates a FirstInstance,
 * which several tests need as the running instance that later processes meet. Timers in the probes
 * report, answer boxes and quit, since nobody sits in front of them. runProbe gives a child a home
 * of its own, while children started directly inherit this process's environment and so find its
 * instance.
 */
#include "app/RVApplication.h"
#include "app/RVMainWindow.h"
#include "common/RVDocumentFile.h"
#include "common/RVIntroductionDialog.h"
#include "common/RVProcessEntry.h"
#include "common/RVSettings.h"
#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"
#include "support/ApplicationTestMain.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omq/QtAppDelegate.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// Whole starts of the program, each in a process of its own: Getting Started
// at start, command-line documents, a second instance forwarding to the first
// one (the real rilvane against this process), and the catch-all box.

namespace {

// main compares whole arguments with these strings, so a switch may stand at any position and
// other arguments can travel with it. The tests pass the same constants to the child, which keeps
// both sides in step.
const char StartupProbe[] = "--startup-probe";
const char ThrowProbe[] = "--throw-probe";
const char ThrowInLoopProbe[] = "--throw-in-loop-probe";
const char SecondInstanceProbe[] = "--second-instance-probe";
const char ForwardProbe[] = "--forward-probe";

// One call makes one line, the unit that the tests compare. A text that itself holds a line break
// would arrive as several lines.
void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Standard output is a pipe when QProcess starts the probe, and a pipe is buffered in blocks.
    // Flushing here keeps the lines reported so far even if the process is killed later.
    std::fflush(stdout);
}

// A start as runApplication makes it, reporting what the user would see.
// Options: --first-run=0|1 and --show-intro=0|1 are stored before the start.
int runStartupProbe(int argc, char **argv)
{
    RVApplication application(argc, argv);
    RVSettings *settings = RVSettings::instance();
    // The window's engine looks for the page where nothing listens.
    settings->setValue(GoogleTranslatorViewQt::ServiceUrlKey, QStringLiteral("http://127.0.0.1:9"));
    // A setting without an option keeps what the home folder already holds. That is how a second
    // start in the same home carries on from the first one.
    for (const QString &argument : QCoreApplication::arguments()) {
        // Only the last character decides: "--first-run=1" stores true, and "--first-run=0" or any
        // other ending stores false.
        if (argument.startsWith(QLatin1String("--first-run=")))
            settings->setIsFirstRun(argument.endsWith(QLatin1Char('1')));
        else if (argument.startsWith(QLatin1String("--show-intro=")))
            settings->setShowIntroductionAtStart(argument.endsWith(QLatin1Char('1')));
    }
    // Set up before exec, but it runs from the event loop 600 ms later, when the windows and the
    // introduction have had time to appear. Capturing by reference works because exec returns
    // before these locals go out of scope.
    QTimer::singleShot(600, &application, [&] {
        const QList<QMainWindow *> windows = application.mainWindows();
        report(QStringLiteral("windows %1").arg(windows.size()));
        for (int index = 0; index < windows.size(); ++index) {
            report(QStringLiteral("document %1 %2")
                       .arg(index)
                       .arg(windows.at(index)->findChild<RVEditorView *>()->filePath()));
            report(
                QStringLiteral("source %1 %2")
                    .arg(index)
                    .arg(windows.at(index)->findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"))->toPlainText()));
        }
        // The order of the list is kept, so a test can check it.
        // commandLineDocumentsOpenInFirstWindow expects the document opened last to come first.
        report(QStringLiteral("recent %1").arg(settings->recentFiles().join(QLatin1Char(','))));
        bool introduction = false;
        // topLevelWidgets also returns hidden widgets, so visibility is checked as well. A dialog
        // that exists but is not shown counts as 0.
        for (QWidget *widget : QApplication::topLevelWidgets())
            introduction |= qobject_cast<RVIntroductionDialog *>(widget) && widget->isVisible();
        report(QStringLiteral("introduction %1").arg(introduction));
        report(QStringLiteral("isFirstRun %1").arg(settings->isFirstRun()));
        report(QStringLiteral("showIntroductionAtStart %1").arg(settings->showIntroductionAtStart()));
        // Ends exec with code 0, the result the tests expect from this probe.
        application.quit();
    });
    // Code 2 means that the probe met another instance. With a home of its own it should be the
    // first one, so the tests that expect 0 fail instead of judging a forwarded start.
    if (application.isRunning())
        return 2;
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

// A later instance as far as its application object goes: what it started.
int runSecondInstanceProbe(int argc, char **argv)
{
    // No event loop runs in this probe. The three values are read straight after construction, and
    // onlyFirstInstanceStartsServices compares the lines exactly, including their order.
    RVApplication application(argc, argv);
    report(QStringLiteral("running %1").arg(application.isRunning()));
    report(QStringLiteral("services %1").arg(application.servicesStarted()));
    report(QStringLiteral("delegate %1").arg(application.appDelegate()->value()));
    return 0;
}

// A later start as runApplication makes it, whose box (when there is one)
// is reported and answered.
int runForwardProbe(int argc, char **argv)
{
    RVApplication application(argc, argv);
    // The reverse of the check in runStartupProbe: this probe needs a running instance, and code 2
    // says that there was none. It stays distinct from the 1 that a failed forward returns.
    if (!application.isRunning())
        return 2;
    // The timer has to be running before forwardToRunningInstance is called, because that call
    // blocks this function. It can fire only while an event loop turns inside the call, as a modal
    // box makes it do.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            QMessageBox *box = qobject_cast<QMessageBox *>(widget);
            // An answered box may live on as a hidden widget. Skipping hidden ones keeps it from
            // being reported again at the next timeout.
            if (!box || !box->isVisible())
                continue;
            report(QStringLiteral("box %1: %2").arg(box->windowTitle(), box->text()));
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(100);
    QStringList arguments = QCoreApplication::arguments();
    // The real program ends its list the same way, as secondInstanceForwards checks, so this probe
    // sends what a normal later start would send.
    arguments.append(QStringLiteral("-bringToFront"));
    return forwardToRunningInstance(&application, arguments);
}

// Set by main for the two throwing probes, before any application object exists. It stays false in
// the other runs, whose message boxes are then left alone.
bool s_answerCatchAllBox = false;

// Reports the catch-all box and answers it, so the probe never waits on it.
void answerCatchAllBox()
{
    if (!s_answerCatchAllBox)
        return;
    // The shot waits for an event loop, and the box's own loop will do. The 300 ms give the box
    // time to appear; the visibility check passes over one that has not.
    QTimer::singleShot(300, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            QMessageBox *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            report(QStringLiteral("title %1").arg(box->windowTitle()));
            report(QStringLiteral("text %1").arg(box->text()));
            report(QStringLiteral("icon %1").arg(box->icon() == QMessageBox::Critical));
            // The buttons are printed as their combined flag value, so an extra button next to Ok
            // would change the number and fail catchAllBox.
            report(QStringLiteral("buttons %1").arg(int(box->standardButtons())));
            box->button(QMessageBox::Ok)->click();
        }
    });
}
// Qt calls a registered function while an application object is constructed, and again for a later
// object in the same process. A box shown after throwWhileStarting has lost its application can
// therefore still be answered under a new one.
Q_COREAPP_STARTUP_FUNCTION(answerCatchAllBox)

int throwWhileStarting(int argc, char **argv)
{
    // The throw unwinds this function, so the application is destroyed before a handler further up
    // runs. throwWhileBuildingFirstWindow fails with its event loop already started instead.
    RVApplication application(argc, argv);
    throw std::runtime_error("no application");
}

// Fails where the event loop asks for the first window.
class BrokenFactory : public RVApplication
{
public:
    using RVApplication::RVApplication;

protected:
    QMainWindow *createMainWindow() override { throw std::runtime_error("no first window"); }
};

// Follows runStartupProbe, but no timer quits the loop. The run ends through the exception that
// createMainWindow throws.
int throwWhileBuildingFirstWindow(int argc, char **argv)
{
    BrokenFactory application(argc, argv);
    if (application.isRunning())
        return 2;
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

}

// The running instance: it notes every list a later instance hands it.
class FirstInstance : public RVApplication
{
public:
    using RVApplication::RVApplication;
    // One entry for each list received, in order of arrival. secondInstanceForwards clears it for
    // each row and then waits until it holds exactly one.
    QList<QStringList> messages;

protected:
    void handleOtherInstanceMessage(const QStringList &arguments) override
    {
        // The list is noted first and then goes to the base class, so the normal handling still
        // takes place. secondInstanceForwards also counts the fileOpenRequest signals that follow
        // from it.
        messages.append(arguments);
        RVApplication::handleOtherInstanceMessage(arguments);
    }
};

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void gettingStartedAtStart_data();
    void gettingStartedAtStart();
    void commandLineDocumentsOpenInFirstWindow();
    void endDeletesSpellCheckManager();
    void secondInstanceForwards_data();
    void secondInstanceForwards();
    void onlyFirstInstanceStartsServices();
    void catchAllBox_data();
    void catchAllBox();
    void hungFirstInstanceFromADesktop();
    void hungFirstInstanceFromATerminal();

private:
    // Runs a probe of this program in a home of its own; its lines of output.
    static QStringList runProbe(const QString &home, const QStringList &arguments, int *exitCode);
};

// Returns the non-empty output lines of a child that keeps its XDG folders below home. Reusing a
// home lets a later probe see what an earlier one stored. exitCode receives the child's own code,
// or -1000 after a crash or kill, a value that no normal exit can give.
QStringList TestStartup::runProbe(const QString &home, const QStringList &arguments, int *exitCode)
{
    QProcess probe;
    // The rest of the environment is passed on, since the child still needs things such as the
    // display. Only the four XDG folders are redirected, away from the user's own files.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    // The runtime folder has to belong to its user alone, and Qt checks its permissions before
    // using it.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), arguments);
    // A child that hangs is killed after 30 seconds. The second wait collects it, so that
    // exitStatus reports the kill and the caller gets -1000.
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
    }
    *exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1000;
    // report ends each line with a line break, which would leave an empty last entry. Dropping
    // empty parts lets tests compare the whole list.
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestStartup::gettingStartedAtStart_data()
{
    // settings goes to the first start only, and the number of entries in starts is the number of
    // starts made. Empty settings test the defaults of a fresh home.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("starts");

    // One line per start in the same home: whether Getting Started opened,
    // then the two flags after the start.
    QTest::newRow("first run, then every start while it stays on") << QStringList()
                                                                   << (QStringList() << "1 0 1"
                                                                                     << "1 0 1"
                                                                                     << "1 0 1");
    QTest::newRow("off after the first run") << (QStringList() << "--first-run=0"
                                                               << "--show-intro=0")
                                             << (QStringList() << "0 0 0");
    // The first start opens Getting Started because of the first-run flag and clears that flag,
    // giving "1 0 0". The second start finds both flags off and opens nothing, giving "0 0 0".
    QTest::newRow("first run opens it even when switched off") << (QStringList() << "--first-run=1"
                                                                                 << "--show-intro=0")
                                                               << (QStringList() << "1 0 0"
                                                                                 << "0 0 0");
    QTest::newRow("switched on after the first run") << (QStringList() << "--first-run=0"
                                                                       << "--show-intro=1")
                                                     << (QStringList() << "1 0 1");
}

void TestStartup::gettingStartedAtStart()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, starts);

    // All starts of one row share this home, so stored flags carry over between them. The next row
    // gets a new one and begins clean.
    QTemporaryDir home;
    for (int i = 0; i < starts.size(); ++i) {
        QStringList arguments = QStringList() << QLatin1String(StartupProbe);
        // Passing the options again would overwrite the flags that the previous start stored,
        // which are what the later starts are meant to show.
        if (i == 0)
            arguments << settings;
        int exitCode = 0;
        const QStringList lines = runProbe(home.path(), arguments, &exitCode);
        QCOMPARE(exitCode, 0);
        // "1 0 1" splits into the values for introduction, isFirstRun and showIntroductionAtStart,
        // in that order.
        const QStringList expected = starts.at(i).split(QLatin1Char(' '));
        QVERIFY2(lines.contains(QStringLiteral("windows 1")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines.contains(QStringLiteral("introduction ") + expected.at(0)));
        QVERIFY(lines.contains(QStringLiteral("isFirstRun ") + expected.at(1)));
        QVERIFY(lines.contains(QStringLiteral("showIntroductionAtStart ") + expected.at(2)));
    }
}

void TestStartup::commandLineDocumentsOpenInFirstWindow()
{
    QTemporaryDir home;
    // The order is deliberately not alphabetical. Sorted by name, a.txt would come first and c.rvd
    // last, and the source pane would end with C instead of A.
    const QStringList paths = { home.filePath("b.rvd"), home.filePath("c.rvd"), home.filePath("a.txt") };
    for (const QString &path : paths) {
        // Each file holds its own base name in capitals, B, C and A, so the reported source text
        // tells which file was loaded last.
        const QString text = QFileInfo(path).baseName().toUpper();
        if (path.endsWith(QLatin1String(".rvd"))) {
            RVDocumentState state;
            state.insert(QStringLiteral("editor.source.text"), text);
            QVERIFY(RVDocumentFile().write(path, state));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
    }
    int exitCode = 0;
    const QStringList lines = runProbe(home.path(), QStringList() << QLatin1String(StartupProbe) << paths, &exitCode);
    QCOMPARE(exitCode, 0);
    // All three reach the first window in their order: both documents load,
    // the last one stays, and the text file then becomes its source text.
    QVERIFY2(lines.contains(QStringLiteral("windows 1")), qPrintable(lines.join(QLatin1Char('|'))));
    // The path is still that of c.rvd: importing a.txt changes the source text but not the
    // document that the window shows.
    QVERIFY(lines.contains(QStringLiteral("document 0 ") + paths.at(1)));
    QVERIFY(lines.contains(QStringLiteral("source 0 A")));
    // This is the complete line, newest first. A text file that slipped into the recent files
    // would make it differ.
    QVERIFY(lines.contains(QStringLiteral("recent ") + paths.at(1) + QLatin1Char(',') + paths.at(0)));
}

// No pane asked for a checker, yet the end of the run makes and deletes the
// manager, which leaves its user dictionary folder in the user's folder.
void TestStartup::endDeletesSpellCheckManager()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/data/ombrel/ombrel Rilvane 2016")));
    int exitCode = 0;
    runProbe(home.path(), QStringList() << QLatin1String(StartupProbe), &exitCode);
    QCOMPARE(exitCode, 0);
    // The search goes through all levels below data, so it does not depend on where exactly the
    // folder is made. The path created above holds no folder called Dictionaries, so a hit comes
    // from the probe.
    QDirIterator folders(home.path() + QStringLiteral("/data"), QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    bool found = false;
    while (folders.hasNext())
        found |= QFileInfo(folders.next()).fileName() == QLatin1String("Dictionaries");
    QVERIFY(found);
}

void TestStartup::secondInstanceForwards_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forwarded");

    QTest::newRow("no arguments") << QStringList() << QStringList();
    // The relative name is expected as an absolute path, because the receiving instance may run in
    // another folder. Neither file is created, as this test is only about the names that are
    // passed on.
    QTest::newRow("files in order") << (QStringList() << "/tmp/rilvane-test/b.rvd"
                                                      << "notes.txt")
                                    << (QStringList()
                                        << "/tmp/rilvane-test/b.rvd" << QDir::current().absoluteFilePath("notes.txt"));
}

void TestStartup::secondInstanceForwards()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forwarded);

    // main creates a FirstInstance whenever the suite runs, so the cast holds.
    FirstInstance *first = static_cast<FirstInstance *>(RVApplication::instance());
    QVERIFY(!first->isRunning());
    first->messages.clear();
    QSignalSpy requests(first, SIGNAL(fileOpenRequest(QString)));

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/rilvane");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess second;
    second.start(program, arguments);
    QVERIFY(second.waitForStarted());
    // The QTRY macros process events while they wait, and this process needs that to receive the
    // message. A plain waitForFinished here would produce the hung instance of the last two tests.
    QTRY_COMPARE_WITH_TIMEOUT(first->messages.size(), 1, 20000);
    QTRY_COMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The list begins with the program's path and ends with the switch. With no files it has just
    // these two entries, and neither of them may cause an open request.
    QCOMPARE(first->messages.at(0), QStringList() << program << forwarded << "-bringToFront");
    QCOMPARE(requests.count(), forwarded.size());
    for (int i = 0; i < forwarded.size(); ++i)
        QCOMPARE(requests.at(i).at(0).toString(), forwarded.at(i));
}

void TestStartup::onlyFirstInstanceStartsServices()
{
    RVApplication *first = RVApplication::instance();
    QVERIFY(!first->isRunning());
    QVERIFY(first->servicesStarted());
    // Only the first instance hands the platform delegate a value.
    QVERIFY(first->appDelegate()->value() != 0);

    // Same home and channel as this process, which runs first.
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(), QStringList() << QLatin1String(SecondInstanceProbe));
    // This wait runs no event loop here, so the child has to find out that it is a later instance
    // without an answer from this process.
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    const QStringList lines =
        QString::fromLocal8Bit(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines,
             QStringList() << "running 1"
                           << "services 0"
                           << "delegate 0");
}

void TestStartup::catchAllBox_data()
{
    QTest::addColumn<QString>("probe");
    QTest::newRow("before the event loop") << QString::fromLatin1(ThrowProbe);
    QTest::newRow("building the first window") << QString::fromLatin1(ThrowInLoopProbe);
}

void TestStartup::catchAllBox()
{
    QFETCH(QString, probe);
    QTemporaryDir home;
    int exitCode = 0;
    const QStringList lines = runProbe(home.path(), QStringList() << probe, &exitCode);
    // The whole output is compared, so a second box would fail the test. The exceptions' own
    // words, "no application" and "no first window", do not appear in it.
    QCOMPARE(
        lines,
        QStringList()
            << "title An error has occurred."
            << "text An unexpected and unrecoverable problem has occurred. You may need to re-install the application"
            << "icon 1" << QStringLiteral("buttons %1").arg(int(QMessageBox::Ok)));
    // -1 as the shell sees it.
    QCOMPARE(exitCode, 255);
}

// A later start while this first instance is busy: it never takes the list,
// since this process runs no event loop while it waits for the start.
void TestStartup::hungFirstInstanceFromADesktop()
{
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(), QStringList() << QLatin1String(ForwardProbe));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // 1 reports the failed forward. A 2 would mean that the probe had not found this instance at
    // all.
    QCOMPARE(second.exitCode(), 1);
    const QString text = QStringLiteral("ombrel Rilvane 2016 is running but does not answer.");
    QCOMPARE(QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed(),
             QStringLiteral("box ombrel Rilvane 2016: ") + text);
    // Standard error is a pipe in this test and a terminal in the next one. Here the message is
    // expected there as well as in the box.
    QVERIFY(QString::fromLocal8Bit(second.readAllStandardError()).contains(text));
}

// The same from a terminal: the message goes there, and no box waits.
void TestStartup::hungFirstInstanceFromATerminal()
{
    // Opens the controlling side of a pseudo terminal, and the child gets the other side as its
    // standard error. O_NOCTTY keeps it from becoming this process's own terminal.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/rilvane");
    QProcess second;
    second.setStandardErrorFile(QString::fromLocal8Bit(::ptsname(terminal)));
    second.start(program, QStringList());
    // The result is only kept here and checked at the end, so that a waiting child is killed and
    // the terminal read and closed before a failed check leaves the function.
    const bool finished = second.waitForFinished(60000);
    if (!finished)
        second.kill();
    QByteArray shown;
    char buffer[512];
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    // The descriptor no longer blocks, so read returns an error once nothing is left and the loop
    // ends instead of waiting for more output.
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof(buffer))) > 0;)
        shown.append(buffer, int(got));
    ::close(terminal);
    QVERIFY2(finished, "a box waits for an answer");
    QCOMPARE(second.exitCode(), 1);
    QVERIFY2(shown.contains("ombrel Rilvane 2016 is running but does not answer."), shown.constData());
}

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], StartupProbe) == 0)
            return runStartupProbe(argc, argv);
        if (qstrcmp(argv[i], ThrowProbe) == 0) {
            s_answerCatchAllBox = true;
            return runGuarded(argc, argv, throwWhileStarting);
        }
        if (qstrcmp(argv[i], SecondInstanceProbe) == 0)
            return runSecondInstanceProbe(argc, argv);
        if (qstrcmp(argv[i], ForwardProbe) == 0)
            return runForwardProbe(argc, argv);
        if (qstrcmp(argv[i], ThrowInLoopProbe) == 0) {
            s_answerCatchAllBox = true;
            return runGuarded(argc, argv, throwWhileBuildingFirstWindow);
        }
    }
    // Reached when no probe switch was given. The object must exist before the tests start and
    // outlive them, since they fetch it with RVApplication::instance and later processes look for
    // it.
    FirstInstance application(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestStartup.moc"
