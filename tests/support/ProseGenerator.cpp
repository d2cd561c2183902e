/*
 * Generates English-like text for tests from a seeded random generator, with misspellings, names,
 * numbers, contractions and quotations mixed in. The constructor ranks a vocabulary, common words
 * first and then shuffled dictionary words, and sums up rank weights for drawing from it. Text is
 * then built upwards: piece() makes a word, sentence() joins pieces, paragraphOfWords() joins
 * sentences, and paragraph() and document() repeat that up to a length. Every step draws from the
 * same generator, so adding, removing or reordering a draw changes all the text after it for a
 * given seed.
 */
#include "support/ProseGenerator.h"

#include "spelling/RVSpellCheckManager.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The commonest words of running English, in frequency order.
const char *const commonWords =
    "the of and to a in is it that was for on are with as his they be at one have this from or had by but not what "
    "all were we when your can said there use an each which she do how their if will up other about out many then "
    "them these so some her would make like him into time has look two more write go see number no way could people "
    "my than first water been call who its now find long down day did get come made may part over new after only "
    "little work know place year live back give most very just name good man think say great where help through much "
    "before line right too mean old any same tell follow came want show also around form three small set put end "
    "does another well large must big even such because turn here why ask went men read need land different home";

// Kept with straight apostrophes; piece() replaces them with the sentence's own kind.
const char *const contractions =
    "don't wasn't I've it's can't won't they're we'll isn't didn't doesn't I'm you're he's she's that's there's "
    "couldn't wouldn't shouldn't haven't hasn't aren't weren't I'd we've let's";

// Names the dictionary does not know, as any text about people holds.
const char *const unknownNames = "Kowalczyk Nguyen Oyelaran Haraldsdottir Tshabalala Rilvane Quispe Vasquez Okonkwo";

// A word's weight is 1 / rank^exponent, so at 1.0 the second word comes half as often as the first
// and the tenth a tenth as often.
const double zipfExponent = 1.0;

// Splits at single spaces, so each line of the literals above but the last must end in a space;
// otherwise two words would fuse into one.
QStringList split(const char *words)
{
    return QString::fromLatin1(words).split(QLatin1Char(' '));
}

bool isPlainWord(const QString &word)
{
    if (word.size() < 2)
        return false;
    for (QChar c : word) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

} // namespace

ProseGenerator::ProseGenerator(quint32 seed, const QString &dictionaryPath)
    : m_random(seed)
    , m_words(split(commonWords))
    , m_apostrophe(QLatin1Char('\''))
{
    // Must come before the sums below, which need one entry for each word of the final vocabulary.
    // If the file cannot be read, the common words alone remain.
    readDictionary(dictionaryPath.isEmpty() ? RVSpellCheckManager::dictionariesPath() + QStringLiteral("/en.dic")
                                            : dictionaryPath);
    double sum = 0;
    m_cumulative.reserve(m_words.size());
    for (int rank = 0; rank < m_words.size(); ++rank) {
        // Running totals of the weights: 1, 1.5, 1.833 and so on.
        sum += 1.0 / std::pow(rank + 1.0, zipfExponent);
        m_cumulative.append(sum);
    }
    m_names += split(unknownNames);
    // Drawing from an empty list is not possible, so a few nouns stand in when no possessive was
    // found. m_names needs no such care, as the unknown names are always added.
    if (m_possessable.isEmpty())
        m_possessable = QStringList { "cat", "dog", "friend", "teacher" };
}

void ProseGenerator::readDictionary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    file.readLine(); // the count
    const QSet<QString> common(m_words.cbegin(), m_words.cend());
    QStringList words;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // An entry is a word with optional flags after a slash: "cat/MS" gives the word "cat" and
        // the flags "MS".
        const int slash = line.indexOf(QLatin1Char('/'));
        const QString word = slash < 0 ? line : line.left(slash);
        const QString flags = slash < 0 ? QString() : line.mid(slash + 1);
        if (!isPlainWord(word))
            continue;
        if (word.at(0).isUpper()) {
            // Keeps names such as "Anna" and passes over "NATO" or "McKay", whose later letters
            // are not all lower case.
            if (word.size() > 2 && word.mid(1).toLower() == word.mid(1))
                m_names.append(word);
            continue;
        }
        // Drops mixed-case words, and common words too, which already have their rank and would
        // otherwise be listed twice.
        if (word != word.toLower() || common.contains(word))
            continue;
        words.append(word);
        // The affix rule M gives the possessive.
        if (flags.contains(QLatin1Char('M')))
            m_possessable.append(word);
    }
    // Dictionary order says nothing of frequency; a seeded shuffle ranks them.
    std::shuffle(words.begin(), words.end(), m_random);
    m_words += words;
}

int ProseGenerator::vocabularySize() const
{
    return m_words.size();
}

QString ProseGenerator::rankedWord()
{
    // Picks a point on the summed weights and takes the first word whose total reaches it. With
    // three words the totals are 1, 1.5 and 1.833; a draw of 0.7 gives 1.283, which falls to the
    // second word.
    const double target = m_random.generateDouble() * m_cumulative.last();
    const auto at = std::lower_bound(m_cumulative.cbegin(), m_cumulative.cend(), target);
    return m_words.at(qMin(int(at - m_cumulative.cbegin()), m_words.size() - 1));
}

