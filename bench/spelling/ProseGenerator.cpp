/*
 * Produces random English-like text with a small share of misspelled words. A document is built
 * from paragraphs, these from sentences and these from single words, each drawn from one of two
 * word lists. All draws come from one random generator seeded in the constructor, so the same seed
 * and the same calls give the same text. Adding, removing or reordering a draw changes everything
 * that follows it.
 */
#include "ProseGenerator.h"

namespace {

// Split at single spaces, so each piece but the last has to end with exactly one. A doubled space
// would yield an empty word, which sentence() cannot capitalise. A word listed twice is drawn
// twice as often.
const char *const commonWords =
    "the of and to a in is it that was for on are with as his they be at one have this from or had by but not what "
    "all were we when your can said there use an each which she do how their if will up other about out many then "
    "them these so some her would make like him into time has look two more write go see number no way could people "
    "my than first water been call who its now find long down day did get come made may part";

const char *const otherWords =
    "over new sound take only little work know place year live back give most very after thing our just name good "
    "sentence man think say great where help through much before line right too mean old any same tell boy follow "
    "came want show also around form three small set put end does another well large must big even such because "
    "turn here why ask went men read need land different home move try kind hand picture again change off play "
    "spell air away animal house point page letter mother answer found study still learn should world high every "
    "near add food between own below country plant last school father keep tree never start city earth eye light "
    "thought head under story saw left few while along might close something seem next hard open example begin "
    "life always those both paper together got group often run important until children side feet car mile night "
    "walk white sea began grow took river four carry state once book hear stop without second later miss idea "
    "enough eat face watch far really almost let above girl sometimes mountain cut young talk soon list song being "
    "leave family morning garden window village market winter summer evening bridge journey travel language "
    "translation document dictionary question reason weather problem history government morning quickly slowly "
    "beautiful difficult possible simple happy quiet friend teacher doctor office street station island forest "
    "coffee bread table chair doorway kitchen letterbox harbour notice season message picture minute hour week "
    "month holiday birthday student language lesson grammar meaning travel ticket airport account business "
    "company meeting evening shadow silver golden gentle narrow broad ancient modern careful certain curious "
    "distant empty famous foreign heavy honest lucky nervous polite proud sudden tired useful warm wild yellow "
    "remember believe describe discover explain imagine promise suggest understand wonder borrow collect "
    "continue decide deliver develop escape follow gather improve include invite measure notice prepare protect "
    "receive reduce replace return share support suppose complete consider contain create depend expect";

} // namespace

ProseGenerator::ProseGenerator(quint32 seed)
    : m_random(seed)
    , m_common(QString::fromLatin1(commonWords).split(QLatin1Char(' ')))
    , m_other(QString::fromLatin1(otherWords).split(QLatin1Char(' ')))
{
}

// Needs a word of at least two letters, which word() ensures by passing only those of four or
// more. The result can equal the input, for instance when two equal letters are swapped.
QString ProseGenerator::misspelled(const QString &word)
{
    QString result = word;
    // Stops one short of the last index, so that at + 1 in the swap is still inside the word: for
    // "house" it is 0 to 3.
    const int at = int(m_random.bounded(result.size() - 1));
    switch (m_random.bounded(4)) {
    // With "house" and index 1 the four cases give "huose", "huse", "hoouse" and, if "a" is drawn,
    // "hause".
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
        // Replaces whatever letter stands at the index, consonant or vowel.
        result[at] = QLatin1Char("aeiou"[m_random.bounded(5)]);
        break;
    }
    return result;
}

QString ProseGenerator::word()
{
    // Function words make close to half of running text.
    const QStringList &list = m_random.bounded(100) < 45 ? m_common : m_other;
    const QString chosen = list.at(int(m_random.bounded(list.size())));
    // About 4 in 100 of the longer words. The length is tested first, so short words do not use up
    // a random number.
    if (chosen.size() >= 4 && m_random.bounded(100) < 4)
        return misspelled(chosen);
    return chosen;
}

QString ProseGenerator::sentence()
{
    // 5 to 24 words.
    const int count = 5 + int(m_random.bounded(20));
    QString result;
    for (int i = 0; i < count; ++i) {
        QString next = word();
        if (i == 0)
            next[0] = next.at(0).toUpper();
        else
            result += QLatin1Char(' ');
        result += next;
        // The first condition keeps a comma from standing right before the closing mark.
        if (i + 1 < count && m_random.bounded(100) < 9)
            result += QLatin1Char(',');
    }
    // One sentence in 20 ends with a question mark, one with an exclamation mark and the other 18
    // with a full stop, on average.
    const int end = int(m_random.bounded(20));
    result += QLatin1Char(end == 0 ? '?' : end == 1 ? '!' : '.');
    return result;
}

QString ProseGenerator::paragraph(int characters)
{
    QString result;
    // Whole sentences are added until the length is reached, so the result is at least that long
    // and usually longer. For 0 it is empty.
    while (result.size() < characters) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += sentence();
    }
    return result;
}

// Line feeds only separate paragraphs; there is none at the end. The length is a minimum, as the
// last paragraph is never cut, and 0 gives an empty text.
QString ProseGenerator::document(int characters)
{
    QString result;
    while (result.size() < characters) {
        if (!result.isEmpty())
            result += QLatin1Char('\n');
        // 40 to 200 words at about six characters each.
        result += paragraph(240 + int(m_random.bounded(960)));
    }
    return result;
}
