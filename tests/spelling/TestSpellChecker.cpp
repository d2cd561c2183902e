/*
 * Checks a spell checker from loading to the saving done by its destructor, using small
 * dictionaries that it writes into a temporary folder and the installed English one. Before each
 * test case the user dictionary folder is emptied, so what a case finds there was put there by the
 * case itself. The tests of ignoring, learning and saving end a "run" by destroying the checker,
 * which is when the user dictionary is written; they then read the file's bytes or load a second
 * checker as the next run. The search tables instead share two cached checkers and compare results
 * with listed ranges or with a plain search. Further cases measure memory growth and provoke
 * failing saves through POSIX limits, permissions, special files and links.
 */
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"
#include "support/AllocationProbe.h"
#include "support/PlainMisspellingSearch.h"
#include "support/SpecialFile.h"
#include "support/TextRangeToString.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cctype>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Ranges = QList<RVTextRange>;

// The test tables carry their values in QVariant, so the enumeration must be a known metatype
// before it can be a column type and be fetched again.
Q_DECLARE_METATYPE(SpecialFile)

namespace {

// Keeps the first occurrence of each range in its original place, which is the order the distinct
// search has to answer in. The ranges {2,3} {8,3} {2,3} {8,3} become {2,3} {8,3}.
Ranges withoutRepeats(const Ranges &ranges)
{
    Ranges result;
    for (const RVTextRange &range : ranges) {
        if (!result.contains(range))
            result.append(range);
    }
    return result;
}

// Replaces the content, since WriteOnly truncates. The file is flushed and closed when the QFile
// goes out of scope, so a checker loaded afterwards sees all of it. A failed check here marks the
// test as failed but returns from this helper alone; the calling test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// A file that cannot be opened and an empty file both give an empty array. The callers compare
// with content that is never empty, so a missing file still fails their comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

// Qt Test runs the private slots without parameters in the order of declaration, once per row
// where a slot of the same name ending in _data fills a table. The helpers below are ordinary
// private methods, so the two-argument load() is not taken for a test.
class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void load_data();
    void load();
    void invalidCheckerAnswersSafely_data();
    void invalidCheckerAnswersSafely();

    void misspelledWords_data();
    void misspelledWords();
    void matchesPlainSearch_data();
    void matchesPlainSearch();

    void suggestions();
    void encodesThroughTheDictionaryCodec();
    void engineReadsUpToAZeroCharacter_data();
    void engineReadsUpToAZeroCharacter();
    void ignoredWordsLastOneRun();
    void learnedWordsSurvive();

    void userDictionaryFirstWrite();
    void userDictionaryMergeOrder_data();
    void userDictionaryMergeOrder();
    void userDictionaryLeftAloneWhenNothingLearned_data();
    void userDictionaryLeftAloneWhenNothingLearned();
    void learnedWordWithSlash();
    void learnWordRefusesLineBreaks_data();
    void learnWordRefusesLineBreaks();
    void verdictsKeepBoundedMemory_data();
    void verdictsKeepBoundedMemory();
    void checkingALongTextKeepsNoCopyOfIt();
    void userDictionaryRewriteKeepsOldFileOnWriteError();
    void userDictionaryUnreadableIsNotOverwritten();
    void userDictionaryNeverReplacesASpecialFile_data();
    void userDictionaryNeverReplacesASpecialFile();
    void userDictionaryBehindALinkIsSavedToItsTarget_data();
    void userDictionaryBehindALinkIsSavedToItsTarget();

private:
    // Hands the checker over to the caller even when loading failed. Letting go of it is part of
    // many tests, because destruction saves the user dictionary.
    std::unique_ptr<RVSpellChecker> load(const QString &lang, const QString &dictionaryDir = QString());
    QString userDictionary(const QString &lang) const;

    // The pointer stays owned by the test object; callers must not delete it.
    RVSpellChecker *searchChecker(const QString &lang);

    // Declared ahead of the cached checkers: members are destroyed in reverse order, so those
    // checkers go, and save, while both temporary folders still exist.
    QTemporaryDir m_dictionaries;
    QTemporaryDir m_home;
    // The same path in each case; init() empties the folder behind it without changing the name.
    QString m_userDir;
    // Loaded once for the many rows of the search tables.
    std::unique_ptr<RVSpellChecker> m_tiny;
    std::unique_ptr<RVSpellChecker> m_english;
};

