/*
 * Tests the spell-check highlighter on real QTextEdit panes by reading the formats it leaves in
 * each block's layout, since the marks never become part of the text. The helpers turn those
 * formats into (start, length) ranges and a counting subclass records how many blocks a call
 * formats. Checks mostly follow a call directly, without the event loop, so the formatting has to
 * happen inside that call. The tests share one spell-check manager and the user dictionary folder
 * on disk, so both are reset around every run. The largest test compares two panes, one of them
 * formatted by the plain QSyntaxHighlighter pass.
 */
#include "spelling/RVSpellCheckHighlighter.h"
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"
#include "support/ProseGenerator.h"
#include "support/TextRangeToString.h"

#include "omx/FileUtils.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using Ranges = QList<RVTextRange>;

namespace {

// Counts the blocks that the highlighter formats.
class CountingHighlighter : public RVSpellCheckHighlighter
{
public:
    using RVSpellCheckHighlighter::RVSpellCheckHighlighter;

    // Counts calls, not distinct blocks: a block formatted twice adds two. Tests set it back to 0
    // just before the step they measure.
    int highlighted = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        // Counted before the base class decides anything, so a block also counts when spelling is
        // off or no language is set.
        ++highlighted;
        RVSpellCheckHighlighter::highlightBlock(text);
    }
};

// The spell-check underlines of one block, checking that each is red.
Ranges underlines(const QTextBlock &block)
{
    // Ranges come back in layout order, with starts counted from the beginning of the block. A
    // format with another underline style or colour is left out, so a wrongly coloured mark shows
    // up as a missing range in the caller's comparison.
    Ranges result;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline)
            continue;
        if (range.format.underlineColor() != QColor(Qt::red))
            continue;
        result.append(RVTextRange(range.start, range.length));
    }
    return result;
}

// Block numbers start at 0 and the block must exist: findBlockByNumber() returns an invalid block
// otherwise, and that has no layout to read.
Ranges underlines(QTextEdit &edit, int blockNumber = 0)
{
    return underlines(edit.document()->findBlockByNumber(blockNumber));
}

// Every block's layout formats, as (start, length) lists with the format.
QVector<QVector<QTextLayout::FormatRange>> allFormats(QTextDocument *document)
{
    // A block without marks still adds an empty list, so the index equals the block number and two
    // documents compare equal only if their marks sit in the same blocks.
    QVector<QVector<QTextLayout::FormatRange>> result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        result.append(block.layout()->formats());
    return result;
}

// A block has no lines until the layout has reached it; once laid out, even an empty paragraph has
// one. A result of 0 therefore means that the layout is complete.
int blocksWithoutLines(QTextDocument *document)
{
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            ++count;
    }
    return count;
}

// A pane as the editor shows it.
void showPane(QTextEdit &edit)
{
    // No blinking text cursor in the way of comparing two panes' pictures.
    edit.setCursorWidth(0);
    // Both panes need the same size, because the wrapping, the scroll range and the grabbed
    // picture all depend on it.
    edit.resize(700, 500);
    edit.show();
}

// The ways in which wholeDocumentPassMatchesPerBlockPass() makes a pane format its text. The value
// decides both how the panes are prepared and which call is then compared.
enum class Change {
    SpellingOn,
    OtherLanguage,
    LearnedWord,
    SpellingOff,
    AttachedDuringLayout,
    Pasted
};

} // namespace

// Needed to carry the enum through addColumn() and QFETCH as a QVariant. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestSpellCheckHighlighter : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after every test function, and for each data row
    // again, so rows cannot influence one another.
    void init();
    void cleanup();

    void underlinesMisspellings_data();
    void underlinesMisspellings();
    void rehighlightsOnChangeOnly_data();
    void rehighlightsOnChangeOnly();
    void switchingSpellingOffAndOn();
    void emptyCodeLeavesTheCacheAlone();
    void emptyDocumentLoadsNoDictionary();
    void learnedWordInOnePane();
    void typingRehighlightsTheBlockOnly();
    void wholeDocumentPassMatchesPerBlockPass_data();
    void wholeDocumentPassMatchesPerBlockPass();
    void attachedHighlighterFormatsOnce();
    void deletedHighlighterLeavesThePlainText();
};

