// Times the as-you-type spell check on realistic prose. Every figure is the
// median of fresh processes (this program run again with --measure), subject
// and reference interleaved, and is reported as a ratio to its reference.

#include "PerBlockHighlighter.h"
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"
#include "support/Median.h"
#include "support/ProseGenerator.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The program plays two roles. The driving side in main() starts this executable again for each
// figure, alternating subject and reference, and compare() turns the collected times into medians
// and ratios. A process started with --measure does its setup untimed, times one piece of work and
// prints a single line, which runOnce() in the driving process splits back into a Sample. The two
// sides share nothing in memory, only that line and the measurement names, so the names in the
// pairs table have to match the ones measure() tests for.
constexpr int defaultRuns = 7;
constexpr quint32 documentSeed = 1;
constexpr quint32 paragraphSeed = 2;
// 1 << 20 is 1,048,576 characters, the size asked of the generator.
constexpr int documentCharacters = 1 << 20;
constexpr int paragraphCharacters = 100 * 1024;
constexpr int typedCharacters = 10;
// Odd, so that the sorted times have a true middle: index 5 / 2 = 2, with two values on either
// side.
constexpr int innerRepeats = 5;

// What one measuring process reports.
struct Sample {
    double seconds = 0;
    QByteArray formats; // a digest of every block's formats, where there are any
    // Blocks whose layout holds no line even after the layout has been asked for the size of the
    // whole document.
    int blocksWithoutLines = 0;
};

// Runs the work once, synchronously, and returns elapsed time rather than processor time. Whatever
// should stay out of the figure has to be done before the call.
double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// Starts a new generator from the same seed on each call. The format digests of different
// processes can only be compared because they describe the same text.
QString document()
{
    return ProseGenerator(documentSeed).document(documentCharacters);
}

// Cuts at the last space at or before the limit, so no word is split and the result can be a
// little shorter than asked. For 51,200 characters with a space at 51,196, the first 51,196 are
// returned, without that space.
QString paragraph(int characters)
{
    const QString whole = ProseGenerator(paragraphSeed).paragraph(paragraphCharacters);
    return characters >= whole.size() ? whole : whole.left(whole.lastIndexOf(QLatin1Char(' '), characters));
}

// The pane as the editor has it, shown, with the text laid out.
void prepare(QTextEdit &edit, const QString &text)
{
    // The order keeps first-time costs out of the timings. The first round of events deals with
    // showing the window, documentSize() makes the layout cover the whole text instead of only the
    // part needed so far, and the second round handles what that layout has queued.
    edit.resize(800, 600);
    edit.show();
    edit.setPlainText(text);
    QApplication::processEvents();
    edit.document()->documentLayout()->documentSize();
    QApplication::processEvents();
}

// Asks the current manager instance each time, so after setInstance() the checker comes from the
// new manager.
RVSpellChecker *englishChecker()
{
    return RVSpellCheckManager::instance()->checker(QStringLiteral("en"));
}

void describeFormats(QTextDocument *document, Sample *sample)
{
    // Completes the layout first, since lineCount() is read for each block below.
    document->documentLayout()->documentSize();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            ++sample->blocksWithoutLines;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            // Each range adds one record made of block, start, length, underline style and colour.
            // A range of 7 characters at position 5 of block 3 begins "3:5+7/". Digests agree only
            // if the ranges also come in the same order, and a block without ranges adds nothing.
            digest.addData(QByteArray::number(block.blockNumber()) + ':' + QByteArray::number(range.start) + '+'
                           + QByteArray::number(range.length) + '/' + QByteArray::number(range.format.underlineStyle())
                           + ' ' + range.format.underlineColor().name().toLatin1() + ';');
        }
    }
    // The first 16 hex digits stand for 8 bytes of the hash, enough to tell runs apart and free of
    // spaces, which separate the fields of the printed line.
    sample->formats = digest.result().toHex().left(16);
}

// Switching spelling on is one whole-document rehighlight().
Sample wholeDocument()
{
    QTextEdit edit;
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    // Disabled before the language and the text are set, so that the timed setEnabled(true) is the
    // call that switches checking on.
    highlighter->setEnabled(false);
    highlighter->changeLanguage(QStringLiteral("en"));
    prepare(edit, document());
    // The result is not needed here. Asking for the checker now keeps the cost of obtaining it out
    // of the timed call.
    englishChecker();
    Sample sample;
    sample.seconds = seconds([&] { highlighter->setEnabled(true); });
    describeFormats(edit.document(), &sample);
    return sample;
}