// Writes the main dictionaries once for all tests. Each pair differs in what matters to loading:
// its encoding, the name that encoding goes by, or a missing .dic file.
void TestSpellChecker::initTestCase()
{
    QVERIFY(m_dictionaries.isValid());
    QVERIFY(m_home.isValid());
    const QString dir = m_dictionaries.path() + QLatin1Char('/');
    // TRY lists the letters Hunspell tries out when it makes suggestions.
    const QByteArray tryLine = "TRY esianrtolcdugmfphbyvkwzxjq\n";

    writeFile(dir + "tiny.aff", "SET UTF-8\n" + tryLine);
    // The first line of a .dic file is the number of words, here seven. "teh", "zork" and "blorp"
    // are left out on purpose of the list, as the tests rely on their being misspelled.
    writeFile(dir + "tiny.dic", QStringLiteral("7\ncat\ndog\nthe\nqq\nкот\nγάτα\ncafé\n").toUtf8());

    QTextCodec *latin1 = QTextCodec::codecForName("ISO-8859-1");
    // mid(4) cuts off the leading "TRY ", so the accented letters and the plain ones end up on one
    // TRY line. The whole text is encoded as Latin-1, one byte per letter, to agree with the SET
    // line.
    writeFile(dir + "latin.aff",
              latin1->fromUnicode(QStringLiteral("SET ISO8859-1\nTRY éè") + QString::fromLatin1(tryLine.mid(4))));
    writeFile(dir + "latin.dic", latin1->fromUnicode(QStringLiteral("3\ncafé\ncrème\nsoup\n")));

    // Both files are well formed apart from the encoding name, so a refusal to load can be traced
    // to the missing codec.
    writeFile(dir + "unknown.aff", "SET X-NO-SUCH-CHARSET\n" + tryLine);
    writeFile(dir + "unknown.dic", "1\ncat\n");

    writeFile(dir + "nodic.aff", "SET UTF-8\n" + tryLine);

    // Encodings that Hunspell names otherwise than Qt.
    QTextCodec *cp1251 = QTextCodec::codecForName("windows-1251");
    // The SET line uses Hunspell's name while the bytes come from Qt's codec of another name. The
    // words can be recognised just when the checker maps the first name to the second.
    writeFile(dir + "cyrillic.aff", "SET microsoft-cp1251\nTRY " + cp1251->fromUnicode(QStringLiteral("оеатк\n")));
    writeFile(dir + "cyrillic.dic", cp1251->fromUnicode(QStringLiteral("2\nкот\nмир\n")));
    QTextCodec *devanagari = QTextCodec::codecForName("Iscii-Dev");
    writeFile(dir + "devanagari.aff", "SET ISCII-DEVANAGARI\n");
    writeFile(dir + "devanagari.dic", "1\n" + devanagari->fromUnicode(QString::fromUtf8("नमस्ते")) + "\n");
}

void TestSpellChecker::init()
{
    // Every case starts without user dictionaries.
    m_userDir = m_home.path() + QStringLiteral("/Dictionaries");
    // Also clears what a failed case left behind, such as a link or a FIFO at the dictionary's
    // path, because a failed check returns before the case's own clean-up.
    QDir(m_userDir).removeRecursively();
    QVERIFY(QDir().mkpath(m_userDir));
}

std::unique_ptr<RVSpellChecker> TestSpellChecker::load(const QString &lang, const QString &dictionaryDir)
{
    // The result of load() is dropped here, so callers that depend on a working dictionary ask
    // isValid(). An empty folder argument stands for the dictionaries written by initTestCase().
    std::unique_ptr<RVSpellChecker> checker(new RVSpellChecker);
    checker->load(lang, dictionaryDir.isEmpty() ? m_dictionaries.path() : dictionaryDir, m_userDir);
    return checker;
}

// Gives the search tables a checker without loading a dictionary for every row. Since rows share
// it, they must not ignore or learn words through it: the change would reach all later rows.
RVSpellChecker *TestSpellChecker::searchChecker(const QString &lang)
{
    // A reference, so that the assignment below fills the member. Any code other than "en" lands
    // in the slot of the tiny dictionary, and whichever code came first would be served from then
    // on; callers pass "en" or "tiny".
    std::unique_ptr<RVSpellChecker> &checker = lang == QLatin1String("en") ? m_english : m_tiny;
    if (!checker)
        checker = load(lang, lang == QLatin1String("en") ? RVSpellCheckManager::dictionariesPath() : QString());
    return checker.get();
}

QString TestSpellChecker::userDictionary(const QString &lang) const
{
    return m_userDir + QLatin1Char('/') + lang + QStringLiteral(".dic");
}

void TestSpellChecker::load_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("valid");

    QTest::newRow("dictionary pair") << "tiny" << true;
    // The affix file alone decides whether a checker is valid; a missing word list merely leaves
    // it without words.
    QTest::newRow("affix file without .dic") << "nodic" << true;
    QTest::newRow("no affix file") << "missing" << false;
    QTest::newRow("empty code") << "" << false;
    QTest::newRow("encoding without codec") << "unknown" << false;
    QTest::newRow("Hunspell's name of the Windows Cyrillic encoding") << "cyrillic" << true;
    QTest::newRow("Hunspell's name of the Devanagari encoding") << "devanagari" << true;
}

void TestSpellChecker::load()
{
    QFETCH(QString, lang);
    QFETCH(bool, valid);

    RVSpellChecker checker;
    // A checker is invalid until load() succeeds, and the value load() returns must agree with
    // isValid() afterwards.
    QCOMPARE(checker.isValid(), false);
    QCOMPARE(checker.load(lang, m_dictionaries.path(), m_userDir), valid);
    QCOMPARE(checker.isValid(), valid);
}

void TestSpellChecker::invalidCheckerAnswersSafely_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("no affix file") << "missing";
    QTest::newRow("encoding without codec") << "unknown";
}