QString ProseGenerator::misspelled(const QString &word)
{
    QString result = word;
    // Never the last index, so at + 1 is valid below. The word needs at least two letters; piece()
    // passes only those with four or more.
    const int at = int(m_random.bounded(result.size() - 1));
    // With "house" and at = 1 the four cases give "huose", "huse", "hoouse" and, for the vowel a,
    // "hause". Swapping equal letters or drawing the same vowel leaves the word as it was.
    switch (m_random.bounded(4)) {
    case 0: // two letters swapped
    {
        const QChar first = result.at(at);
        result[at] = result.at(at + 1);
        result[at + 1] = first;
    } break;
    case 1: // a letter dropped
        result.remove(at, 1);
        break;
    case 2: // a letter doubled
        result.insert(at, result.at(at));
        break;
    default: // a vowel mistaken
        result[at] = QLatin1Char("aeiou"[m_random.bounded(5)]);
        break;
    }
    return result;
}

QString ProseGenerator::name()
{
    return m_names.at(int(m_random.bounded(m_names.size())));
}

QString ProseGenerator::number()
{
    // The four forms range over 1900 to 2029, 0.0 to 99.9, 1,000 to 99,000 and 2 to 99.
    switch (m_random.bounded(4)) {
    case 0:
        return QString::number(1900 + m_random.bounded(130)); // a year
    case 1:
        return QString::number(m_random.bounded(100)) + QLatin1Char('.') + QString::number(m_random.bounded(10));
    case 2:
        return QString::number(1 + m_random.bounded(99)) + QStringLiteral(",000");
    default:
        return QString::number(2 + m_random.bounded(98));
    }
}

// One word of running text, or what stands in a sentence in place of one.
QString ProseGenerator::piece()
{
    // Thresholds in thousandths: 3% candidates for misspelling, 2% each for names, numbers and
    // contractions, 1.5% each for possessives and hyphenated pairs, and 88% plain words.
    const int kind = int(m_random.bounded(1000));
    if (kind < 30) {
        const QString word = rankedWord();
        // Words under four letters stay correct, so the real rate of misspellings lies below 3%.
        return word.size() >= 4 ? misspelled(word) : word;
    }
    if (kind < 50)
        return name();
    if (kind < 70)
        return number();
    if (kind < 90) {
        const QStringList all = split(contractions);
        QString contraction = all.at(int(m_random.bounded(all.size())));
        return contraction.replace(QLatin1Char('\''), m_apostrophe);
    }
    if (kind < 105)
        return m_possessable.at(int(m_random.bounded(m_possessable.size()))) + m_apostrophe + QLatin1Char('s');
    if (kind < 120)
        return rankedWord() + QLatin1Char('-') + rankedWord();
    return rankedWord();
}

// Makes a sentence of exactly the given number of pieces and reports that number through used. The
// apostrophe is chosen first because piece() reads it, which keeps one style throughout the
// sentence.
QString ProseGenerator::sentence(int words, int *used)
{
    // Some texts are typed with curly apostrophes, most with straight ones.
    m_apostrophe = m_random.bounded(10) == 0 ? QChar(0x2019) : QLatin1Char('\'');
    QStringList parts;
    int count = 0;
    while (count < words) {
        QString next = piece();
        ++count;
        const int decoration = int(m_random.bounded(100));
        // No comma after the last piece, where the end mark follows.
        if (decoration < 8 && count < words) {
            next += QLatin1Char(',');
        } else if (decoration < 10 && words - count >= 2) {
            // A short quotation or an aside of two to four words.
            const int inner = qMin(words - count, 2 + int(m_random.bounded(3)));
            QStringList aside { next };
            for (int i = 1; i < inner; ++i)
                aside << piece();
            // The first piece is already counted. With 10 words wanted and 7 made, inner is at
            // most 3 and count reaches at most 9, so an aside never overruns the sentence.
            count += inner - 1;
            static const QString opens[] = { "\"", "\u201c", "'", "(" };
            static const QString closes[] = { "\"", "\u201d", "'", ")" };
            const int style = int(m_random.bounded(4));
            next = opens[style] + aside.join(QLatin1Char(' ')) + closes[style];
        }
        parts << next;
    }
    QString result = parts.join(QLatin1Char(' '));
    // A sentence that opens with a quotation mark, bracket or digit is left as it is.
    if (!result.isEmpty() && result.at(0).isLower())
        result[0] = result.at(0).toUpper();
    // One in twenty ends with a question mark, one in twenty with an exclamation mark, the rest
    // with a full stop.
    const int end = int(m_random.bounded(20));
    result += QLatin1Char(end == 0 ? '?' : end == 1 ? '!' : '.');
    *used = count;
    return result;
}

QString ProseGenerator::paragraphOfWords(int words)
{
    QStringList sentences;
    while (words > 0) {
        int used = 0;
        // Sentences have 5 to 24 words, capped by what is left, so the last may be shorter and the
        // total is exact. At least one word is used each time, so the loop ends.
        sentences << sentence(qMin(words, 5 + int(m_random.bounded(20))), &used);
        words -= used;
    }
    return sentences.join(QLatin1Char(' '));
}

QString ProseGenerator::paragraph(int characters)
{
    QString result;
    // Adds whole runs of 40 words until the length is reached, so the result may be longer than
    // asked but is never cut within a word.
    while (result.size() < characters) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += paragraphOfWords(40);
    }
    return result;
}

QString ProseGenerator::document(int characters)
{
    QString result;
    while (result.size() < characters) {
        if (!result.isEmpty())
            result += QLatin1Char('\n');
        // Paragraphs of 40 to 200 words, one to a line; the last one is completed even when it
        // passes the requested length.
        result += paragraphOfWords(40 + int(m_random.bounded(161)));
    }
    return result;
}