void TestSpellCheckHighlighter::init()
{
    RVSpellCheckManager::setInstance(nullptr);
    // Words learned by a case must not reach the next one.
    QDir(RVSpellCheckManager::userDictionariesPath()).removeRecursively();
    // The folder is put back empty, so a test starts with it present but without learned words. If
    // this check fails, QtTest does not run the test function. Tests that watch for the folder's
    // creation delete it again themselves.
    QVERIFY(QDir().mkpath(RVSpellCheckManager::userDictionariesPath()));
}

void TestSpellCheckHighlighter::cleanup()
{
    // Runs after a failed test as well, so the next one never meets a manager left over from it.
    RVSpellCheckManager::setInstance(nullptr);
}

// Expected ranges are (start, length) in UTF-16 units, not bytes.
void TestSpellCheckHighlighter::underlinesMisspellings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("misspelling") << "en"
                                 << "teh cat" << Ranges { { 0, 3 } };
    QTest::newRow("repeats") << "en"
                             << "  teh   teh " << Ranges { { 2, 3 }, { 8, 3 } };
    QTest::newRow("word before a comma") << "en"
                                         << "teh, cat" << Ranges { { 0, 3 } };
    // The curly apostrophe takes three bytes in UTF-8 but one QChar, so "teh's" starts at 31. Its
    // length of 5 shows that the mark covers the possessive ending too.
    QTest::newRow("contractions and possessives are words")
        << "en" << QString::fromUtf8("It wasn\u2019t the dog's, I've seen teh's") << Ranges { { 31, 5 } };
    // A single letter gets no mark, even when it is no word.
    QTest::newRow("one-letter misspelling") << "en"
                                            << "q cat" << Ranges {};
    QTest::newRow("German") << "de"
                            << "Die Katze schlaeft" << Ranges { { 10, 8 } };
    QTest::newRow("code without dictionary") << "zz"
                                             << "teh cat" << Ranges {};
    QTest::newRow("empty code") << ""
                                << "teh cat" << Ranges {};
}

void TestSpellCheckHighlighter::underlinesMisspellings()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(Ranges, expected);

    QTextEdit edit;
    edit.setPlainText(text);
    // The pane is the highlighter's parent and deletes it, so the test must not do so.
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    QCOMPARE(highlighter->parent(), &edit);
    QCOMPARE(highlighter->document(), edit.document());
    QVERIFY(highlighter->isEnabled());
    highlighter->changeLanguage(language);

    QCOMPARE(underlines(edit), expected);
    // Nothing but the red spell-check underline is set.
    QTextCharFormat format;
    format.setUnderlineColor(QColor(Qt::red));
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    // underlines() drops formats it does not recognise, so an extra one would go unnoticed there.
    // Here each range is compared with all its properties, and any addition such as a background
    // fails.
    for (const QTextLayout::FormatRange &range : edit.document()->firstBlock().layout()->formats())
        QVERIFY(range.format == format);
    // Marks live in the layout only.
    QCOMPARE(edit.toPlainText(), text);
    // setPlainText() leaves a document unmodified and without undo steps, so either check fails if
    // marking had gone through an edit.
    QVERIFY(!edit.document()->isModified());
    QVERIFY(!edit.document()->isUndoAvailable());
}

