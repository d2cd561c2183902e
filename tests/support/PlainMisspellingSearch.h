#ifndef RV_SUPPORT_PLAINMISSPELLINGSEARCH_H
#define RV_SUPPORT_PLAINMISSPELLINGSEARCH_H

#include "spelling/RVSpellChecker.h"
#include "spelling/RVTextRange.h"

#include <QRegExp>
#include <QStringList>

// The checker's misspelling search written out plainly, one regular
// expression search per token, to hold the fast search to its results:
// split the simplified text, then find every occurrence of each misspelled
// token between word boundaries, once per repetition of the token.
// Unescaped is the first form of it, which kept a trailing comma in the token,
// put the token into the pattern as it stands and broke words at apostrophes.
enum class PlainSearch {
    Current,
    Unescaped
};

inline bool isPlainApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The split of the simplified text into tokens. An apostrophe is kept in a
// token only with a letter on each side.
inline QStringList plainTokens(const QString &simplified, PlainSearch form = PlainSearch::Current)
{
    if (form == PlainSearch::Unescaped)
        return simplified.split(QRegExp(QStringLiteral("([^\\w,^\\\\]|(?=\\\\))+")), Qt::SkipEmptyParts);
    const QStringList withApostrophes =
        simplified.split(QRegExp(QStringLiteral("([^\\w,^\\\\'\u2019]|(?=\\\\))+")), Qt::SkipEmptyParts);
    QStringList tokens;
    for (const QString &token : withApostrophes) {
        QString piece;
        for (int i = 0; i < token.size(); ++i) {
            const bool inner =
                i > 0 && i + 1 < token.size() && token.at(i - 1).isLetter() && token.at(i + 1).isLetter();
            if (isPlainApostrophe(token.at(i)) && !inner) {
                if (!piece.isEmpty())
                    tokens.append(piece);
                piece.clear();
            } else {
                piece += token.at(i);
            }
        }
        if (!piece.isEmpty())
            tokens.append(piece);
    }
    return tokens;
}

inline QList<RVTextRange> plainMisspelledWords(RVSpellChecker &checker, const QString &text,
                                               PlainSearch form = PlainSearch::Current)
{
    QList<RVTextRange> result;
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return result;
    const QStringList tokens = plainTokens(simplified, form);
    for (QString word : tokens) {
        if (form == PlainSearch::Current) {
            while (word.endsWith(QLatin1Char(',')))
                word.chop(1);
        }
        if (word.length() < 2 || word.startsWith(QLatin1Char('\\')) || checker.spell(word) >= 1)
            continue;
        const QString inPattern = form == PlainSearch::Current ? QRegExp::escape(word) : word;
        const QRegExp pattern(QStringLiteral("\\b") + inPattern + QStringLiteral("\\b"));
        int count = 0;
        for (int at = pattern.indexIn(text, 0); at >= 0; at = pattern.indexIn(text, at + 1))
            ++count;
        int at = -1;
        for (int i = 0; i < count; ++i) {
            at = pattern.indexIn(text, at + 1);
            if (at >= 0)
                result.append(RVTextRange(at, word.length()));
        }
    }
    return result;
}

#endif
