// Opens a 1 MB document in the editor view with spelling while typing on and
// times it against setting the same text into a bare QTextEdit; then pastes
// 1 MB and 10 MB of prose (also 100 MB with --huge) into rilvane's and
// rilvane-classic's panes with spelling on and times each against the same
// paste into a bare QTextEdit. Every run is a fresh process, the cases
// interleaved. Prints medians and their ratios. --paste runs the pastes only.
// --import puts a 10 MB text file over a 1 MB text in the view's source pane
// (Import Source Text, which can be undone) against setPlainText into a bare
// QTextEdit that holds the same 1 MB, and reports what the undo copy costs.
// A bare QTextEdit does not end a 100 MB paste: it is stopped after a while,
// once, and the ratios are bounds.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_editor [runs] [--paste] [--huge] [--import]

#include "PaneChecks.h"
#include "PasteMeasurement.h"
#include "PauseWatch.h"

#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"

#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"

#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include "support/ProseGenerator.h"
#include "support/TranslationPageServer.h"

#include "support/Median.h"
#include "translator/GoogleTranslatorViewQt.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWebFrame>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int DefaultRuns = 9;
// 1,048,576 characters; the import and paste sizes are multiples of the same unit.
constexpr int DocumentCharacters = 1 << 20;
constexpr int PasteCharacters = 1 << 20;
// The paste is to take at most this many times the bare paste; a 100 MB one,
// which the wait cursor covers, at most the second.
constexpr double PasteGoal = 1.2;
constexpr double HugePasteGoal = 1.5;
constexpr int PasteTimeoutMs = 30 * 60 * 1000;
// Qt lays a paste out in one pass, and a bare QTextEdit's pass over a text
// taller than INT_MAX / 256 pixels does not end; its 100 MB paste is given
// this long once, as a lower bound.
constexpr int HugeReferenceTimeoutMs = 10 * 60 * 1000;
const QSize PaneWindowSize(800, 600);

// Milliseconds of typing one character into the middle paragraph.
double typeOneCharacter(QTextDocument *document)
{
    // Of 101 paragraphs this picks number 50, counted from 0. The cursor starts at the front of
    // the paragraph and moves to the end of its first word, so the typed character changes an
    // existing word.
    QTextCursor cursor(document->findBlockByNumber(document->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfWord);
    QElapsedTimer timer;
    timer.start();
    cursor.insertText(QStringLiteral("x"));
    // Inside the timed span, so that work the insertion queued for the event loop counts as part
    // of typing.
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Prints the six fields that runChild() reads by position. A field added or moved here must change
// there and in Run as well.
void report(double elapsedMs, qint64 pauseMs, double typingMs, int withoutLines, int wrongBlocks, int marks)
{
    std::printf("%.3f %lld %.3f %d %d %d\n", elapsedMs, static_cast<long long>(pauseMs), typingMs, withoutLines,
                wrongBlocks, marks);
}

// The editor view with spelling on, shown at the panes' size over the
// stand-in page, as a user's window holds it.
class ShownView
{
public:
    ShownView()
    {
        // The settings are stored before show() makes the view. In a child started by runProcess()
        // they land in the temporary home, not in the user's own configuration.
        RVSettings *settings = RVSettings::instance();
        settings->setSourceLanguageIsoCode(QStringLiteral("en"));
        settings->setTargetLanguageIsoCode(QStringLiteral("de"));
        settings->setSpellCheck(true);
        // Registers the address of a member, so the manager is usable only while this object
        // lives.
        omx::WebLanguageManager::registerInstance(&m_languages);
    }

    // 0, or the run's exit code.
    int show()
    {
        // Must run before the view is made: the server's address has to be in the settings by
        // then. The result 2 means that the server or the window did not come up, 3 that there is
        // no usable English checker.
        if (!m_server.start())
            return 2;
        RVSettings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());
        m_view.reset(new RVEditorView(nullptr, nullptr));
        m_view->resize(PaneWindowSize);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.data()))
            return 2;
        // The engine's page settles first: a text goes into a running window.
        QWebFrame *frame = m_view->findChild<GoogleTranslatorViewQt *>()->page()->mainFrame();
        // Polls the page for up to five seconds. The typeof test keeps the script from failing
        // while the page has not defined the object yet. Running out of time is not an error; the
        // measurement then goes ahead.
        QElapsedTimer settling;
        settling.start();
        while (
            !frame->evaluateJavaScript(QStringLiteral("typeof standIn === 'object' && !standIn.interactive")).toBool()
            && settling.elapsed() < 5000)
            QTest::qWait(20);
        QTest::qWait(200);
        // Without a working checker the run would time a pane that underlines nothing, so it fails
        // instead.
        return RVSpellCheckManager::instance()->checker(QStringLiteral("en"))->isValid() ? 0 : 3;
    }

    RVEditorView &view() { return *m_view; }
    RVTextEdit *pane(const char *name) const { return m_view->findChild<RVTextEdit *>(QLatin1String(name)); }

