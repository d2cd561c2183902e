#include "spelling/RVSpellChecker.h"

#include "spelling/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringView>
#include <QTextCodec>
#include <QVarLengthArray>
#include <QVector>

#include <hunspell.hxx>

#include <array>
#include <memory>
#include <string>

namespace {

// More distinct words than any document of ours holds; past that the
// verdicts start afresh rather than grow without bound.
constexpr int maxVerdicts = 200000;
// Nor may they keep more characters than this: a text of long tokens (a
// pasted table, an encoded attachment) would otherwise keep all of it.
constexpr int maxVerdictCharacters = 4 * 1024 * 1024;
// No dictionary word is this long; the verdict on such a token is not kept.
constexpr int maxVerdictTokenLength = 256;

// How many tokens ahead of its look-up a token's verdict is fetched, and
// how many tokens are found before they are spelled.
constexpr int VerdictPrefetchDistance = 8;
constexpr int TokenBatchSize = 256;

// Hunspell's names of encodings that Qt knows by other names.
QTextCodec *codecForDictionaryEncoding(const char *encoding)
{
    if (QTextCodec *codec = QTextCodec::codecForName(encoding))
        return codec;
    static const struct {
        const char *hunspell;
        const char *qt;
    } names[] = {
        { "microsoft-cp1251", "windows-1251" },
        { "ISCII-DEVANAGARI", "Iscii-Dev" },
    };
    for (const auto &name : names) {
        if (qstricmp(encoding, name.hunspell) == 0)
            return QTextCodec::codecForName(name.qt);
    }
    return nullptr;
}

// A user dictionary line for a word: Hunspell takes what follows a slash for
// affix flags unless the slash is escaped.
QString dictionaryEntry(const QString &word)
{
    QString entry = word;
    entry.replace(QLatin1Char('/'), QLatin1String("\\/"));
    return entry;
}

// The first line of a word list counts its words; a list written by hand
// may start with a word instead.
bool isCountLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (char c : trimmed) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QByteArray withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

enum AsciiClass : uchar {
    WordClass = 0x1,
    TokenClass = 0x2,
};

// What isWordCharacter and isTokenCharacter say of each ASCII character,
// looked up in the scan of every character of a text.
constexpr std::array<uchar, 0x80> asciiClasses = [] {
    std::array<uchar, 0x80> classes {};
    for (int c = 0; c < 0x80; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            classes[std::size_t(c)] = WordClass | TokenClass;
    }
    classes[','] = classes['^'] = classes['\\'] = TokenClass;
    return classes;
}();

// Letters, digits, marks and the underscore: the word characters that
// delimit a word of the text and bound its occurrences.
inline bool isWordCharacter(ushort c)
{
    if (c < 0x80)
        return asciiClasses[c] & WordClass;
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Commas and carets stay inside a token; a backslash begins a new one.
inline bool isTokenCharacter(ushort c)
{
    if (c < 0x80)
        return asciiClasses[c] & TokenClass;
    return isWordCharacter(c);
}

// An apostrophe with a letter on each side belongs to the word: "wasn't",
// "I've", "cat's". A leading or trailing one is a quote mark.
inline bool isInnerApostrophe(const QChar *chars, int size, int position)
{
    const ushort c = chars[position].unicode();
    if (c != '\'' && c != 0x2019)
        return false;
    return position > 0 && position + 1 < size && chars[position - 1].isLetter() && chars[position + 1].isLetter();
}

// A word boundary: a word character on exactly one side of the position.
inline bool isBoundary(const QChar *chars, int size, int position)
{
    const bool before = position > 0 && isWordCharacter(chars[position - 1].unicode());
    const bool after = position < size && isWordCharacter(chars[position].unicode());
    return before != after;
}

// One bit of a mask for a length, the last one for every length from 63 on.
inline quint64 lengthBit(int length)
{
    return quint64(1) << qMin(length, 63);
}

// One bit of a mask for a character, shared by the characters alike in
// their last six bits.
inline quint64 characterBit(QChar c)
{
    return quint64(1) << (c.unicode() & 63);
}

// A token of the text being checked.
struct Token {
    int start;
    int length;
    quint32 hash; // for the verdicts
};

} // namespace

// The misspelled tokens of one text and where each of them occurs.
struct RVSpellChecker::Findings {
    struct Entry {
        int start = 0; // the token's first place in the text
        int length = 0;
        QVector<int> occurrences;
    };

