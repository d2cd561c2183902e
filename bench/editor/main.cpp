// Opens a 1 MB document in the editor view with spelling while typing on and
// times it against setting the same text into a bare QTextEdit, each run in a
// fresh process, the two interleaved. Prints medians and their ratio.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_editor [runs]

#include "editor/RVEditorView.h"
#include "editor/RVTextEdit.h"

#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"

#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include "support/PlainMisspellingSearch.h"
#include "support/ProseGenerator.h"
#include "support/TranslationPageServer.h"

#include "translator/GoogleTranslatorViewQt.h"
#include "support/Median.h"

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
constexpr int DocumentCharacters = 1 << 20;
const QSize PaneWindowSize(800, 600);

// The longest time between two turns of the event loop while it lives.
class PauseWatch : public QObject
{
public:
    PauseWatch()
    {
        m_clock.start();
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
        m_timer.start();
    }
    qint64 longest()
    {
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_longest = 0;
};

int blocksWithoutLines(const QTextDocument *document)
{
    int missing = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            ++missing;
    }
    return missing;
}

// Runs the event loop until the document is laid out to its last block.
void waitUntilLaidOut(const QTextDocument *document)
{
    while (blocksWithoutLines(document) > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QList<QPair<int, int>> underlines(const QTextBlock &block)
{
    QList<QPair<int, int>> result;
    const auto formats = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : formats) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            result.append({range.start, range.length});
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The plain search's ranges, joined where they touch as the highlighter's
// formats join.
QList<QPair<int, int>> expectedUnderlines(RVSpellChecker &checker, const QString &text)
{
    QList<QPair<int, int>> ranges;
    const QList<RVTextRange> found = plainMisspelledWords(checker, text);
    for (const RVTextRange &range : found)
        ranges.append({range.start, range.length});
    std::sort(ranges.begin(), ranges.end());
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    QList<QPair<int, int>> joined;
    for (const auto &range : ranges) {
        if (!joined.isEmpty() && joined.last().first + joined.last().second >= range.first) {
            auto &last = joined.last();
            last.second = std::max(last.first + last.second, range.first + range.second) - last.first;
        } else {
            joined.append(range);
        }
    }
    return joined;
}

// Milliseconds of typing one character into the middle paragraph.
double typeOneCharacter(QTextDocument *document)
{
    QTextCursor cursor(document->findBlockByNumber(document->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfWord);
    QElapsedTimer timer;
    timer.start();
    cursor.insertText(QStringLiteral("x"));
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

void report(double elapsedMs, qint64 pauseMs, double typingMs, int withoutLines, int wrongBlocks, int marks)
{
    std::printf("%.3f %lld %.3f %d %d %d\n", elapsedMs, static_cast<long long>(pauseMs), typingMs, withoutLines,
                wrongBlocks, marks);
}

int runView(const QString &path)
{
    TranslationPageServer server;
    if (!server.start())
        return 2;
    RVSettings *settings = RVSettings::instance();
    settings->setValue(GoogleTranslatorViewQt::ServiceUrlKey, server.baseUrl().toString());
    settings->setSourceLanguageIsoCode(QStringLiteral("en"));
    settings->setTargetLanguageIsoCode(QStringLiteral("de"));
    settings->setSpellCheck(true);
    RVLanguageManager languages;
    omx::WebLanguageManager::registerInstance(&languages);

    RVEditorView view(nullptr, nullptr);
    view.resize(PaneWindowSize);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 2;
    // The engine's page settles first: a document is opened in a running
    // window.
    QWebFrame *frame = view.findChild<GoogleTranslatorViewQt *>()->page()->mainFrame();
    QElapsedTimer settling;
    settling.start();
    while (!frame->evaluateJavaScript(QStringLiteral("typeof standIn === 'object' && !standIn.interactive")).toBool()
           && settling.elapsed() < 5000)
        QTest::qWait(20);
    QTest::qWait(200);
    RVSpellChecker *checker = RVSpellCheckManager::instance()->checker(QStringLiteral("en"));
    if (!checker->isValid())
        return 3;

    auto *source = view.findChild<RVTextEdit *>(QStringLiteral("sourceTextEdit"));
    auto *translation = view.findChild<RVTextEdit *>(QStringLiteral("targetTextEdit"));
    PauseWatch pauses;
    QElapsedTimer timer;
    timer.start();
    if (!view.readDocument(path))
        return 4;
    waitUntilLaidOut(source->document());
    waitUntilLaidOut(translation->document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    const qint64 pause = pauses.longest();

    int wrongBlocks = 0;
    int marks = 0;
    for (QTextBlock block = source->document()->begin(); block.isValid(); block = block.next()) {
        const auto shown = underlines(block);
        marks += shown.size();
        if (shown != expectedUnderlines(*checker, block.text()))
            ++wrongBlocks;
    }
    const int withoutLines = blocksWithoutLines(source->document()) + blocksWithoutLines(translation->document());
    report(elapsed, pause, typeOneCharacter(source->document()), withoutLines, wrongBlocks, marks);
    return 0;
}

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

struct Run {
    double elapsedMs = 0;
    double pauseMs = 0;
    double typingMs = 0;
    int withoutLines = 0;
    int wrongBlocks = 0;
    int marks = 0;
};

bool runChild(const QString &mode, const QString &path, const QString &home, Run &run)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode, path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed (exit %d)\n", qPrintable(mode), child.exitCode());
        return false;
    }
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    if (fields.size() != 6)
        return false;
    run = {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(),
           fields[3].toInt(),    fields[4].toInt(),    fields[5].toInt()};
    return true;
}


QVector<double> column(const QVector<Run> &runs, double Run::*field)
{
    QVector<double> values;
    for (const Run &run : runs)
        values.append(run.*field);
    return values;
}

int runAll(int runs)
{
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = home.filePath(QStringLiteral("document.rvd"));
    ProseGenerator generator(1);
    const QString text = generator.document(DocumentCharacters);
    RVDocumentFile file;
    if (!file.write(path, RVDocumentState(QStringLiteral("en"), text, QStringLiteral("de"), QString())))
        return 1;
    std::printf("Document: %d characters in %d paragraphs (English, %d runs each)\n", text.size(),
                int(text.count(QLatin1Char('\n'))) + 1, runs);

    QVector<Run> views;
    QVector<Run> bares;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, each first in turn.
        for (const QString &mode : i % 2 ? QStringList{"bare", "view"} : QStringList{"view", "bare"}) {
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
        withoutLines = std::max(withoutLines, run.withoutLines);
        wrongBlocks = std::max(wrongBlocks, run.wrongBlocks);
    }
    std::printf("underlines %d; blocks whose underlines differ from the plain search: %d; blocks without lines: %d\n",
                views.first().marks, wrongBlocks, withoutLines);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_editor"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--child"))
        return arguments.at(2) == QLatin1String("view") ? runView(arguments.at(3)) : runBare(arguments.at(3));
    const int runs = arguments.size() > 1 ? std::max(7, arguments.at(1).toInt()) : DefaultRuns;
    return runAll(runs);
}
