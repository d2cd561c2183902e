/*
 * Checks a cache that remembers, word by word, whether a spelling verdict was good or bad. A find
 * gives 1 for a word inserted with true, 0 for one inserted with false and -1 for a word not held,
 * while size and characters report the totals in use. The data functions feed rows to the tests of
 * the same name, and each test builds its own cache from a word limit, a character limit and a
 * longest word length. The larger tests make their words by number, so that a later loop can ask
 * for the same words again without having stored them.
 */
#include "spelling/RVVerdictCache.h"

#include <QtTest>

namespace {

// A word of the given length, distinct for each number.
QString numberedWord(int number, int length, QChar filler = QLatin1Char('x'))
{
    // The number is written in base 26, lowest digit first, into at most five leading characters,
    // and the filler takes the rest. For number 28 and length 6, 28 % 26 gives 'c', then 1 gives
    // 'b', then three zeros give 'a': "cbaaax". Words of five or more characters repeat only after
    // 26^5 = 11881376 numbers, words of four after 456976.
    QString word(length, filler);
    for (int digit = 0; digit < qMin(length, 5); ++digit, number /= 26)
        word[digit] = QLatin1Char(char('a' + number % 26));
    return word;
}

} // namespace

class TestVerdictCache : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryVerdict_data();
    void keepsEveryVerdict();
    void growsPastItsFirstSize_data();
    void growsPastItsFirstSize();
    void forgetsAllWhenFull_data();
    void forgetsAllWhenFull();
    void wordsOfOneHashStayApart_data();
    void wordsOfOneHashStayApart();
    void keepsNoWordLongerThanTheLimit();
    void clearForgetsEveryVerdict();
};

void TestVerdictCache::keepsEveryVerdict_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("unknown");

    QTest::newRow("short words in their slots")
        << QStringList { "cat", "dog", "the" } << QStringList { "ca", "cats", "Cat", "do" };
    QTest::newRow("a word of eight and one of nine characters")
        << QStringList { "stranger", "strangers" } << QStringList { "strange", "strangerz", "strangersx" };
    QTest::newRow("long words that share a start") << QStringList { "internationalisation", "internationalization" }
                                                   << QStringList { "internationalisatio", "internationalisations" };
    QTest::newRow("Latin-1 letters") << QStringList { "café", "crème", "señor", "ÿ" }
                                     << QStringList { "cafe", "creme", "senor", "y" };
    // A slot holds a short word in Latin-1: a character beyond it must not
    // pass for the Latin-1 one of the same low byte.
    QTest::newRow("a character past Latin-1 is not its low byte")
        << QStringList { QStringLiteral("caf\u00e9") } << QStringList { QStringLiteral("caf\u01e9") };
    QTest::newRow("other scripts") << QStringList { "кот", "γάτα", "नमस्ते" } << QStringList { "кит", "γατα" };
    QTest::newRow("characters beyond the basic plane")
        << QStringList { QStringLiteral("\U0001d49c\U0001d4b7"), QStringLiteral("a\U0001f600b") }
        << QStringList { QStringLiteral("\U0001d49c"), QStringLiteral("a\U0001f601b") };
    // A null QString counts as a word here: inserted first, it must be found with verdict 1 and
    // add one to size but nothing to characters.
    QTest::newRow("the empty word") << QStringList { QString() } << QStringList { "a" };
}

void TestVerdictCache::keepsEveryVerdict()
{
    QFETCH(QStringList, kept);
    QFETCH(QStringList, unknown);

    RVVerdictCache cache(1000, 100000, 256);
    // An empty cache must already answer -1, so the same check after the inserts tells whether an
    // insert made a neighbouring word known.
    for (const QString &word : unknown)
        QCOMPARE(cache.find(word), -1);
    int characters = 0;
    for (int i = 0; i < kept.size(); ++i) {
        // Verdicts alternate from true at index 0, so a mix-up between neighbours in the list
        // shows as a wrong 0 or 1.
        cache.insert(kept.at(i), i % 2 == 0);
        // QString counts UTF-16 units, so the two characters beyond the basic plane in one row add
        // four here, and the cache must count likewise.
        characters += kept.at(i).size();
    }
    QCOMPARE(cache.size(), kept.size());
    QCOMPARE(cache.characters(), characters);
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(cache.find(kept.at(i)), i % 2 == 0 ? 1 : 0);
    for (const QString &word : unknown)
        QCOMPARE(cache.find(word), -1);
}

void TestVerdictCache::growsPastItsFirstSize_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("length");

    QTest::newRow("many short words") << 20000 << 6;
    QTest::newRow("many long words") << 5000 << 40;
    // More than one chunk of the pool, each word close to the limit.
    QTest::newRow("words of the longest kept length") << 600 << 256;
}

void TestVerdictCache::growsPastItsFirstSize()
{
    QFETCH(int, words);
    QFETCH(int, length);

    // Both limits lie far above what the rows insert, at most 20000 words and 200000 characters,
    // so no verdict may be dropped on the way.
    RVVerdictCache cache(1000000, 10000000, 256);
    for (int i = 0; i < words; ++i) {
        const QString word = numberedWord(i, length);
        // The words of a row are all distinct, so a hit before the insert would mean that another
        // word was taken for this one.
        QCOMPARE(cache.find(word), -1);
        cache.insert(word, i % 3 != 0);
    }
    QCOMPARE(cache.size(), words);
    QCOMPARE(cache.characters(), words * length);
    // Every verdict survives the table's growth and the pool's new chunks.
    for (int i = 0; i < words; ++i)
        QCOMPARE(cache.find(numberedWord(i, length)), i % 3 != 0 ? 1 : 0);
    QCOMPARE(cache.find(numberedWord(words, length)), -1);
    // This word shares its first five letters with word 0 and differs only in the filler: at
    // length 6 it is "aaaaay" against the kept "aaaaax".
    QCOMPARE(cache.find(numberedWord(0, length, QLatin1Char('y'))), -1);
}