// A checker without a dictionary has to treat every word as correct, so that a missing dictionary
// does not underline the whole text. The calls that change state must do nothing.
void TestSpellChecker::invalidCheckerAnswersSafely()
{
    QFETCH(QString, lang);
    {
        // The inner scope destroys the checker before the folder is examined, so a file written by
        // the destructor would be noticed too.
        std::unique_ptr<RVSpellChecker> checker = load(lang);
        QVERIFY(!checker->isValid());
        QVERIFY(checker->spell(QStringLiteral("qzxw")) >= 1);
        QVERIFY(checker->suggestions(QStringLiteral("qzxw")).isEmpty());
        QVERIFY(checker->misspelledWords(QStringLiteral("qzxw cat")).isEmpty());
        QVERIFY(checker->isCorrect(QStringLiteral("qzxw cat")));
        checker->ignoreWord(QStringLiteral("qzxw"));
        checker->learnWord(QStringLiteral("qzxw"));
    }
    // Nothing is written for a checker without a dictionary.
    QVERIFY(QDir(m_userDir).isEmpty());
}

// Expected ranges are pairs of start and length, counted in QString characters of the text as
// passed in. The list follows the misspelled tokens in text order and gives, for each, its
// occurrences in the whole text.
void TestSpellChecker::misspelledWords_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("teh cat") << "en"
                             << "teh cat" << Ranges { { 0, 3 } };
    // Two tokens are misspelled and each one's search finds both places, so two times two ranges
    // result. Callers that want each place once use distinctMisspelledWords().
    QTest::newRow("each occurrence once per repetition")
        << "en"
        << "  teh   teh " << Ranges { { 2, 3 }, { 8, 3 }, { 2, 3 }, { 8, 3 } };
    QTest::newRow("trailing comma is punctuation") << "en"
                                                   << "teh, cat" << Ranges { { 0, 3 } };
    QTest::newRow("correct word before a comma") << "en"
                                                 << "cat, dog" << Ranges {};
    QTest::newRow("trailing commas at the end") << "tiny"
                                                << "cat teh,," << Ranges { { 4, 3 } };
    // A comma between letters does not split, so the five characters "qq,zz" are judged as one
    // word, although "qq" alone is in the dictionary.
    QTest::newRow("inner comma keeps one token") << "tiny"
                                                 << "qq,zz" << Ranges { { 0, 5 } };
    QTest::newRow("one token of one-letter words") << "tiny"
                                                   << "a,b" << Ranges { { 0, 3 } };
    // Tokens of a single letter are not reported, whereas "a,b" above is one token of three
    // characters and is.
    QTest::newRow("two tokens of one letter each") << "tiny"
                                                   << "x\\y" << Ranges {};
    QTest::newRow("leading comma never matches") << "tiny"
                                                 << "dog ,teh" << Ranges {};
    QTest::newRow("caret inside a token") << "tiny"
                                          << "teh^zz cat" << Ranges { { 0, 6 } };
    QTest::newRow("caret at a token's start never matches") << "tiny"
                                                            << "^teh" << Ranges {};
    // The backslash ends "teh" and opens a new token, which goes unreported as in the next row.
    // That leaves the range {0, 3} alone.
    QTest::newRow("backslash begins a token") << "tiny"
                                              << "teh\\zzq" << Ranges { { 0, 3 } };
    QTest::newRow("token after a backslash is skipped") << "tiny"
                                                        << "cat \\teh" << Ranges {};
    QTest::newRow("one-letter tokens") << "tiny"
                                       << "x q z" << Ranges {};
    QTest::newRow("empty") << "tiny"
                           << "" << Ranges {};
    QTest::newRow("white space only") << "tiny"
                                      << " \t\n\u00a0 " << Ranges {};
    // Token "teh" is found at 0 and again at 4, where the comma bounds it; token "teh,cat" then
    // adds its own seven characters from 4. Ranges may therefore overlap.
    QTest::newRow("occurrence inside a comma token") << "tiny"
                                                     << "teh teh,cat" << Ranges { { 0, 3 }, { 4, 3 }, { 4, 7 } };
    // Both spellings are wrong, yet each search is case-sensitive and finds just its own place,
    // giving two ranges instead of four.
    QTest::newRow("case-sensitive occurrences") << "tiny"
                                                << "teh Teh" << Ranges { { 0, 3 }, { 4, 3 } };
    // Offsets count characters, not encoded bytes: "кто" starts at 4, while in UTF-8 it would
    // start at byte 7.
    QTest::newRow("non-Latin scripts") << "tiny"
                                       << "кот кто γάτα γατα" << Ranges { { 4, 3 }, { 13, 4 } };
    // White space is neither trimmed nor folded: two tabs, "cat", a space, a line feed and two
    // spaces put "teh" at 2 + 3 + 4 = 9.
    QTest::newRow("positions in the text as passed in") << "tiny"
                                                        << "\t\tcat \n  teh" << Ranges { { 9, 3 } };

    // An apostrophe between two letters is part of the word.
    QTest::newRow("a contraction is one correct word") << "en"
                                                       << "It wasn't me, I've said." << Ranges {};
    QTest::newRow("a contraction with a curly apostrophe")
        << "en" << QString::fromUtf8("It wasn\u2019t me, I\u2019ve said.") << Ranges {};
    QTest::newRow("a possessive is one correct word") << "en"
                                                      << "the cat's bowl" << Ranges {};
    QTest::newRow("a misspelled possessive is one underline") << "en"
                                                              << "teh's bowl" << Ranges { { 0, 5 } };
    QTest::newRow("a misspelled possessive with a curly apostrophe")
        << "en" << QString::fromUtf8("teh\u2019s bowl") << Ranges { { 0, 5 } };
    // "the" alone is correct, so the range shows that the word is judged together with its ending:
    // five characters from 7.
    QTest::newRow("a wrong possessive of a correct word") << "en"
                                                          << "one of the's" << Ranges { { 7, 5 } };
    // The marks lie outside the ranges, which start at 1 and 11. The word occurs twice, so the
    // pair of ranges is listed twice, with straight and curly marks treated alike.
    QTest::newRow("quote marks around a word delimit it")
        << "en"
        << "'teh' and \u2018teh\u2019" << Ranges { { 1, 3 }, { 11, 3 }, { 1, 3 }, { 11, 3 } };
    QTest::newRow("a trailing apostrophe delimits") << "en"
                                                    << "the dogs' bowls" << Ranges {};
    // The apostrophe splits here, and the "s" left over is a one-letter token that is not
    // reported.
    QTest::newRow("an apostrophe beside a digit delimits") << "en"
                                                           << "the 1990's" << Ranges {};
    // The token "zork's" gives {0, 6}. The token "zork" is then searched in the whole text, where
    // the apostrophe counts as a boundary, so it matches inside the possessive at 0 as well as at
    // 7.
    QTest::newRow("the word part of a possessive is found alone too")
        << "tiny"
        << "zork's zork" << Ranges { { 0, 6 }, { 0, 4 }, { 7, 4 } };
}