    QVector<Entry> entries; // one per distinct misspelled token, in the order met
    QVector<int> order; // the entry of every misspelled token, repeats included
};

RVSpellChecker::RVSpellChecker(QObject *parent)
    : QObject(parent)
    , m_verdicts(maxVerdicts, maxVerdictCharacters, maxVerdictTokenLength)
{
}

RVSpellChecker::~RVSpellChecker()
{
    saveUserDictionary();
    delete m_engine;
}

bool RVSpellChecker::load(const QString &lang, const QString &dictionaryDir, const QString &userDictionaryDir)
{
    if (lang.isEmpty() || m_valid)
        return false;
    const QString base = dictionaryDir + QLatin1Char('/') + lang;
    const QString affixPath = base + QLatin1String(".aff");
    const QString dictionaryPath = base + QLatin1String(".dic");
    if (!QFile::exists(affixPath))
        return false;

    std::unique_ptr<Hunspell> engine(
        new Hunspell(QFile::encodeName(affixPath).constData(), QFile::encodeName(dictionaryPath).constData(), nullptr));
    // Without a codec no word could reach the engine nor a suggestion come
    // back; such a dictionary is as good as none.
    QTextCodec *codec = codecForDictionaryEncoding(engine->get_dic_encoding());
    if (!codec)
        return false;

    m_valid = true;
    m_engine = engine.release();
    m_codec = codec;
    QByteArray ascii(128, Qt::Uninitialized);
    for (int c = 0; c < ascii.size(); ++c)
        ascii[c] = char(c);
    m_asciiAsItIs = codec->fromUnicode(QString::fromLatin1(ascii)) == ascii;
    m_userDictionaryPath = userDictionaryDir + QLatin1Char('/') + lang + QLatin1String(".dic");
    // Only a regular file: reading a pipe would wait for a writer.
    if (QFileInfo(m_userDictionaryPath).isFile())
        m_engine->add_dic(QFile::encodeName(m_userDictionaryPath).constData(), nullptr);
    return true;
}

bool RVSpellChecker::isValid() const
{
    return m_valid;
}

QByteArray RVSpellChecker::encode(QStringView word) const
{
    return m_codec->fromUnicode(word);
}

int RVSpellChecker::engineSpell(QStringView word)
{
    // The engine takes the word up to its first zero byte.
    m_spelled.clear();
    bool ascii = m_asciiAsItIs;
    for (int i = 0; ascii && i < word.size(); ++i) {
        const ushort c = word[i].unicode();
        if (c == 0)
            break;
        if (c >= 0x80)
            ascii = false;
        else
            m_spelled.push_back(char(c));
    }
    if (!ascii)
        m_spelled.assign(encode(word).constData());
    return m_engine->spell(m_spelled) ? 1 : 0;
}

int RVSpellChecker::spellWord(QStringView word, quint32 hash)
{
    int verdict = m_verdicts.find(word, hash);
    if (verdict >= 0)
        return verdict;
    verdict = engineSpell(word);
    m_verdicts.insert(word, hash, verdict >= 1);
    return verdict;
}

void RVSpellChecker::forgetVerdicts()
{
    // An added word can also make other forms of it correct.
    m_verdicts.clear();
}

int RVSpellChecker::spell(const QString &word)
{
    if (!m_valid)
        return 1;
    return spellWord(word, m_verdicts.hash(word));
}

QStringList RVSpellChecker::suggestions(const QString &word)
{
    QStringList result;
    if (!m_valid || spell(word) >= 1)
        return result;
    const std::vector<std::string> found = m_engine->suggest(std::string(encode(word).constData()));
    for (const std::string &suggestion : found)
        result.append(m_codec->toUnicode(suggestion.data(), int(suggestion.size())));
    return result;
}

void RVSpellChecker::ignoreWord(const QString &word)
{
    if (!m_valid)
        return;
    m_engine->add(std::string(encode(word).constData()));
    forgetVerdicts();
}

void RVSpellChecker::learnWord(const QString &word)
{
    // The user dictionary holds one word a line.
    if (!m_valid || word.contains(QLatin1Char('\n')) || word.contains(QLatin1Char('\r')))
        return;
    m_engine->add(std::string(encode(word).constData()));
    forgetVerdicts();
    m_learnedWords.append(word);
}

void RVSpellChecker::findMisspellings(const QString &text, Findings &findings)
{
    if (!m_valid)
        return;
    findMisspelledTokens(text, findings);
    if (findings.entries.isEmpty())
        return;
    findWordOccurrences(text, findings);
    findWordlessOccurrences(text, findings);
}

void RVSpellChecker::findMisspelledTokens(const QString &text, Findings &findings)
{
    const QChar *chars = text.constData();
    const int size = text.size();

    // Each distinct token is spelled once, in the order met. The tokens are
    // spelled a batch at a time: the verdicts of the tokens a few places
    // ahead are fetched while one is looked up, so that the cache misses of
    // the look-ups overlap rather than follow each other.
    std::array<Token, TokenBatchSize> batch;
    int batched = 0;
    QHash<QStringView, int> misspelled;
    auto spellBatch = [&] {
        for (int t = 0; t < qMin(batched, VerdictPrefetchDistance); ++t)
            m_verdicts.prefetch(batch[std::size_t(t)].hash);
        for (int t = 0; t < batched; ++t) {
            if (t + VerdictPrefetchDistance < batched)
                m_verdicts.prefetch(batch[std::size_t(t + VerdictPrefetchDistance)].hash);
            const Token &token = batch[std::size_t(t)];
            const QStringView word(chars + token.start, token.length);
            if (spellWord(word, token.hash) >= 1)
                continue;
            auto entry = misspelled.constFind(word);
            if (entry == misspelled.constEnd()) {
                entry = misspelled.insert(word, findings.entries.size());
                Findings::Entry added;
                added.start = token.start;
                added.length = token.length;
                findings.entries.append(added);
            }
            findings.order.append(entry.value());
        }
        batched = 0;
    };

    // Tokens are runs of word characters, commas and carets, and apostrophes
    // between two letters; every backslash begins a token of its own.
    auto takeToken = [&](int start, int end) {
        // A comma that ends a token is punctuation, not part of the word.
        while (end > start && chars[end - 1] == QLatin1Char(','))
            --end;
        if (end - start < 2 || chars[start] == QLatin1Char('\\'))
            return;
        const QStringView token(chars + start, end - start);
        batch[std::size_t(batched++)] = Token { start, end - start, m_verdicts.hash(token) };
        if (batched == TokenBatchSize)
            spellBatch();
    };
    int tokenStart = -1;
    for (int i = 0; i < size; ++i) {
        const ushort c = chars[i].unicode();
        const bool tokenCharacter = isTokenCharacter(c) || isInnerApostrophe(chars, size, i);
        if (tokenStart >= 0 && (!tokenCharacter || c == '\\')) {
            takeToken(tokenStart, i);
            tokenStart = -1;
        }
        if (tokenStart < 0 && tokenCharacter)
            tokenStart = i;
    }
    if (tokenStart >= 0)
        takeToken(tokenStart, size);
    spellBatch();
}

void RVSpellChecker::findWordOccurrences(const QString &text, Findings &findings)
{
    const QChar *chars = text.constData();
    const int size = text.size();

    // An occurrence is the token between two word boundaries. Its first run
    // of word characters is then a whole word run of the text, so one pass
    // over the word runs finds the occurrences of every token.
    struct Probe {
        int entry;
        int offset; // of the run within the token
        bool whole; // the token is that run
    };
    QHash<QStringView, QVarLengthArray<Probe, 2>> probes;
    for (int e = 0; e < findings.entries.size(); ++e) {
        const Findings::Entry &entry = findings.entries.at(e);
        const QChar *token = chars + entry.start;
        int first = 0;
        while (first < entry.length && !isWordCharacter(token[first].unicode()))
            ++first;
        if (first == entry.length)
            continue; // left to findWordlessOccurrences
        int last = first;
        while (last < entry.length && isWordCharacter(token[last].unicode()))
            ++last;
        probes[QStringView(token + first, last - first)].append(Probe { e, first, first == 0 && last == entry.length });
    }
    if (probes.isEmpty())
        return;
    // Most runs are no probe: one whose length or first character no probe
    // has is passed over without a look-up.
    quint64 lengths = 0;
    quint64 firsts = 0;
    for (auto probe = probes.cbegin(); probe != probes.cend(); ++probe) {
        lengths |= lengthBit(int(probe.key().size()));
        firsts |= characterBit(probe.key().front());
    }

    int runStart = -1;
    for (int i = 0; i <= size; ++i) {
        if (i < size && isWordCharacter(chars[i].unicode())) {
            if (runStart < 0)
                runStart = i;
            continue;
        }
        if (runStart < 0)
            continue;
        if (!(lengths & lengthBit(i - runStart)) || !(firsts & characterBit(chars[runStart]))) {
            runStart = -1;
            continue;
        }
        const auto found = probes.constFind(QStringView(chars + runStart, i - runStart));
        if (found != probes.constEnd()) {
            for (const Probe &probe : found.value()) {
                Findings::Entry &entry = findings.entries[probe.entry];
                if (probe.whole) {
                    entry.occurrences.append(runStart);
                    continue;
                }
                const int position = runStart - probe.offset;
                if (position < 0 || position + entry.length > size)
                    continue;
                if (QStringView(chars + position, entry.length) != QStringView(chars + entry.start, entry.length))
                    continue;
                if (isBoundary(chars, size, position) && isBoundary(chars, size, position + entry.length))
                    entry.occurrences.append(position);
            }
        }
        runStart = -1;
    }
}

void RVSpellChecker::findWordlessOccurrences(const QString &text, Findings &findings)
{
    // Tokens of commas and carets alone sit between two word characters.
    const QChar *chars = text.constData();
    const int size = text.size();
    const QStringView whole(text);
    for (Findings::Entry &entry : findings.entries) {
        const QStringView token(chars + entry.start, entry.length);
        bool wordless = true;
        for (QChar c : token)
            wordless = wordless && !isWordCharacter(c.unicode());
        if (!wordless)
            continue;
        for (qsizetype position = whole.indexOf(token); position >= 0; position = whole.indexOf(token, position + 1)) {
            const int at = int(position);
            if (isBoundary(chars, size, at) && isBoundary(chars, size, at + entry.length))
                entry.occurrences.append(at);
        }
    }
}

QList<RVTextRange> RVSpellChecker::misspelledWords(const QString &text)
{
    Findings findings;
    findMisspellings(text, findings);
    QList<RVTextRange> result;
    for (int e : qAsConst(findings.order)) {
        const Findings::Entry &entry = findings.entries.at(e);
        for (int position : entry.occurrences)
            result.append(RVTextRange(position, entry.length));
    }
    return result;
}

QList<RVTextRange> RVSpellChecker::distinctMisspelledWords(const QString &text)
{
    Findings findings;
    findMisspellings(text, findings);
    QList<RVTextRange> result;
    for (const Findings::Entry &entry : qAsConst(findings.entries)) {
        for (int position : entry.occurrences)
            result.append(RVTextRange(position, entry.length));
    }
    return result;
}

bool RVSpellChecker::isCorrect(const QString &text)
{
    Findings findings;
    findMisspellings(text, findings);
    for (const Findings::Entry &entry : qAsConst(findings.entries)) {
        if (!entry.occurrences.isEmpty())
            return false;
    }
    return true;
}

void RVSpellChecker::saveUserDictionary()
{
    if (m_userDictionaryPath.isEmpty())
        return;
    // A device, a pipe or a socket in its place is neither read (a pipe
    // would wait for a writer) nor replaced by a regular file.
    const QFileInfo node(m_userDictionaryPath);
    if (node.exists() && !node.isFile() && !node.isDir()) {
        qCWarning(RV_SPELLING) << "user dictionary not saved, not a regular file:" << m_userDictionaryPath;
        return;
    }
    // Whether the file is there, through any links: QFile counts a link
    // whose target does not exist as a file, which then could not be read.
    // Such a link is saved through like any other, and its target created.
    const bool exists = node.exists();
    QFile existing(m_userDictionaryPath);
    // Without new words an existing file stays as it is, byte for byte.
    if (m_learnedWords.isEmpty() && exists)
        return;

    // This run's words first, in the order learned, then the words of
    // earlier runs that this run did not learn again, each once.
    QList<QByteArray> entries;
    QSet<QByteArray> known;
    for (const QString &word : qAsConst(m_learnedWords)) {
        const QByteArray entry = encode(dictionaryEntry(word));
        entries.append(entry);
        known.insert(entry);
    }
    if (exists && existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool first = true;
        while (!existing.atEnd()) {
            const QByteArray line = withoutLineEnd(existing.readLine());
            const bool count = first && isCountLine(line);
            first = false;
            if (count || known.contains(line))
                continue;
            known.insert(line);
            entries.append(line);
        }
        existing.close();
    } else if (exists) {
        // Rewriting a file we could not read would lose its words.
        qCWarning(RV_SPELLING) << "user dictionary not saved, the old one cannot be read:" << m_userDictionaryPath
                               << existing.errorString();
        return;
    }

    // The old file stays until the new one is complete.
    QSaveFile file(m_userDictionaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(RV_SPELLING) << "user dictionary not saved:" << m_userDictionaryPath << file.errorString();
        return;
    }
    auto writeLine = [&file](const QByteArray &line) {
        const QByteArray withEnd = line + '\n';
        return file.write(withEnd) == withEnd.size();
    };
    bool written = writeLine(QByteArray::number(entries.size()));
    for (int i = 0; written && i < entries.size(); ++i)
        written = writeLine(entries.at(i));
    // commit() overlooks a failure of its own last flush (a full disk), so
    // flush first; an uncommitted file is discarded.
    if (!written || !file.flush() || !file.commit())
        qCWarning(RV_SPELLING) << "user dictionary not saved:" << m_userDictionaryPath << file.errorString();
}