// The document has two blocks, so every pass adds 2. The "both" row switches spelling off (2) and
// then changes the language (2), which gives 4. A language change formats the blocks even while
// spelling is off.
void TestSpellCheckHighlighter::rehighlightsOnChangeOnly_data()
{
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("blocksFormatted");

    // From English with the given state, then the state, then the language.
    QTest::newRow("same values") << true << true << "en" << 0;
    QTest::newRow("same values while off") << false << false << "en" << 0;
    QTest::newRow("other language") << true << true << "de" << 2;
    QTest::newRow("other language while off") << false << false << "de" << 2;
    QTest::newRow("language without dictionary") << true << true << "zz" << 2;
    QTest::newRow("empty code") << true << true << "" << 2;
    QTest::newRow("spelling off") << true << false << "en" << 2;
    QTest::newRow("spelling on") << false << true << "en" << 2;
    QTest::newRow("both") << true << false << "de" << 4;
}

void TestSpellCheckHighlighter::rehighlightsOnChangeOnly()
{
    QFETCH(bool, enabledBefore);
    QFETCH(bool, enabled);
    QFETCH(QString, language);
    QFETCH(int, blocksFormatted);

    QTextEdit edit;
    edit.setPlainText(QStringLiteral("teh cat\nthe dgo"));
    CountingHighlighter *highlighter = new CountingHighlighter(&edit);
    highlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(highlighter->highlighted, 2);
    // This call may run a pass of its own, which is why the counter is cleared only after it.
    highlighter->setEnabled(enabledBefore);

    highlighter->highlighted = 0;
    highlighter->setEnabled(enabled);
    highlighter->changeLanguage(language);
    QCOMPARE(highlighter->highlighted, blocksFormatted);
    QCOMPARE(highlighter->isEnabled(), enabled);
}

void TestSpellCheckHighlighter::switchingSpellingOffAndOn()
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("teh cat\nthe dgo"));
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    highlighter->setEnabled(false);
    QVERIFY(!highlighter->isEnabled());
    // The language is set while spelling is off. It draws nothing but has to be remembered,
    // because the next switch-on must produce marks without naming it again.
    highlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(underlines(edit, 0), Ranges {});

    highlighter->setEnabled(true);
    QCOMPARE(underlines(edit, 0), (Ranges { { 0, 3 } }));
    QCOMPARE(underlines(edit, 1), (Ranges { { 4, 3 } }));

    highlighter->setEnabled(false);
    QCOMPARE(underlines(edit, 0), Ranges {});
    QCOMPARE(underlines(edit, 1), Ranges {});

    // A language without dictionary clears the marks as well.
    highlighter->setEnabled(true);
    highlighter->changeLanguage(QStringLiteral("zz"));
    QCOMPARE(underlines(edit, 0), Ranges {});
}

void TestSpellCheckHighlighter::emptyCodeLeavesTheCacheAlone()
{
    // The cache shows itself by creating the user dictionary folder.
    QVERIFY(QDir(RVSpellCheckManager::userDictionariesPath()).removeRecursively());
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("teh cat"));
    CountingHighlighter *highlighter = new CountingHighlighter(&edit);
    // No language has been set, so the block is visited and counted, yet no checker may be
    // requested.
    highlighter->rehighlight();
    QCOMPARE(highlighter->highlighted, 1);
    QVERIFY(!QFileInfo::exists(RVSpellCheckManager::userDictionariesPath()));

    // The counterpart to the check above: with a real code the folder does appear, so its absence
    // before means something.
    highlighter->changeLanguage(QStringLiteral("en"));
    QVERIFY(QFileInfo::exists(RVSpellCheckManager::userDictionariesPath()));
}

void TestSpellCheckHighlighter::emptyDocumentLoadsNoDictionary()
{
    // The cache shows itself by creating the user dictionary folder.
    QVERIFY(QDir(RVSpellCheckManager::userDictionariesPath()).removeRecursively());
    QTextEdit edit;
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    // Setting a language on an empty document must put off loading the dictionary until there is
    // text to check.
    highlighter->changeLanguage(QStringLiteral("en"));
    QVERIFY(!QFileInfo::exists(RVSpellCheckManager::userDictionariesPath()));

    // The first text asks for the checker and is underlined.
    edit.setPlainText(QStringLiteral("teh"));
    QVERIFY(QFileInfo::exists(RVSpellCheckManager::userDictionariesPath()));
    // No event loop runs after setPlainText(), so the mark has to be made while the text is being
    // set.
    QVERIFY(!edit.document()->firstBlock().layout()->formats().isEmpty());
}