private:
    // Members are destroyed in reverse order, so the view goes first, while the server and the
    // language manager still exist. Keep m_view last.
    TranslationPageServer m_server;
    RVLanguageManager m_languages;
    QScopedPointer<RVEditorView> m_view;
};

// Times readDocument() until both panes are laid out to their last block, then checks the result
// outside the timed span. Exit code 4 means that the document could not be read.
int runView(const QString &path)
{
    ShownView shown;
    if (const int failed = shown.show())
        return failed;
    RVEditorView &view = shown.view();
    RVSpellChecker *checker = RVSpellCheckManager::instance()->checker(QStringLiteral("en"));
    RVTextEdit *source = shown.pane("sourceTextEdit");
    RVTextEdit *translation = shown.pane("targetTextEdit");
    // Made before the document is read, so that the time readDocument() blocks the event loop
    // counts as a pause: blocking for 300 ms gives at least 300.
    PauseWatch pauses;
    QElapsedTimer timer;
    timer.start();
    if (!view.readDocument(path))
        return 4;
    waitUntilLaidOut(source->document());
    waitUntilLaidOut(translation->document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // Taken before the checks below. longest() also counts the time since the last turn of the
    // event loop, and the checks run without one.
    const qint64 pause = pauses.longest();

    int marks = 0;
    // A step of 1 compares each block of the source pane.
    const int wrong = wrongBlocks(source->document(), *checker, 1, &marks);
    // Counted before typeOneCharacter() changes the text.
    const int withoutLines = blocksWithoutLines(source->document()) + blocksWithoutLines(translation->document());
    report(elapsed, pause, typeOneCharacter(source->document()), withoutLines, wrong, marks);
    return 0;
}

// The resident memory of the process, in kilobytes.
long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident size in pages, taken here as 4 KB each: 25,600
    // pages give 102,400 KB. If the file cannot be read the result is 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

// A text file of the 10 MB import; the 1 MB text the pane holds before.
const int ImportCharacters = 10 * DocumentCharacters;
QString oldPaneText()
{
    // The fixed seed gives both import modes the same old text, and it differs from the seed in
    // writeProse(), so undoing the import has a visible effect to check.
    return ProseGenerator(2).document(DocumentCharacters);
}

// Prints the five fields that runImports() reads by position.
void reportImport(double elapsedMs, qint64 pauseMs, int withoutLines, long grownKilobytes, bool undone)
{
    std::printf("%.3f %lld %d %ld %d\n", elapsedMs, static_cast<long long>(pauseMs), withoutLines, grownKilobytes,
                undone ? 1 : 0);
}

int runImportView(const QString &path)
{
    ShownView shown;
    if (const int failed = shown.show())
        return failed;
    RVEditorView &view = shown.view();
    RVTextEdit *source = shown.pane("sourceTextEdit");
    const QString old = oldPaneText();
    // The old text is laid out and given time to settle before memory and time are first read, so
    // its own cost stays out of the figures.
    source->setPlainText(old);
    waitUntilLaidOut(source->document());
    QTest::qWait(200);

    const long before = residentKilobytes();
    PauseWatch pauses;
    QElapsedTimer timer;
    timer.start();
    if (!view.importFile(path, RVEditorView::SourceContent))
        return 4;
    waitUntilLaidOut(source->document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    const qint64 pause = pauses.longest();
    // Read before undo() and toPlainText(), whose copies would add to it. It includes the layout
    // of the larger text, so the cost of the undo copy shows in comparison with the bare run.
    const long grown = residentKilobytes() - before;
    const int withoutLines = blocksWithoutLines(source->document());
    // A single undo must bring the old text back exactly; the comparison is made after timing has
    // ended.
    source->undo();
    reportImport(elapsed, pause, withoutLines, grown, source->toPlainText() == old);
    return 0;
}

int runImportBare(const QString &path)
{
    // Read and decoded before the clock starts, so the reference times setPlainText() and layout
    // alone, while the view's time covers the whole of importFile().
    const QString text = PasteMeasurement::readText(path);
    QTextEdit edit;
    edit.setFont(RVSettings::instance()->editorFont());
    edit.resize(PaneWindowSize);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return 2;
    edit.setPlainText(oldPaneText());
    waitUntilLaidOut(edit.document());
    QTest::qWait(200);

    const long before = residentKilobytes();
    PauseWatch pauses;
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text);
    waitUntilLaidOut(edit.document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // The last field is a fixed false, because nothing is undone here; runImports() does not print
    // it for this mode.
    reportImport(elapsed, pauses.longest(), blocksWithoutLines(edit.document()), residentKilobytes() - before, false);
    return 0;
}

// The reference for runView(): the source text of the same document file, with the file read
// before the clock starts. Without spelling there are no underlines to check, hence the two zeros
// at the end of the report.
int runBare(const QString &path)
{
    RVDocumentFile file;
    RVDocumentState state;
    if (!file.read(path, state))
        return 4;
    const QString text = state.sourceText();
    QTextEdit edit;
    edit.setFont(RVSettings::instance()->editorFont());
    edit.resize(PaneWindowSize);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return 2;
    QTest::qWait(200);

    PauseWatch pauses;
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text);
    waitUntilLaidOut(edit.document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    report(elapsed, pauses.longest(), typeOneCharacter(edit.document()), blocksWithoutLines(edit.document()), 0, 0);
    return 0;
}

// Filled by position in runChild(), so the order of the members must match report(). The pause is
// a whole number when printed but a double here, because column() takes only double members.
struct Run {
    double elapsedMs = 0;
    double pauseMs = 0;
    double typingMs = 0;
    int withoutLines = 0;
    int wrongBlocks = 0;
    int marks = 0;
};

// Points the XDG folders into the temporary home, so that a child neither reads the user's
// settings and dictionaries there nor writes to them.
QProcessEnvironment childEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    return environment;
}

// Runs one measuring process; the fields of the line it printed, or none,
// and then whether it was stopped for taking too long.
QStringList runProcess(const QString &program, const QStringList &arguments, const QString &home, int timeoutMs,
                       bool *timedOut = nullptr)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home));
    // Standard output is left for the line of results, while the child's error messages go
    // straight through to the terminal.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    const bool finished = child.waitForFinished(timeoutMs);
    if (timedOut)
        *timedOut = !finished;
    if (!finished || child.exitCode() != 0) {
        std::fprintf(stderr, "%s %s %s (exit %d)\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     finished ? "failed" : "stopped", child.exitCode());
        // A child that ran out of time is still alive and must be stopped and waited for before
        // its QProcess is destroyed. For one that has ended this does nothing.
        child.kill();
        child.waitForFinished();
        return {};
    }
    // simplified() removes the line break at the end. Empty output still gives a list with one
    // empty string, so callers test for the exact number of fields, not for an empty list.
    return QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
}