// The three questions must agree on one text: the distinct list is the full list without its
// repeats, and a text is correct exactly when the full list is empty.
void TestSpellChecker::misspelledWords()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(Ranges, expected);

    RVSpellChecker *checker = searchChecker(lang);
    QVERIFY(checker->isValid());
    QCOMPARE(checker->misspelledWords(text), expected);
    QCOMPARE(checker->distinctMisspelledWords(text), withoutRepeats(expected));
    QCOMPARE(checker->isCorrect(text), expected.isEmpty());
}

// Provides texts without expected results, since the plain search works these out. The fixed ones
// target boundaries: commas, carets, backslashes, apostrophes, digits and underscores next to a
// word, a combining accent, and a letter outside the basic plane that takes two QChars.
void TestSpellChecker::matchesPlainSearch_data()
{
    QTest::addColumn<QString>("text");

    const QStringList texts = {
        "teh teh teh",
        "teh,teh teh",
        "^teh teh^",
        "teh^teh teh",
        "x^teh teh",
        "\\teh teh",
        "teh\\teh",
        "teh\\\\teh",
        "a,b,teh teh",
        "teh, teh,, teh",
        ",teh teh",
        " \t teh \n teh\r\n",
        "Teh teh TEH tEH",
        "кто,кто кто",
        "e\u0301teh teh",
        "teh_x teh",
        "tehé teh",
        "teh\u00a0teh",
        "teh's teh",
        "teh's teh'steh 's teh' 'teh",
        "wasn't wasn\u2019t wasn''t",
        "x'y 'x'y' teh'1 1'teh teh'_",
        "\\teh's teh's\\s teh,'s teh',s",
        "teh-teh teh.teh",
        "12teh teh12 teh",
        "zzz,zzz, zzz",
        "q,q q,q",
        "zq,zq,zq zq,zq",
        "^^ a^^b",
        ",^ a,^b ,^",
        "a\\^teh teh",
        "teh^ teh^x",
        "\\\\ \\ ,",
        "teh,\\, teh",
        "cat, dog, teh, the",
        "the cat, teh dog,",
        "tehtehteh teh",
        QString::fromUcs4(U"\U0001D400teh\U0001D400 teh"),
        "x, x,y",
        "teh,zz teh zz",
        "zz^zz^zz zz^zz",
        "qq^ qq^qq",
        "_teh teh_ _",
        "γάτα,γατα γατα",
    };
    for (const QString &text : texts)
        QTest::newRow(qPrintable(text)) << text;

    // Texts stitched from the pieces that trip a search up.
    const QStringList pieces = {
        "teh",    "cat", "the",  "dgo",     "Teh",
        "кот",    "кто", "γάτα", "a",       "x",
        "qq",     "zz",  ",",    ",,",      "^",
        "\\",     " ",   "  ",   "\t",      "\n",
        "\u00a0", "_",   "1",    "e\u0301", QString::fromUcs4(U"\U0001D400"),
        "'",      ".",   "-",    "\u2019",  "'s",
    };
    // The fixed seed yields the same texts in each run, so a failing row such as "stitched 17" can
    // be repeated by its name.
    QRandomGenerator random(20240521);
    for (int row = 0; row < 400; ++row) {
        QString text;
        // bounded() excludes its upper limit, so a text has 1 to 24 pieces and is never empty.
        const int count = 1 + random.bounded(24);
        for (int i = 0; i < count; ++i)
            text += pieces.at(random.bounded(pieces.size()));
        QTest::newRow(qPrintable(QStringLiteral("stitched %1").arg(row))) << text;
    }
}

