// Times the as-you-type spell check on large texts and prints each figure as
// a ratio to a reference measured in the same run.

#include "PresetHighlighter.h"
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"
#include "support/PlainMisspellingSearch.h"
#include "support/ProseGenerator.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVector>

#include <hunspell.hxx>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The machine is shared; the best of several runs is the steadiest figure.
const int repeats = 5;

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// The best of a few runs; set-up runs outside the timed part.
double best(const std::function<double()> &run, int times = repeats)
{
    double result = run();
    for (int i = 1; i < times; ++i)
        result = std::min(result, run());
    return result;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The least any check must do: split the text into words and ask the engine
// once about each distinct word.
int splitAndSpell(Hunspell &engine, const QString &text)
{
    QSet<QString> words;
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isWordCharacter(text.at(i))) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0 && i - start >= 2)
            words.insert(text.mid(start, i - start));
        start = -1;
    }
    int misspelled = 0;
    for (const QString &word : qAsConst(words)) {
        if (!engine.spell(word.toUtf8().toStdString()))
            ++misspelled;
    }
    return misspelled;
}

std::unique_ptr<RVSpellChecker> freshChecker(const QString &userFolder)
{
    std::unique_ptr<RVSpellChecker> checker(new RVSpellChecker);
    checker->load(QStringLiteral("en"), RVSpellCheckManager::dictionariesPath(), userFolder);
    return checker;
}

// A cache whose English checker is loaded but has judged no word yet.
void freshManager()
{
    RVSpellCheckManager::setInstance(new RVSpellCheckManager);
    RVSpellCheckManager::instance()->checker(QStringLiteral("en"));
}

// The pane as the editor has it, shown, with the text laid out.
void prepare(QTextEdit &edit, const QString &text)
{
    edit.resize(800, 600);
    edit.show();
    edit.setPlainText(text);
    QApplication::processEvents();
    edit.document()->documentLayout()->documentSize();
}

double presetRehighlight(const QString &text, const QVector<QList<RVTextRange>> &ranges)
{
    QTextEdit edit;
    PresetHighlighter *highlighter = new PresetHighlighter(&edit);
    highlighter->setRanges(ranges);
    prepare(edit, text);
    highlighter->setActive(true);
    return seconds([&] { highlighter->rehighlight(); });
}

double spellCheckRehighlight(const QString &text, QTextEdit *keep = nullptr)
{
    QTextEdit local;
    QTextEdit &edit = keep ? *keep : local;
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    highlighter->setEnabled(false);
    highlighter->changeLanguage(QStringLiteral("en"));
    prepare(edit, text);
    freshManager();
    // Switching spelling on is one rehighlight().
    return seconds([&] { highlighter->setEnabled(true); });
}

void line(const char *what, double value, const char *unit = "s")
{
    std::printf("  %-62s %9.3f %s\n", what, value, unit);
}