void TestVerdictCache::forgetsAllWhenFull_data()
{
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("fit");

    // Here 100 words of 5 characters use just 500 of the 100000 characters, so the word limit
    // alone decides.
    QTest::newRow("no more words than the limit") << 100 << 100000 << 5 << 100;
    QTest::newRow("no more characters than the limit") << 1000 << 1000 << 10 << 100;
    // 33 words of 30 characters make 990; a 34th would make 1020 and pass the limit of 1000. The
    // row above instead fills its 1000 characters exactly.
    QTest::newRow("characters of long words") << 1000 << 1000 << 30 << 33;
}

void TestVerdictCache::forgetsAllWhenFull()
{
    QFETCH(int, maxWords);
    QFETCH(int, maxCharacters);
    QFETCH(int, length);
    QFETCH(int, fit);

    RVVerdictCache cache(maxWords, maxCharacters, 256);
    for (int i = 0; i < fit; ++i)
        cache.insert(numberedWord(i, length), true);
    // Reaching a limit exactly must not empty the cache; only the word that would pass it does.
    QCOMPARE(cache.size(), fit);
    QCOMPARE(cache.find(numberedWord(0, length)), 1);

    // The next word does not fit: every earlier verdict goes, the new one stays.
    cache.insert(numberedWord(fit, length), false);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(cache.characters(), length);
    QCOMPARE(cache.find(numberedWord(fit, length)), 0);
    for (int i = 0; i < fit; ++i)
        QCOMPARE(cache.find(numberedWord(i, length)), -1);
}

void TestVerdictCache::wordsOfOneHashStayApart_data()
{
    QTest::addColumn<int>("length");

    QTest::newRow("short words") << 6;
    QTest::newRow("long words") << 12;
}

void TestVerdictCache::wordsOfOneHashStayApart()
{
    QFETCH(int, length);

    // Two words of one hash turn up among a few hundred thousand.
    RVVerdictCache cache(1000, 100000, 256);
    // Maps a hash to the number of the word that gave it, which is enough to build that word
    // again.
    QHash<quint32, int> seen;
    QString first;
    QString second;
    // The bound stays below 26^5, so no word comes up twice and an equal hash always means two
    // different words.
    for (int i = 0; i < 4000000 && first.isEmpty(); ++i) {
        const QString word = numberedWord(i, length);
        const auto known = seen.constFind(cache.hash(word));
        if (known != seen.constEnd()) {
            first = numberedWord(known.value(), length);
            second = word;
        }
        seen.insert(cache.hash(word), i);
    }
    // Without a pair the checks below would run on two empty words and show nothing about equal
    // hashes.
    QVERIFY(!first.isEmpty());

    cache.insert(first, true);
    QCOMPARE(cache.find(second), -1);
    // The second insert must add an entry beside the first, not overwrite it; the opposite
    // verdicts tell the two apart.
    cache.insert(second, false);
    QCOMPARE(cache.find(first), 1);
    QCOMPARE(cache.find(second), 0);
}

void TestVerdictCache::keepsNoWordLongerThanTheLimit()
{
    RVVerdictCache cache(1000, 100000, 256);
    cache.insert(QStringLiteral("cat"), true);
    const QString longest(256, QLatin1Char('q'));
    const QString tooLong(257, QLatin1Char('q'));
    // At 257 characters the word is one past the limit: the insert must leave the cache as it was,
    // with "cat" still its only word.
    cache.insert(tooLong, false);
    QCOMPARE(cache.find(tooLong), -1);
    QCOMPARE(cache.size(), 1);
    cache.insert(longest, false);
    QCOMPARE(cache.find(longest), 0);
    QCOMPARE(cache.size(), 2);
    QCOMPARE(cache.characters(), 3 + 256);
    QCOMPARE(cache.find(QStringLiteral("cat")), 1);
}

void TestVerdictCache::clearForgetsEveryVerdict()
{
    RVVerdictCache cache(1000, 100000, 256);
    for (int i = 0; i < 500; ++i)
        cache.insert(numberedWord(i, 12), true);
    cache.clear();
    QCOMPARE(cache.size(), 0);
    QCOMPARE(cache.characters(), 0);
    for (int i = 0; i < 500; ++i)
        QCOMPARE(cache.find(numberedWord(i, 12)), -1);
    // The cleared cache keeps verdicts again, the same words included.
    for (int i = 0; i < 500; ++i)
        cache.insert(numberedWord(i, i % 2 ? 12 : 4), false);
    // Odd numbers bring back the 12-letter words held before the clear, even ones bring new
    // 4-letter words. All now carry false, so a verdict left from before would show as 1.
    QCOMPARE(cache.size(), 500);
    for (int i = 0; i < 500; ++i)
        QCOMPARE(cache.find(numberedWord(i, i % 2 ? 12 : 4)), 0);
}

QTEST_GUILESS_MAIN(TestVerdictCache)

#include "TestVerdictCache.moc"