void TestSpellCheckHighlighter::learnedWordInOnePane()
{
    const QString text = QStringLiteral("a qzxv here\nqzxv there");
    QTextEdit first;
    QTextEdit second;
    first.setPlainText(text);
    second.setPlainText(text);
    RVSpellCheckHighlighter *firstHighlighter = new RVSpellCheckHighlighter(&first);
    RVSpellCheckHighlighter *secondHighlighter = new RVSpellCheckHighlighter(&second);
    firstHighlighter->changeLanguage(QStringLiteral("en"));
    secondHighlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(underlines(first), (Ranges { { 2, 4 } }));
    QCOMPARE(underlines(second), (Ranges { { 2, 4 } }));

    // What a pane does when the user learns a word.
    RVSpellCheckManager::instance()->checker(QStringLiteral("en"))->learnWord(QStringLiteral("qzxv"));
    // Only the first pane formats again. Both panes use the manager's English checker, so the
    // second one knows the word too, but its old marks stay until its blocks are formatted.
    firstHighlighter->rehighlight();
    QCOMPARE(underlines(first, 0), Ranges {});
    QCOMPARE(underlines(first, 1), Ranges {});
    QCOMPARE(underlines(second, 0), (Ranges { { 2, 4 } }));
    QCOMPARE(underlines(second, 1), (Ranges { { 0, 4 } }));

    // The other pane drops its mark when the block is formatted again.
    QTextCursor cursor(second.document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    // The insertion formats block 0 alone, so its mark goes while block 1 keeps the outdated one.
    cursor.insertText(QStringLiteral("!"));
    QCOMPARE(underlines(second, 0), Ranges {});
    QCOMPARE(underlines(second, 1), (Ranges { { 0, 4 } }));
}

void TestSpellCheckHighlighter::typingRehighlightsTheBlockOnly()
{
    QStringList paragraphs;
    for (int i = 0; i < 400; ++i)
        paragraphs << QStringLiteral("Paragraph %1 tells of teh cat, the dog and a long walk in the rain.").arg(i);
    QTextEdit edit;
    edit.resize(600, 400);
    edit.show();
    edit.setPlainText(paragraphs.join(QLatin1Char('\n')));
    CountingHighlighter *highlighter = new CountingHighlighter(&edit);
    highlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(highlighter->highlighted, paragraphs.size());

    // The cursor starts at the beginning of the block, so EndOfWord puts it right behind
    // "Paragraph" and the typed letter lengthens that word.
    QTextCursor cursor(edit.document()->findBlockByNumber(200));
    cursor.movePosition(QTextCursor::EndOfWord);
    edit.setTextCursor(cursor);
    highlighter->highlighted = 0;
    QTest::keyClicks(&edit, QStringLiteral("x"));
    // QSyntaxHighlighter moves on to the next block only when a block's state changes, so one
    // keystroke must cost one block out of 400.
    QCOMPARE(highlighter->highlighted, 1);
    QVERIFY(edit.document()->findBlockByNumber(200).text().startsWith(QLatin1String("Paragraphx 200")));
    // "Paragraphx" is now a misspelling of length 10 at 0, and "teh" has moved from 23 to 24.
    // Block 199 still has it at 23.
    QCOMPARE(underlines(edit, 200), (Ranges { { 0, 10 }, { 24, 3 } }));
    QCOMPARE(underlines(edit, 199), (Ranges { { 23, 3 } }));
}

void TestSpellCheckHighlighter::wholeDocumentPassMatchesPerBlockPass_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("switching spelling on") << Change::SpellingOn;
    QTest::newRow("changing the language") << Change::OtherLanguage;
    QTest::newRow("learning a word") << Change::LearnedWord;
    QTest::newRow("switching spelling off") << Change::SpellingOff;
    QTest::newRow("attaching while the document is still being laid out") << Change::AttachedDuringLayout;
    QTest::newRow("pasting a long text") << Change::Pasted;
}