void TestSpellChecker::matchesPlainSearch()
{
    QFETCH(QString, text);

    // Each text meets a list of seven words and a full dictionary. The misspelled tokens can
    // differ between the two, while the rules of the search stay the same.
    for (const QString &lang : { QStringLiteral("tiny"), QStringLiteral("en") }) {
        RVSpellChecker *checker = searchChecker(lang);
        QVERIFY(checker->isValid());
        // The plain search is given the very checker under test, so both sides rest on the same
        // dictionary and state.
        const Ranges expected = plainMisspelledWords(*checker, text);
        QCOMPARE(checker->misspelledWords(text), expected);
        QCOMPARE(checker->distinctMisspelledWords(text), withoutRepeats(expected));
        QCOMPARE(checker->isCorrect(text), expected.isEmpty());
    }
}

void TestSpellChecker::suggestions()
{
    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    // A correct word gets no suggestions at all. For wrong words the tests look for the expected
    // entry with contains(), as the engine may offer others and rank them as it likes.
    QVERIFY(checker->suggestions(QStringLiteral("cat")).isEmpty());
    QVERIFY(checker->suggestions(QStringLiteral("cta")).contains(QStringLiteral("cat")));
    QVERIFY(checker->suggestions(QStringLiteral("кто")).contains(QStringLiteral("кот")));
}

void TestSpellChecker::encodesThroughTheDictionaryCodec()
{
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("latin"));
        QVERIFY(checker->isValid());
        // Found just when the word reaches Hunspell as Latin-1 bytes. The unaccented form must
        // fail, which shows that the accent is not dropped on the way.
        QCOMPARE(checker->spell(QStringLiteral("crème")), 1);
        QVERIFY(checker->spell(QStringLiteral("creme")) < 1);
        QVERIFY(checker->suggestions(QStringLiteral("cafe")).contains(QStringLiteral("café")));
        checker->learnWord(QStringLiteral("señor"));
    }
    // The saved file uses the dictionary's encoding: ñ is the single byte F1, where UTF-8 would
    // need two. Reloading it below checks the way back.
    QCOMPARE(readFile(userDictionary("latin")), QByteArray("1\nse\xf1or\n"));
    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("latin"));
    QCOMPARE(nextRun->spell(QStringLiteral("señor")), 1);

    std::unique_ptr<RVSpellChecker> cyrillic = load(QStringLiteral("cyrillic"));
    QCOMPARE(cyrillic->spell(QStringLiteral("мир")), 1);
    QVERIFY(cyrillic->suggestions(QStringLiteral("кто")).contains(QStringLiteral("кот")));
    std::unique_ptr<RVSpellChecker> devanagari = load(QStringLiteral("devanagari"));
    QCOMPARE(devanagari->spell(QString::fromUtf8("नमस्ते")), 1);
}

// Hunspell takes words as C strings, which end at the first zero byte, while a QString may hold a
// zero in its middle. The verdict is thus that of the part before the zero: "cat", zero, "zork"
// counts as "cat". Nothing before the zero counts as correct.
void TestSpellChecker::engineReadsUpToAZeroCharacter_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("verdict");

    QTest::newRow("a correct ASCII word") << "tiny"
                                          << "cat"
                                          << "zork" << 1;
    QTest::newRow("a misspelled ASCII word") << "tiny"
                                             << "zork"
                                             << "cat" << 0;
    QTest::newRow("a letter past ASCII after the zero") << "tiny"
                                                        << "dog"
                                                        << "é" << 1;
    QTest::newRow("a letter past ASCII before the zero") << "tiny"
                                                         << "café"
                                                         << "zork" << 1;
    QTest::newRow("an ASCII word in a Latin-1 dictionary") << "latin"
                                                           << "soup"
                                                           << "zork" << 1;
    QTest::newRow("a Latin-1 word in a Latin-1 dictionary") << "latin"
                                                            << "crème"
                                                            << "x" << 1;
    QTest::newRow("nothing before the zero") << "tiny"
                                             << ""
                                             << "zork" << 1;
}

void TestSpellChecker::engineReadsUpToAZeroCharacter()
{
    QFETCH(QString, lang);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, verdict);

    std::unique_ptr<RVSpellChecker> checker = load(lang);
    QVERIFY(checker->isValid());
    // Adding a QChar keeps the zero as a real character: the first row's word is 3 + 1 + 4 = 8
    // characters long.
    const QString word = before + QChar(0) + after;
    // Folds the result to 1 or 0, because correct means 1 or more and a misspelled word is
    // anything below that.
    QCOMPARE(checker->spell(word) >= 1 ? 1 : 0, verdict);
    // The kept verdict agrees with the engine's.
    QCOMPARE(checker->spell(word) >= 1 ? 1 : 0, verdict);
}