// The reference to wholeDocument(): same text, same pane and a checker fetched before the clock
// starts, so that the formats of both can be compared as well as their times.
Sample perBlock()
{
    QTextEdit edit;
    PerBlockHighlighter *highlighter = new PerBlockHighlighter(&edit);
    prepare(edit, document());
    highlighter->setChecker(englishChecker());
    Sample sample;
    sample.seconds = seconds([&] { highlighter->rehighlight(); });
    describeFormats(edit.document(), &sample);
    return sample;
}

// A paragraph checked as it is first shown (a checker that has judged no
// word yet) or as it is while the user types in it (every word judged
// before). Short enough to be taken a few times within the process.
Sample misspelledWords(int characters, bool known)
{
    const QString text = paragraph(characters);
    QVector<double> times;
    for (int i = 0; i < innerRepeats; ++i) {
        // A new manager for each repeat, so that words judged in the previous repeat do not speed
        // up this one. With known set, an untimed pass over the same text comes first instead.
        RVSpellCheckManager::setInstance(new RVSpellCheckManager);
        RVSpellChecker *checker = englishChecker();
        if (known)
            checker->misspelledWords(text);
        times.append(seconds([&] { checker->misspelledWords(text); }));
    }
    std::sort(times.begin(), times.end());
    Sample sample;
    sample.seconds = times.at(times.size() / 2);
    return sample;
}

// Characters typed one by one into paragraphs spread over the document.
Sample typing(bool checked)
{
    QTextEdit edit;
    // Attached before the text is loaded, so that the timed part covers the insertions and not the
    // switching on.
    if (checked)
        (new RVSpellCheckHighlighter(&edit))->changeLanguage(QStringLiteral("en"));
    prepare(edit, document());
    const int blocks = edit.document()->blockCount();
    Sample sample;
    sample.seconds = seconds([&] {
        for (int i = 0; i < typedCharacters; ++i) {
            // Integer arithmetic spreads the places evenly: with 1,100 blocks they are blocks 100,
            // 200 and so on up to 1,000. The number stays below the block count, and inserting "x"
            // adds no block, so the count taken before the loop remains right.
            QTextCursor cursor(edit.document()->findBlockByNumber(blocks * (i + 1) / (typedCharacters + 1)));
            cursor.movePosition(QTextCursor::EndOfWord);
            // No events are processed between insertions, so the figure holds what insertText()
            // does before it returns, not painting that waits for the event loop.
            cursor.insertText(QStringLiteral("x"));
        }
    });
    return sample;
}

// The save at exit of a user dictionary of the given size, one word learned.
Sample userDictionary(int words, const QString &folder)
{
    auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    };
    write(folder + QStringLiteral("/small.aff"), "SET UTF-8\n");
    write(folder + QStringLiteral("/small.dic"), "1\ncat\n");
    // The list opens with its word count on a line of its own, as small.dic above does.
    QByteArray list = QByteArray::number(words) + '\n';
    for (int i = 0; i < words; ++i) {
        QByteArray word = "word";
        // Writes i in base 26 with the lowest digit first: 0 gives "word", 1 gives "wordb", 26
        // gives "wordab" and 27 gives "wordbb". The last letter added is never "a", so no two
        // numbers give the same word.
        for (int rest = i; rest > 0; rest /= 26)
            word += char('a' + rest % 26);
        list += word + '\n';
    }
    const QString users = folder + QStringLiteral("/users");
    QDir().mkpath(users);
    QVector<double> times;
    for (int i = 0; i < innerRepeats; ++i) {
        // Written anew for each repeat, so that a save in the previous one does not change the
        // list this one starts from.
        write(users + QStringLiteral("/small.dic"), list);
        std::unique_ptr<RVSpellChecker> checker(new RVSpellChecker);
        checker->load(QStringLiteral("small"), folder, users);
        // Not one of the generated words, which all begin with "word", so the checker has
        // something new to save.
        checker->learnWord(QStringLiteral("Rilvane"));
        // Destroying the checker is the timed step. Loading and learning are finished by then.
        times.append(seconds([&] { checker.reset(); }));
    }
    std::sort(times.begin(), times.end());
    Sample sample;
    sample.seconds = times.at(times.size() / 2);
    return sample;
}