// Two panes get the same text and the same change. The second is then formatted again by the base
// class, and marks, scroll position, text and picture have to agree.
void TestSpellCheckHighlighter::wholeDocumentPassMatchesPerBlockPass()
{
    QFETCH(Change, change);

    // Long enough that Qt lays it out in steps from the event loop.
    const QString text = ProseGenerator(11).document(300 * 1024);
    // A paste goes into the middle of a word of a short text.
    const QString before = QStringLiteral("Before teh paste, after it.");
    // Position 9 lies between "te" and "h" of "teh", so the paste breaks a marked word and both
    // halves join the pasted text.
    const int pasteAt = 9;
    const QString result = change == Change::Pasted ? before.left(pasteAt) + text + before.mid(pasteAt) : text;
    QTextEdit ours;
    QTextEdit perBlock;
    showPane(ours);
    showPane(perBlock);
    ours.setPlainText(change == Change::Pasted ? before : text);
    perBlock.setPlainText(change == Change::Pasted ? before : text);
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&ours);
    RVSpellCheckHighlighter *reference = new RVSpellCheckHighlighter(&perBlock);
    RVSpellChecker *english = RVSpellCheckManager::instance()->checker(QStringLiteral("en"));

    // Applies the change to one pane through its highlighter, so that both panes go through
    // identical steps.
    auto apply = [&](RVSpellCheckHighlighter *target) {
        switch (change) {
        case Change::SpellingOn:
        case Change::AttachedDuringLayout:
            target->changeLanguage(QStringLiteral("en"));
            break;
        case Change::OtherLanguage:
            target->changeLanguage(QStringLiteral("de"));
            break;
        case Change::LearnedWord:
            target->rehighlight();
            break;
        case Change::SpellingOff:
            target->setEnabled(false);
            break;
        case Change::Pasted: {
            QTextEdit *pane = qobject_cast<QTextEdit *>(target->parent());
            QTextCursor cursor(pane->document());
            cursor.setPosition(pasteAt);
            // paste() inserts at the pane's own cursor, so the positioned copy has to be handed
            // back first.
            pane->setTextCursor(cursor);
            QApplication::clipboard()->setText(text);
            pane->paste();
            break;
        }
        }
    };
    // The attaching case skips this preparation, since waiting here would finish the very layout
    // it wants to interrupt.
    if (change != Change::AttachedDuringLayout) {
        highlighter->changeLanguage(QStringLiteral("en"));
        reference->changeLanguage(QStringLiteral("en"));
        // The language is already known at this point, so switching spelling on later is the only
        // step that can bring the marks back.
        if (change == Change::SpellingOn) {
            highlighter->setEnabled(false);
            reference->setEnabled(false);
        }
        QTRY_COMPARE(ours.document()->documentLayout()->documentSize(),
                     perBlock.document()->documentLayout()->documentSize());
        // Scrolling to the middle keeps the comparison away from the top, where a jump back to 0
        // would not show.
        ours.verticalScrollBar()->setValue(ours.verticalScrollBar()->maximum() / 2);
        perBlock.verticalScrollBar()->setValue(ours.verticalScrollBar()->value());
    }
    if (change == Change::SpellingOn) {
        highlighter->setEnabled(true);
        reference->setEnabled(true);
    } else {
        // Learning a word that really occurs in the middle block makes sure that the pass has a
        // mark to remove. It is learned once, before either pane formats again, because both use
        // the same checker.
        if (change == Change::LearnedWord) {
            const QTextBlock middle = ours.document()->findBlockByNumber(ours.document()->blockCount() / 2);
            const QList<RVTextRange> found = english->distinctMisspelledWords(middle.text());
            QVERIFY(!found.isEmpty());
            english->learnWord(middle.text().mid(found.first().start, found.first().length));
        }
        apply(highlighter);
        apply(reference);
    }
    // Read after the change, so scrolling caused by the change itself, such as a paste, is not
    // counted as a difference.
    const int scrolled = ours.verticalScrollBar()->value();
    // What QSyntaxHighlighter itself does: format and lay out block by block.
    reference->QSyntaxHighlighter::rehighlight();

    // The qualified call above selects the base class's pass, but highlightBlock() is virtual, so
    // the same marking code ran in both panes. Only the way the pass is carried out differs.
    QCOMPARE(allFormats(ours.document()), allFormats(perBlock.document()));
    QCOMPARE(ours.verticalScrollBar()->value(), scrolled);
    // Only the paste edits the document. In the other cases formatting must leave neither a
    // modified flag nor an undo step.
    QCOMPARE(ours.document()->isModified(), change == Change::Pasted);
    QCOMPARE(ours.document()->isUndoAvailable(), change == Change::Pasted);
    QCOMPARE(ours.toPlainText(), result);

    // Laid out in full, no block is left without lines, and the pane looks
    // as the block-by-block pass leaves it.
    ours.document()->documentLayout()->documentSize();
    QTRY_COMPARE(blocksWithoutLines(ours.document()), 0);
    perBlock.document()->documentLayout()->documentSize();
    // The scroll ranges have to agree first: setValue() clamps to the maximum, so a shorter range
    // could leave the panes at different places and spoil the picture comparison.
    QTRY_COMPARE(ours.verticalScrollBar()->maximum(), perBlock.verticalScrollBar()->maximum());
    perBlock.verticalScrollBar()->setValue(ours.verticalScrollBar()->value());
    QCOMPARE(ours.viewport()->grab().toImage(), perBlock.viewport()->grab().toImage());
}