// Runs one child of this program for at most two minutes. Anything but six fields is a failure and
// leaves run untouched.
bool runChild(const QString &mode, const QString &path, const QString &home, Run &run)
{
    const QStringList fields =
        runProcess(QCoreApplication::applicationFilePath(), { QStringLiteral("--child"), mode, path }, home, 120000);
    if (fields.size() != 6)
        return false;
    run = { fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(),
            fields[3].toInt(),    fields[4].toInt(),    fields[5].toInt() };
    return true;
}

// One field of every run, for its median.
template<typename Measurement> QVector<double> column(const QVector<Measurement> &runs, double Measurement::*field)
{
    QVector<double> values;
    for (const Measurement &run : runs)
        values.append(run.*field);
    return values;
}

// The children's home: settings, data and a private runtime folder.
class ChildHome : public QTemporaryDir
{
public:
    ChildHome()
    {
        QDir(path()).mkdir(QStringLiteral("runtime"));
        // A runtime folder is expected to be open to its owner alone, and Qt complains about other
        // permissions; mkdir() by itself would follow the umask.
        QFile::setPermissions(filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// Writes that much prose as a UTF-8 text file; the text, or an empty one
// when it could not be written.
QString writeProse(const QString &path, int characters)
{
    // The fixed seed makes the text the same each time, so figures from different runs of the
    // program can be compared.
    const QString text = ProseGenerator(1).document(characters);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return QString();
    return text;
}

int paragraphs(const QString &text)
{
    // Counts as QTextDocument makes blocks: "a\nb" is 2, and a line break at the end adds an empty
    // last paragraph.
    return int(text.count(QLatin1Char('\n'))) + 1;
}

// Returns 1 when something could not be run and 0 otherwise. The goals are printed beside the
// figures but do not affect the result.
int runAll(int runs)
{
    const ChildHome home;
    const QString path = home.filePath(QStringLiteral("document.rvd"));
    ProseGenerator generator(1);
    const QString text = generator.document(DocumentCharacters);
    RVDocumentFile file;
    // The target text is empty, so the comparison with the bare edit rests on the source pane's
    // text.
    if (!file.write(path, RVDocumentState(QStringLiteral("en"), text, QStringLiteral("de"), QString())))
        return 1;
    std::printf("Document: %d characters in %d paragraphs (English, %d runs each)\n", text.size(), paragraphs(text),
                runs);

    QVector<Run> views;
    QVector<Run> bares;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, each first in turn.
        for (const QString &mode : i % 2 ? QStringList { "bare", "view" } : QStringList { "view", "bare" }) {
            Run run;
            if (!runChild(mode, path, home.path(), run))
                return 1;
            (mode == QLatin1String("view") ? views : bares).append(run);
            std::printf("  run %d %-4s %8.1f ms, longest pause %4.0f ms, typing %.2f ms\n", i + 1, qPrintable(mode),
                        run.elapsedMs, run.pauseMs, run.typingMs);
        }
    }
    const double view = median(column(views, &Run::elapsedMs));
    const double bare = median(column(bares, &Run::elapsedMs));
    std::printf("readDocument until laid out and underlined, median  %8.1f ms\n", view);
    std::printf("setPlainText into a bare QTextEdit, median          %8.1f ms\n", bare);
    std::printf("ratio (goal at most 1.5)                            %8.2f x\n", view / bare);
    std::printf("longest event-loop pause, median (goal under 150)   %8.0f ms (bare %.0f ms)\n",
                median(column(views, &Run::pauseMs)), median(column(bares, &Run::pauseMs)));
    std::printf("typing one character afterwards, median             %8.2f ms (bare %.2f ms)\n",
                median(column(views, &Run::typingMs)), median(column(bares, &Run::typingMs)));
    int withoutLines = 0;
    int wrongBlocks = 0;
    for (const Run &run : views) {
        // The worst run is kept rather than the median, so that a single faulty run shows.
        withoutLines = std::max(withoutLines, run.withoutLines);
        wrongBlocks = std::max(wrongBlocks, run.wrongBlocks);
    }
    std::printf("underlines %d; blocks whose underlines differ from the plain search: %d; blocks without lines: %d\n",
                views.first().marks, wrongBlocks, withoutLines);
    return 0;
}

struct Import {
    double elapsedMs = 0;
    double pauseMs = 0;
    int withoutLines = 0;
    double grownKilobytes = 0;
    bool undone = false;
};

int runImports(int runs)
{
    const ChildHome home;
    const QString path = home.filePath(QStringLiteral("import.txt"));
    {
        // The text lives in this block only. The children read the file, so the parent need not
        // hold 10 MB of text while they run.
        const QString text = writeProse(path, ImportCharacters);
        if (text.isEmpty())
            return 1;
        std::printf("\nImport: %d characters in %d paragraphs over %d characters (English, %d runs each)\n",
                    text.size(), paragraphs(text), DocumentCharacters, runs);
    }
    QVector<Import> views;
    QVector<Import> bares;
    for (int i = 0; i < runs; ++i) {
        for (const QString &mode :
             i % 2 ? QStringList { "import-bare", "import-view" } : QStringList { "import-view", "import-bare" }) {
            const QStringList fields = runProcess(QCoreApplication::applicationFilePath(),
                                                  { QStringLiteral("--child"), mode, path }, home.path(), 600000);
            // An empty list, as after a timeout of ten minutes or a failed child, ends here too.
            if (fields.size() != 5)
                return 1;
            const Import run { fields[0].toDouble(), fields[1].toDouble(), fields[2].toInt(), fields[3].toDouble(),
                               fields[4] == QLatin1String("1") };
            (mode == QLatin1String("import-view") ? views : bares).append(run);
            std::printf("  run %d %-11s %8.1f ms, longest pause %4.0f ms, resident memory grew %7.0f KB%s\n", i + 1,
                        qPrintable(mode), run.elapsedMs, run.pauseMs, run.grownKilobytes,
                        mode == QLatin1String("import-view") ? (run.undone ? ", undone" : ", NOT UNDONE") : "");
            // Output that goes to a file or pipe is held back in blocks; flushing shows each run
            // as it ends.
            std::fflush(stdout);
        }
    }
    const double view = median(column(views, &Import::elapsedMs));
    const double bare = median(column(bares, &Import::elapsedMs));
    // The goal itself still passes: 1800 ms against 1200 ms is 1.5 and met, 1830 ms is 1.525 and
    // missed.
    const bool met = view / bare <= 1.5;
    std::printf("importFile until laid out and underlined, median    %8.1f ms\n", view);
    std::printf("setPlainText into a bare QTextEdit, median          %8.1f ms\n", bare);
    std::printf("ratio (goal at most 1.5)                            %8.2f x%s\n", view / bare, met ? "" : ", MISSED");
    std::printf("longest event-loop pause, median (goal under 150)   %8.0f ms (bare %.0f ms)\n",
                median(column(views, &Import::pauseMs)), median(column(bares, &Import::pauseMs)));
    std::printf("resident memory grown, median                       %8.0f KB (bare %.0f KB)\n",
                median(column(views, &Import::grownKilobytes)), median(column(bares, &Import::grownKilobytes)));
    // 2 stands for a missed goal, to tell it from 1, a run that failed.
    return met ? 0 : 2;
}

// Filled by position from the eight fields that PasteMeasurement prints, so both orders must
// agree.
struct Paste {
    double returnedMs = 0;
    double elapsedMs = 0;
    double pauseMs = 0;
    bool waitCursor = false;
    int withoutLines = 0;
    int wrongBlocks = 0;
    int marks = 0;
    double height = 0;
};

struct PasteCase {
    const char *name;
    // This program's child mode, or, without one, bench_editor_classic.
    const char *mode;
};

// The reference must stay first: runPastes() takes index 0 as the bare edit that the others are
// divided by. The classic pane has a program of its own because its class is also called
// RVTextEdit, and two classes of one name cannot share a program.
const PasteCase pasteCases[] = {
    { "bare QTextEdit", "paste-bare" },
    { "rilvane pane", "paste-rilvane" },
    { "rilvane-classic pane", nullptr },
};
constexpr int pasteCaseCount = int(sizeof(pasteCases) / sizeof(pasteCases[0]));

bool runPaste(const PasteCase &pasteCase, const QString &path, const QString &home, int timeoutMs, Paste &paste,
              bool *timedOut)
{
    // The classic program is looked for beside this one and gets just the text file, as it has a
    // single mode.
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList fields = pasteCase.mode
        ? runProcess(QCoreApplication::applicationFilePath(),
                     { QStringLiteral("--child"), QLatin1String(pasteCase.mode), path }, home, timeoutMs, timedOut)
        : runProcess(folder + QStringLiteral("/bench_editor_classic"), { path }, home, timeoutMs, timedOut);
    if (fields.size() != 8)
        return false;
    paste = { fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3] == QLatin1String("1"),
              fields[4].toInt(),    fields[5].toInt(),    fields[6].toInt(),    fields[7].toDouble() };
    return true;
}

// With a reference timeout the bare QTextEdit is stopped after that long
// and not run again, and its time is reported as a lower bound.
int runPastes(int runs, int characters, double goal, int referenceTimeoutMs = 0)
{
    // From here on, 1 is returned when a run failed, 2 when a pane missed the goal and 0
    // otherwise. The folder and the text file are deleted with this object.
    const ChildHome home;
    const QString path = home.filePath(QStringLiteral("paste.txt"));
    {
        const QString text = writeProse(path, characters);
        if (text.isEmpty())
            return 1;
        std::printf("\nPaste: %d characters in %d paragraphs (English, %d runs each)\n", text.size(), paragraphs(text),
                    runs);
    }

    QVector<QVector<Paste>> pastes(pasteCaseCount);
    bool bareStopped = false;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, and who goes first changes from run to run.
        for (int k = 0; k < pasteCaseCount; ++k) {
            // Rotates the order: run 0 takes the cases 0, 1, 2, run 1 takes 1, 2, 0 and run 2
            // takes 2, 0, 1. Slow drift of the machine is thus spread over the cases.
            const int c = (i + k) % pasteCaseCount;
            // Without a reference timeout the bare edit is treated like the panes, and not
            // finishing is then a failure.
            const bool reference = c == 0 && referenceTimeoutMs > 0;
            if (reference && bareStopped)
                continue;
            Paste paste;
            bool timedOut = false;
            if (!runPaste(pasteCases[c], path, home.path(), reference ? referenceTimeoutMs : PasteTimeoutMs, paste,
                          &timedOut)) {
                // Only a reference that was reported as not finished is let through; a pane that
                // takes too long, or a case with the wrong number of fields, ends the benchmark.
                if (!reference || !timedOut)
                    return 1;
                bareStopped = true;
                std::printf("  run %d %-20s did not end within %d min; stopped and not run again\n", i + 1,
                            pasteCases[c].name, referenceTimeoutMs / 60000);
                std::fflush(stdout);
                continue;
            }
            pastes[c].append(paste);
            std::printf("  run %d %-20s %9.1f ms (paste() returned after %9.1f ms), longest pause %5.0f ms, "
                        "wait cursor %s, %.0f px tall\n",
                        i + 1, pasteCases[c].name, paste.elapsedMs, paste.returnedMs, paste.pauseMs,
                        paste.waitCursor ? "shown" : "not shown", paste.height);
            std::fflush(stdout);
        }
    }
    // A reference that did not end counts at its timeout: the ratios are then
    // upper bounds.
    const double bare = pastes[0].isEmpty() ? double(referenceTimeoutMs) : median(column(pastes[0], &Paste::elapsedMs));
    int failed = 0;
    for (int c = 0; c < pasteCaseCount; ++c) {
        // Can hold for the reference alone, since a pane without a result has already ended the
        // function.
        if (pastes[c].isEmpty()) {
            std::printf("  %-20s did not end within %d min\n", pasteCases[c].name, referenceTimeoutMs / 60000);
            continue;
        }
        const double elapsed = median(column(pastes[c], &Paste::elapsedMs));
        const double returned = median(column(pastes[c], &Paste::returnedMs));
        int waitCursors = 0;
        int withoutLines = 0;
        int wrong = 0;
        for (const Paste &paste : qAsConst(pastes[c])) {
            // Adds 1 for a run in which the cursor was shown and 0 otherwise.
            waitCursors += paste.waitCursor;
            withoutLines = std::max(withoutLines, paste.withoutLines);
            wrong = std::max(wrong, paste.wrongBlocks);
        }
        std::printf("  %-20s until laid out, median %9.1f ms (paste() returned %9.1f ms)", pasteCases[c].name, elapsed,
                    returned);
        // The reference has no ratio to itself, so its line ends here.
        if (c == 0) {
            std::printf("\n");
            continue;
        }
        const bool met = elapsed / bare <= goal;
        // Counts the panes that missed the goal; the number becomes the result 2 below, whether
        // one or both did.
        failed += !met;
        std::printf("  ratio %s%.2f (goal at most %.1f%s)\n", pastes[0].isEmpty() ? "below " : "", elapsed / bare, goal,
                    met ? "" : ", MISSED");
        std::printf("  %-20s wait cursor shown in %d of %d runs; underlines %d, blocks differing from the plain "
                    "search %d, blocks without lines %d\n",
                    "", waitCursors, int(pastes[c].size()), pastes[c].first().marks, wrong, withoutLines);
    }
    return failed ? 2 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication reads this variable when it is constructed, so it must be set before that. A
    // value the user has set is kept, which allows runs on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_editor"));
    const QStringList arguments = QCoreApplication::arguments();
    // The form in which runProcess() starts this program again. It must be handled before the
    // options below, which would otherwise start a whole benchmark inside a child.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--child")) {
        const QString mode = arguments.at(2);
        const QString path = arguments.at(3);
        if (mode == QLatin1String("paste-bare")) {
            // An empty language tells the measurement that there are no underlines to compare.
            QTextEdit pane;
            pane.setFont(RVSettings::instance()->editorFont());
            return PasteMeasurement::run(&pane, path, QString());
        }
        if (mode == QLatin1String("paste-rilvane")) {
            // Font, language and spelling are set as in the classic program, so that the two panes
            // do the same work.
            RVTextEdit pane;
            pane.setFont(RVSettings::instance()->editorFont());
            pane.setLanguage(QStringLiteral("en"));
            pane.setSpellCheckEnabled(true);
            return PasteMeasurement::run(&pane, path, QStringLiteral("en"));
        }
        if (mode == QLatin1String("import-view"))
            return runImportView(path);
        if (mode == QLatin1String("import-bare"))
            return runImportBare(path);
        // A mode that matches none of the names above or "view" runs the bare edit.
        return mode == QLatin1String("view") ? runView(path) : runBare(path);
    }
    const bool pasteOnly = arguments.contains(QStringLiteral("--paste"));
    const bool huge = arguments.contains(QStringLiteral("--huge"));
    // The number of runs counts only as the first argument. "3" is raised to 7, "20" stays 20, and
    // an option such as "--paste" converts to 0 and gives the default.
    const int runs =
        arguments.size() > 1 && arguments.at(1).toInt() > 0 ? std::max(7, arguments.at(1).toInt()) : DefaultRuns;
    // The import is measured alone; the other options have no effect beside it.
    if (arguments.contains(QStringLiteral("--import")))
        return runImports(runs);
    int result = pasteOnly ? 0 : runAll(runs);
    // A failed run ends the program at once, while a missed goal lets the later sizes go on.
    if (result == 1)
        return result;
    for (const int characters : { PasteCharacters, 10 * PasteCharacters }) {
        const int pasted = runPastes(runs, characters, PasteGoal);
        if (pasted == 1)
            return pasted;
        // Keeps the worst result so far: 0 followed by 2 gives 2, and a later 0 does not hide it.
        result = std::max(result, pasted);
    }
    if (huge) {
        // Has a looser goal, and the timeout lets the bare edit be stopped without failing the
        // benchmark.
        const int pasted = runPastes(runs, 100 * PasteCharacters, HugePasteGoal, HugeReferenceTimeoutMs);
        if (pasted == 1)
            return pasted;
        result = std::max(result, pasted);
    }
    return result;
}