void describeCorpus()
{
    ProseGenerator generator(documentSeed);
    const QString text = generator.document(documentCharacters);
    const QStringList blocks = text.split(QLatin1Char('\n'));
    int words = 0;
    int underlines = 0;
    QSet<QString> distinct;
    RVSpellChecker *checker = englishChecker();
    for (const QString &block : blocks) {
        const QStringList blockWords = block.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        words += blockWords.size();
        for (const QString &word : blockWords)
            distinct.insert(word);
        // Added up paragraph by paragraph, so a word returned for two paragraphs counts twice.
        underlines += checker->distinctMisspelledWords(block).size();
    }
    std::printf("1 MB document: %d characters, %d paragraphs, %d words (%d distinct), %d underlines (%.1f%%),\n"
                "  drawn from %d dictionary words\n",
                int(text.size()), int(blocks.size()), words, int(distinct.size()), underlines,
                100.0 * underlines / words, generator.vocabularySize());
    std::printf("Paragraph: %d against %d characters\n", int(paragraph(paragraphCharacters).size()),
                int(paragraph(paragraphCharacters / 2).size()));
}

// Returns the exit code of the process: 0 after a measurement, 2 for an unknown name, which
// runOnce() reports as a failure. The folder is used by the merge measurements alone.
int measure(const QString &what, const QString &folder)
{
    Sample sample;
    if (what == QLatin1String("whole-document"))
        sample = wholeDocument();
    else if (what == QLatin1String("per-block"))
        sample = perBlock();
    else if (what == QLatin1String("paragraph-100k"))
        sample = misspelledWords(paragraphCharacters, false);
    else if (what == QLatin1String("paragraph-50k"))
        sample = misspelledWords(paragraphCharacters / 2, false);
    else if (what == QLatin1String("typed-paragraph-100k"))
        sample = misspelledWords(paragraphCharacters, true);
    else if (what == QLatin1String("typed-paragraph-50k"))
        sample = misspelledWords(paragraphCharacters / 2, true);
    else if (what == QLatin1String("typing-checked"))
        sample = typing(true);
    else if (what == QLatin1String("typing-plain"))
        sample = typing(false);
    else if (what == QLatin1String("merge-60000"))
        sample = userDictionary(60000, folder);
    else if (what == QLatin1String("merge-30000"))
        sample = userDictionary(30000, folder);
    else if (what == QLatin1String("corpus")) {
        // Prints text for the reader instead of the line of fields, so main() starts this one
        // directly with its output passed through, not by way of runOnce().
        describeCorpus();
        return 0;
    } else {
        std::fprintf(stderr, "unknown measurement %s\n", qPrintable(what));
        return 2;
    }
    // Six fields separated by single spaces, read back by position: 1, 3 and 5 hold the values.
    // The "-" for absent formats keeps the later positions in place and tells compare() that there
    // is nothing to compare.
    std::printf("seconds %.9f formats %s lineless %d\n", sample.seconds,
                sample.formats.isEmpty() ? "-" : sample.formats.constData(), sample.blocksWithoutLines);
    return 0;
}

// Driving side: runs the measuring processes and reports.

Sample runOnce(const QString &what)
{
    QProcess process;
    // Error messages of the child go straight to the terminal, while its standard output stays
    // readable here.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--measure"), what });
    Sample sample;
    // Waits at most ten minutes for the child.
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "measurement %s failed\n", qPrintable(what));
        sample.seconds = -1;
        return sample;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() >= 6) {
        sample.seconds = fields.at(1).toDouble();
        sample.formats = fields.at(3);
        sample.blocksWithoutLines = fields.at(5).toInt();
    }
    return sample;
}

// The first two members are measurement names passed to --measure, and the subject is also what
// --only selects by.
struct Pair {
    const char *subject;
    const char *reference;
    const char *subjectLabel;
    const char *referenceLabel;
    const char *ratioLabel;
    double scale; // for printing: 1 for seconds, 1000 for milliseconds
};