void TestSpellCheckHighlighter::attachedHighlighterFormatsOnce()
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("teh cat\nthe dgo\nand more"));
    CountingHighlighter *highlighter = new CountingHighlighter(&edit);
    highlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(highlighter->highlighted, 3);
    // Nothing is left for QSyntaxHighlighter to format again from the event loop.
    QTest::qWait(50);
    // Attaching to a document makes QSyntaxHighlighter schedule a delayed pass. Had that run as
    // well, the count would be 6 instead of 3.
    QCOMPARE(highlighter->highlighted, 3);
    QCOMPARE(underlines(edit, 1), (Ranges { { 4, 3 } }));
}

void TestSpellCheckHighlighter::deletedHighlighterLeavesThePlainText()
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("teh cat\nthe dgo"));
    RVSpellCheckHighlighter *highlighter = new RVSpellCheckHighlighter(&edit);
    highlighter->changeLanguage(QStringLiteral("en"));
    QCOMPARE(underlines(edit, 1), (Ranges { { 4, 3 } }));

    // The document outlives the highlighter, which takes its marks along.
    delete highlighter;
    QCOMPARE(underlines(edit, 0), Ranges {});
    QCOMPARE(underlines(edit, 1), Ranges {});
    QTextCursor cursor(edit.document());
    // A new cursor stands at the start of the document, so this adds another misspelling to block
    // 0. It stays unmarked, which shows that edits no longer reach a highlighter.
    cursor.insertText(QStringLiteral("teh "));
    QCOMPARE(underlines(edit, 0), Ranges {});
    QCOMPARE(edit.toPlainText(), QStringLiteral("teh teh cat\nthe dgo"));
}

// Supplies main() with the application object that widgets and the clipboard need. The include
// below brings in the moc output, as the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSpellCheckHighlighter)

#include "TestSpellCheckHighlighter.moc"