void document(const QString &userFolder)
{
    ProseGenerator generator(1);
    const QString text = generator.document(1 << 20);
    const QStringList blocks = text.split(QLatin1Char('\n'));
    const QString base = RVSpellCheckManager::dictionariesPath() + QStringLiteral("/en");
    Hunspell engine(QFile::encodeName(base + ".aff").constData(), QFile::encodeName(base + ".dic").constData());

    int words = 0;
    for (const QString &block : blocks)
        words += block.count(QLatin1Char(' ')) + 1;
    QVector<QList<RVTextRange>> ranges;
    int marks = 0;
    {
        std::unique_ptr<RVSpellChecker> checker = freshChecker(userFolder);
        for (const QString &block : blocks) {
            ranges.append(checker->distinctMisspelledWords(block));
            marks += ranges.last().size();
        }
    }
    std::printf("1 MB document: %d characters, %d paragraphs, about %d words, %d underlines (%.1f%%)\n", text.size(),
                blocks.size(), words, marks, 100.0 * marks / words);

    const double split = best([&] { return seconds([&] { splitAndSpell(engine, text); }); });
    const double check = best([&] {
        std::unique_ptr<RVSpellChecker> checker = freshChecker(userFolder);
        return seconds([&] {
            for (const QString &block : blocks)
                checker->distinctMisspelledWords(block);
        });
    });
    double apply = 0;
    double highlight = 0;
    for (int i = 0; i < repeats; ++i) {
        const double ours = spellCheckRehighlight(text);
        const double preset = presetRehighlight(text, ranges);
        std::printf("  run %d: setFormat alone %.3f s, rehighlight() %.3f s\n", i + 1, preset, ours);
        apply = i == 0 ? preset : std::min(apply, preset);
        highlight = i == 0 ? ours : std::min(highlight, ours);
    }
    const double floor = split + apply;
    line("floor: split + one spell() per distinct word, no widget", split);
    line("floor: the same ranges applied with setFormat alone", apply);
    line("checker alone, block by block, no widget", check);
    line("RVSpellCheckHighlighter rehighlight()", highlight);
    line("ratio rehighlight / floor (goal at most 1.1)", highlight / floor, "x");
    line("ratio checker alone / split + spell", check / split, "x");

    // Typing one character into a paragraph in the middle.
    QTextEdit plain;
    prepare(plain, text);
    QTextEdit checked;
    spellCheckRehighlight(text, &checked);
    auto typeInto = [&](QTextEdit &edit) {
        return best(
            [&] {
                QTextCursor cursor(edit.document()->findBlockByNumber(blocks.size() / 2));
                cursor.movePosition(QTextCursor::EndOfWord);
                return seconds([&] { cursor.insertText(QStringLiteral("x")); });
            },
            5);
    };
    const double typedPlain = typeInto(plain);
    const double typedChecked = typeInto(checked);
    line("typing one character, no highlighter", typedPlain * 1000, "ms");
    line("typing one character, spell checked", typedChecked * 1000, "ms");
    line("ratio typing spell checked / no highlighter", typedChecked / typedPlain, "x");
}

void paragraph(const QString &userFolder)
{
    ProseGenerator generator(2);
    const QString large = generator.paragraph(100 * 1024);
    const QString half = large.left(large.lastIndexOf(QLatin1Char(' '), large.size() / 2));
    std::printf("One paragraph: %d against %d characters\n", large.size(), half.size());

    auto misspelled = [&](const QString &text) {
        return best(
            [&] {
                std::unique_ptr<RVSpellChecker> checker = freshChecker(userFolder);
                return seconds([&] { checker->misspelledWords(text); });
            },
            5);
    };
    auto plain = [&](const QString &text, PlainSearch form) {
        std::unique_ptr<RVSpellChecker> checker = freshChecker(userFolder);
        return seconds([&] { plainMisspelledWords(*checker, text, form); });
    };
    auto highlighted = [&](const QString &text) { return best([&] { return spellCheckRehighlight(text); }); };

    const double small = misspelled(half);
    const double big = misspelled(large);
    line("misspelledWords, 50 KB", small * 1000, "ms");
    line("misspelledWords, 100 KB", big * 1000, "ms");
    line("ratio misspelledWords 100 KB / 50 KB (goal at most 2.1)", big / small, "x");
    const double smallHighlight = highlighted(half);
    const double bigHighlight = highlighted(large);
    line("rehighlight() of the paragraph in a QTextEdit, 50 KB", smallHighlight * 1000, "ms");
    line("rehighlight() of the paragraph in a QTextEdit, 100 KB", bigHighlight * 1000, "ms");
    line("ratio rehighlight() 100 KB / 50 KB", bigHighlight / smallHighlight, "x");
    const double unescapedSmall = plain(half, PlainSearch::Unescaped);
    const double unescapedBig = plain(large, PlainSearch::Unescaped);
    line("one regular expression search per token, unescaped, 50 KB", unescapedSmall * 1000, "ms");
    line("one regular expression search per token, unescaped, 100 KB", unescapedBig * 1000, "ms");
    line("ratio of that search 100 KB / 50 KB", unescapedBig / unescapedSmall, "x");
    line("ratio of that search / misspelledWords, 100 KB", unescapedBig / big, "x");
}

} // namespace

int main(int argc, char *argv[])
{
    // Learned words and user dictionaries stay out of the user's own folders.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_spelling"));
    const QString userFolder = home.path();

    document(userFolder);
    paragraph(userFolder);
    RVSpellCheckManager::setInstance(nullptr);
    return 0;
}