void compare(const Pair &pair, int runs)
{
    QVector<double> subject;
    QVector<double> reference;
    QSet<QByteArray> subjectFormats;
    QSet<QByteArray> referenceFormats;
    int subjectLineless = 0;
    int referenceLineless = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternate who goes first, so drift of the machine hits both alike.
        const bool subjectFirst = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            // In run 0, turn 0 is the subject. In run 1, turn 0 compares true with false and gives
            // the reference, and turn 1 compares false with false and gives the subject.
            const bool isSubject = (turn == 0) == subjectFirst;
            const Sample sample = runOnce(QString::fromLatin1(isSubject ? pair.subject : pair.reference));
            (isSubject ? subject : reference).append(sample.seconds);
            (isSubject ? subjectFormats : referenceFormats).insert(sample.formats);
            int &lineless = isSubject ? subjectLineless : referenceLineless;
            // Keeps the worst run rather than a median.
            lineless = std::max(lineless, sample.blocksWithoutLines);
        }
    }
    // Only two units are known, so a scale other than 1 is printed as milliseconds.
    const char *unit = pair.scale == 1 ? "s" : "ms";
    std::printf("  %-64s %9.3f %s\n", pair.subjectLabel, median(subject) * pair.scale, unit);
    std::printf("  %-64s %9.3f %s\n", pair.referenceLabel, median(reference) * pair.scale, unit);
    std::printf("  %-64s %9.3f x\n", pair.ratioLabel, median(subject) / median(reference));
    if (!subjectFormats.contains(QByteArray("-"))) {
        // Demands one single digest across all runs of both sides. A side whose formats differ
        // from run to run gives "NO" too.
        const bool same = subjectFormats.size() == 1 && subjectFormats == referenceFormats;
        std::printf("  same formats in every block: %s; most blocks left without lines: %d against %d\n",
                    same ? "yes" : "NO", subjectLineless, referenceLineless);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Learned words and user dictionaries stay out of the user's own folders.
    QTemporaryDir home;
    // The environment has to be complete before QApplication is constructed, because the platform
    // plugin is chosen there.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // Qt expects a runtime folder that its owner alone can access and warns about other
    // permissions.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // A platform chosen by the caller is kept. Otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_spelling"));

    const QStringList arguments = QApplication::arguments();
    const int measureAt = arguments.indexOf(QStringLiteral("--measure"));
    if (measureAt >= 0 && measureAt + 1 < arguments.size()) {
        const int result = measure(arguments.at(measureAt + 1), home.path());
        // Done while the application object and the temporary home still exist, since both are
        // destroyed when main() returns.
        RVSpellCheckManager::setInstance(nullptr);
        return result;
    }
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    // A value that is not a number converts to 0 and is raised to 1 run. Without a value the
    // default applies.
    const int runs =
        runsAt >= 0 && runsAt + 1 < arguments.size() ? qMax(1, arguments.at(runsAt + 1).toInt()) : defaultRuns;

    // --only whole-document,paragraph-100k: just the pairs of those subjects.
    const int onlyAt = arguments.indexOf(QStringLiteral("--only"));
    const QStringList only =
        onlyAt >= 0 && onlyAt + 1 < arguments.size() ? arguments.at(onlyAt + 1).split(QLatin1Char(',')) : QStringList();

    // The child writes to the same output, so anything still buffered here would otherwise appear
    // after its lines.
    std::fflush(stdout);
    QProcess corpus;
    corpus.setProcessChannelMode(QProcess::ForwardedChannels);
    corpus.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--measure"), QStringLiteral("corpus") });
    corpus.waitForFinished(600000);
    std::printf("Medians of %d fresh processes each, subject and reference interleaved:\n", runs);
    const Pair pairs[] = {
        { "whole-document", "per-block", "RVSpellCheckHighlighter rehighlight(), 1 MB in a QTextEdit",
          "per-block pass: QSyntaxHighlighter with setFormat, 1 MB",
          "ratio whole-document / per-block (goal at most 0.25)", 1 },
        { "paragraph-100k", "paragraph-50k", "misspelledWords of one paragraph, 100 KB, new checker",
          "misspelledWords of one paragraph, 50 KB, new checker", "ratio 100 KB / 50 KB (goal at most 2.1)", 1000 },
        { "typed-paragraph-100k", "typed-paragraph-50k", "the same, every word judged before (typing), 100 KB",
          "the same, every word judged before (typing), 50 KB", "ratio 100 KB / 50 KB (goal at most 2.1)", 1000 },
        { "typing-checked", "typing-plain", "typing 10 characters into the 1 MB document, spell checked",
          "typing 10 characters into the 1 MB document, no highlighter", "ratio spell checked / no highlighter", 1000 },
        { "merge-60000", "merge-30000", "saving a user dictionary of 60,000 words, one learned",
          "saving a user dictionary of 30,000 words, one learned", "ratio 60,000 / 30,000 words (linear: about 2)",
          1000 },
    };
    for (const Pair &pair : pairs) {
        // Compares whole subject names. The name of a reference, such as per-block, selects no
        // pair.
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(pair.subject)))
            continue;
        compare(pair, runs);
        // Shows each pair as soon as it is done, even when the output goes to a file or pipe, and
        // keeps the order right against the next child's messages.
        std::fflush(stdout);
    }
    return 0;
}