void TestSpellChecker::ignoredWordsLastOneRun()
{
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        // Judging the word before ignoring it matters: ignoreWord() has to override a verdict
        // already given. The extra parentheses keep the preprocessor from splitting the macro's
        // argument at the comma inside the braces.
        QCOMPARE(checker->misspelledWords(QStringLiteral("zork cat")), (Ranges { { 0, 4 } }));
        checker->ignoreWord(QStringLiteral("zork"));
        QCOMPARE(checker->spell(QStringLiteral("zork")), 1);
        QVERIFY(checker->isCorrect(QStringLiteral("zork cat")));
    }
    // The destructor did save, but an ignored word is not part of what it saves, so the count is
    // 0.
    QCOMPARE(readFile(userDictionary("tiny")), QByteArray("0\n"));
    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("tiny"));
    QVERIFY(nextRun->spell(QStringLiteral("zork")) < 1);
}

void TestSpellChecker::learnedWordsSurvive()
{
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        // As with ignoring, the word is first judged wrong, so learning must replace that verdict
        // within the same run.
        QCOMPARE(checker->misspelledWords(QStringLiteral("blorp")), (Ranges { { 0, 5 } }));
        checker->learnWord(QStringLiteral("blorp"));
        QVERIFY(checker->isCorrect(QStringLiteral("blorp")));
    }
    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("tiny"));
    QCOMPARE(nextRun->spell(QStringLiteral("blorp")), 1);
    QVERIFY(nextRun->isCorrect(QStringLiteral("the blorp")));
}

void TestSpellChecker::userDictionaryFirstWrite()
{
    QVERIFY(!QFile::exists(userDictionary("tiny")));
    // Resetting the returned pointer destroys the checker at once, and its destructor writes the
    // file. With no file there yet, an empty list is written even though nothing was learned.
    load(QStringLiteral("tiny")).reset();
    QCOMPARE(readFile(userDictionary("tiny")), QByteArray("0\n"));

    // Without a .dic beside it the affix file still gives a checker that saves.
    load(QStringLiteral("nodic")).reset();
    QCOMPARE(readFile(userDictionary("nodic")), QByteArray("0\n"));
}

// The saved list starts with a fresh count, then this run's words in the order learned, then the
// old words that are not among them, in their old order.
void TestSpellChecker::userDictionaryMergeOrder_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("learned");
    QTest::addColumn<QByteArray>("after");

    // "foo" was in the file and is learned again: it takes its place after "baz" and is not
    // repeated from the old list, which leaves three words.
    QTest::newRow("this run's words first")
        << QByteArray("2\nfoo\nbar\n") << QStringList { "baz", "foo" } << QByteArray("3\nbaz\nfoo\nbar\n");
    // The old count says 1, yet all three old lines are read. "Foo" differs from the learned "foo"
    // and stays, while the second "bar" goes, so the new count is 3.
    QTest::newRow("case-sensitive, count not trusted")
        << QByteArray("1\nFoo\nbar\nbar\n") << QStringList { "foo" } << QByteArray("3\nfoo\nFoo\nbar\n");
    QTest::newRow("Windows line ends") << QByteArray("2\r\nfoo\r\nbar\r\n") << QStringList { "baz" }
                                       << QByteArray("3\nbaz\nfoo\nbar\n");
    // Learning does not look for the word; the next run's merge drops the repeat.
    QTest::newRow("learned twice") << QByteArray("1\nbar\n") << QStringList { "baz", "baz" }
                                   << QByteArray("3\nbaz\nbaz\nbar\n");
    QTest::newRow("last line without line end")
        << QByteArray("1\nbar") << QStringList { "baz" } << QByteArray("2\nbaz\nbar\n");
    // The first line is not a number, so the merge has to take it as a word instead of skipping it
    // as the count.
    QTest::newRow("a list without a count line keeps its first word")
        << QByteArray("foo\nbar\n") << QStringList { "baz" } << QByteArray("3\nbaz\nfoo\nbar\n");
}

void TestSpellChecker::userDictionaryMergeOrder()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, learned);
    QFETCH(QByteArray, after);

    // Must be in place before loading, since the checker reads the list at that point and merges
    // with the file when it is destroyed.
    writeFile(userDictionary("tiny"), before);
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        // Hunspell itself reads no word of a list without its count line.
        QCOMPARE(checker->spell(QStringLiteral("bar")), std::isdigit(before.at(0)) ? 1 : 0);
        for (const QString &word : learned)
            checker->learnWord(word);
    }
    QCOMPARE(readFile(userDictionary("tiny")), after);
}

// Every row is a file that a rewrite would alter: the three "bar" lines would shrink to one, a
// count line would be added, or line ends would change. Unchanged bytes therefore show that no
// rewrite took place.
void TestSpellChecker::userDictionaryLeftAloneWhenNothingLearned_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("a list without a count line") << QByteArray("foo\nbar\n");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("2\nfoo\n\xff\xfe\n");
    QTest::newRow("Windows line ends") << QByteArray("2\r\nfoo\r\nbar\r\n");
    QTest::newRow("last line without line end") << QByteArray("1\nbar");
    QTest::newRow("repeats") << QByteArray("3\nbar\nbar\nbar\n");
}

void TestSpellChecker::userDictionaryLeftAloneWhenNothingLearned()
{
    QFETCH(QByteArray, content);

    writeFile(userDictionary("tiny"), content);
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        // Ignoring a word changes the running checker but does not count as learning, so it must
        // not set off a save.
        checker->ignoreWord(QStringLiteral("zork"));
    }
    QCOMPARE(readFile(userDictionary("tiny")), content);
}

// In a .dic file a slash separates the word from its affix flags, so a slash that belongs to the
// word has to be escaped with a backslash when saved.
void TestSpellChecker::learnedWordWithSlash()
{
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        checker->learnWord(QStringLiteral("blorp/zork"));
        QCOMPARE(checker->spell(QStringLiteral("blorp/zork")), 1);
    }
    QCOMPARE(readFile(userDictionary("tiny")), QByteArray("1\nblorp\\/zork\n"));
    // Read back as the word it is, not as "blorp" with affix flags.
    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("tiny"));
    QCOMPARE(nextRun->spell(QStringLiteral("blorp/zork")), 1);
    QVERIFY(nextRun->spell(QStringLiteral("blorp")) < 1);

    // Learned again, it is kept once.
    nextRun->learnWord(QStringLiteral("blorp/zork"));
    // The save must happen before the file is read. The learned word has to match its escaped form
    // in the old list, or the count would become 2.
    nextRun.reset();
    QCOMPARE(readFile(userDictionary("tiny")), QByteArray("1\nblorp\\/zork\n"));
}

// The user dictionary holds one word per line, so a word with a line break in it would come back
// as two: "blorp" and "zork".
void TestSpellChecker::learnWordRefusesLineBreaks_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("line feed") << "blorp\nzork";
    QTest::newRow("carriage return and line feed") << "blorp\r\nzork";
    QTest::newRow("carriage return") << "blorp\rzork";
}

void TestSpellChecker::learnWordRefusesLineBreaks()
{
    QFETCH(QString, word);
    {
        std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
        checker->learnWord(word);
        // The refusal holds for the current run too: the word is not accepted for now and then
        // left out of the file.
        QVERIFY(checker->spell(word) < 1);
    }
    QCOMPARE(readFile(userDictionary("tiny")), QByteArray("0\n"));
    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("tiny"));
    QVERIFY(nextRun->spell(QStringLiteral("zork")) < 1);
}

// Each row passes through more text than the 16 MiB allowed: 200 × 100,000 characters take 40 MB
// as UTF-16, and 40,000 × 250 take 20 MB. A checker that kept every token would exceed the limit
// in both.
void TestSpellChecker::verdictsKeepBoundedMemory_data()
{
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("length");

    QTest::newRow("tokens longer than any word") << 200 << 100000;
    QTest::newRow("many long tokens") << 40000 << 250;
}

void TestSpellChecker::verdictsKeepBoundedMemory()
{
    QFETCH(int, tokens);
    QFETCH(int, length);

    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    QString token(length, QLatin1Char('q'));
    const std::size_t allowance = 16 * 1024 * 1024;
    // Started after loading, so that the dictionary's own memory is not counted.
    AllocationProbe probe;
    // The first four letters spell i in base 26, lowest digit first: 27 gives "bbaa". Four letters
    // allow 456,976 different tokens, more than the 40,000 needed, so no verdict can come from an
    // earlier turn.
    for (int i = 0; i < tokens; ++i) {
        // Distinct tokens, each judged and then let go by the caller.
        for (int digit = 0, rest = i; digit < 4; ++digit, rest /= 26)
            token[digit] = QLatin1Char(char('a' + rest % 26));
        QVERIFY(checker->spell(token) < 1);
    }
    QVERIFY2(probe.peakGrowth() < allowance, QByteArray::number(qulonglong(probe.peakGrowth())).constData());
}

void TestSpellChecker::checkingALongTextKeepsNoCopyOfIt()
{
    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    // Eight characters 500,000 times are 4 million characters, or 8 MB. The text exists before the
    // probe starts, and a single copy of it would already break the limit of 1 MiB.
    const QString text = QStringLiteral("cat dog ").repeated(500000);
    // A million correct tokens in one block: nothing in it needs keeping.
    AllocationProbe probe;
    QVERIFY(checker->distinctMisspelledWords(text).isEmpty());
    QVERIFY2(probe.peakGrowth() < 1024 * 1024, QByteArray::number(qulonglong(probe.peakGrowth())).constData());
}

void TestSpellChecker::userDictionaryRewriteKeepsOldFileOnWriteError()
{
    const QByteArray before = "2\nfoo\nbar\n";
    writeFile(userDictionary("tiny"), before);
    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    // The new words alone come to 3,890 bytes with their line ends, far past the limit of 64 set
    // below, so the save cannot complete.
    for (int i = 0; i < 500; ++i)
        checker->learnWord(QStringLiteral("word%1").arg(i));

    // A file size limit makes every write past a few bytes fail, as a full
    // disk would.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
    // instead, which the checker can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Lowering just the soft limit lets the process raise it again afterwards without special
    // rights.
    tight.rlim_cur = 64;
    // The loss leaves a trace.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^user dictionary not saved: .*tiny\\.dic")));
    // The limit applies to every file the process writes, a test log included, so it is in force
    // for nothing but the save.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    checker.reset();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(readFile(userDictionary("tiny")), before);
    // Hidden files are listed as well, so a temporary file left over from the failed save would
    // show up here.
    QCOMPARE(QDir(m_userDir).entryList(QDir::Files | QDir::Hidden), QStringList { "tiny.dic" });
}

void TestSpellChecker::userDictionaryUnreadableIsNotOverwritten()
{
    const QByteArray before = "2\nfoo\nbar\n";
    const QString path = userDictionary("tiny");
    writeFile(path, before);
    // Loading and learning come first, while the file can still be read; this leaves the checker
    // with a word it wants to save.
    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    checker->learnWord(QStringLiteral("baz"));

    // Writable but not readable: the merge cannot read the old words, so the
    // rewrite must not replace them. Root reads everything, so the checker is
    // destroyed in a child that runs as an ordinary user.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (geteuid() == 0) {
        const uid_t nobody = 65534;
        // The temporary folder is closed to other users. The added execute bit lets the child pass
        // through it to the dictionary.
        QVERIFY(QFile::setPermissions(m_home.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeOther));
        // The child's user owns the folder and could replace files in it, so an unchanged file is
        // due to the checker and not to the folder's permissions.
        QCOMPARE(chown(QFile::encodeName(m_userDir).constData(), nobody, nobody), 0);
        QCOMPARE(chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The group must change first, because after setuid() the process no longer has the
            // right to change it.
            if (setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
            QFile probe(path);
            // If the file could still be read, the case would prove nothing; exit code 3 tells
            // this apart from a failed change of user, code 2.
            if (probe.open(QIODevice::ReadOnly))
                _exit(3);
            checker.reset();
            // Leaves without running the destructors of static objects or exit handlers, and
            // without returning into the test runner, which the parent alone must finish.
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The parent still runs as root and could read the file, so destroying its copy would save
        // after all. The object is given up without being deleted.
        checker.release(); // destroyed in the child
    } else {
        checker.reset();
    }
    // The owner gets read access back, as the comparison below needs it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readFile(path), before);
}

void TestSpellChecker::userDictionaryNeverReplacesASpecialFile_data()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("a FIFO") << SpecialFile::Fifo;
    QTest::newRow("a character device") << SpecialFile::CharacterDevice;
    QTest::newRow("a socket") << SpecialFile::Socket;
    QTest::newRow("a symbolic link to a FIFO") << SpecialFile::LinkToFifo;
}

void TestSpellChecker::userDictionaryNeverReplacesASpecialFile()
{
    QFETCH(SpecialFile, kind);
    const QString path = userDictionary("tiny");
    QFile::remove(path);
    // Loaded while the path is free, so the checker has met no special file before it comes to
    // save.
    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    checker->learnWord(QStringLiteral("baz"));

    // The node appears while the checker runs; reading a FIFO would wait for
    // a writer.
    if (!makeSpecialFile(kind, path))
        QSKIP("cannot make the node here");
    struct stat before;
    // lstat() describes the entry itself. For the row with a link, that is the link and not the
    // FIFO behind it.
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &before), 0);

    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^user dictionary not saved, not a regular file: .*tiny\\.dic")));
    checker.reset();
    struct stat after;
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    // The type alone would not reveal a node that was deleted and made anew; the inode number is
    // compared to catch a replacement.
    QCOMPARE(after.st_ino, before.st_ino);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".fifo"));
}

void TestSpellChecker::userDictionaryBehindALinkIsSavedToItsTarget_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("target");
    QTest::newRow("a link to a regular file") << true << "words.dic";
    QTest::newRow("a link whose target does not exist") << false << "words.dic";
    // A relative target is resolved from the folder of the link, not from the current directory of
    // the process.
    QTest::newRow("a relative link whose target does not exist, in another folder") << false << "../kept/words.dic";
}

// Saving through the link writes its target, which a dangling link's save
// creates; the link stays a link.
void TestSpellChecker::userDictionaryBehindALinkIsSavedToItsTarget()
{
    QFETCH(bool, targetExists);
    QFETCH(QString, target);
    const QString path = userDictionary("tiny");
    QFile::remove(path);
    // Works out the path the link leads to: "../kept/words.dic" seen from the Dictionaries folder
    // becomes "kept/words.dic" beside that folder.
    const QString targetPath = QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + target);
    // The save is expected to create the missing file, not its folder, so the folder is made here.
    QVERIFY(QDir().mkpath(QFileInfo(targetPath).absolutePath()));
    QFile::remove(targetPath);
    if (targetExists)
        writeFile(targetPath, "1\nbar\n");
    // The target is stored as written, which keeps the relative case relative.
    QVERIFY(QFile::link(target, path));

    std::unique_ptr<RVSpellChecker> checker = load(QStringLiteral("tiny"));
    checker->learnWord(QStringLiteral("baz"));
    checker.reset();
    QVERIFY(QFileInfo(path).isSymLink());
    // An existing target is merged like any user dictionary, with "baz" before the old "bar" and a
    // count of 2. A missing one is created with the learned word alone.
    QCOMPARE(readFile(targetPath), QByteArray(targetExists ? "2\nbaz\nbar\n" : "1\nbaz\n"));

    std::unique_ptr<RVSpellChecker> nextRun = load(QStringLiteral("tiny"));
    QVERIFY(nextRun->isCorrect(QStringLiteral("baz")));
    QFile::remove(path);
    // The "kept" folder lies outside the one init() empties, so its file has to be removed here.
    QFile::remove(targetPath);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSpellChecker)

#include "TestSpellChecker.moc"
