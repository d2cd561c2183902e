#include "translator/RVTranslatorText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

QString RVTranslatorText::cleanResult(const QString &html)
{
    const QStringList parts = html.split(QStringLiteral("<br>"));
    QString text;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            text += decodeEntities(stripTags(part));
        text += QLatin1Char('\n');
    }
    static const QString dots(LeadingDotCount, QLatin1Char('.'));
    if (text.startsWith(dots))
        text.remove(0, LeadingDotCount);
    return text.trimmed();
}

QString RVTranslatorText::stripTags(const QString &part)
{
    static const QRegularExpression tag("<[^>]+>", QRegularExpression::CaseInsensitiveOption);
    return QString(part).remove(tag);
}

QString RVTranslatorText::decodeEntities(const QString &part)
{
    // The result box's markup encodes &, <, > and non-breaking spaces; the
    // panes show plain text, so they are decoded. Unknown names stay.
    static const QRegularExpression reference("&(?:#([0-9]{1,7})|#[xX]([0-9a-fA-F]{1,6})|([A-Za-z]+));");
    static const QHash<QString, QChar> named = {
        { QStringLiteral("amp"), QLatin1Char('&') },   { QStringLiteral("lt"), QLatin1Char('<') },
        { QStringLiteral("gt"), QLatin1Char('>') },    { QStringLiteral("quot"), QLatin1Char('"') },
        { QStringLiteral("apos"), QLatin1Char('\'') }, { QStringLiteral("nbsp"), QChar(0x00a0) },
    };
    if (!part.contains(QLatin1Char('&')))
        return part;

    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(part);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString replacement;
        if (match.capturedLength(3) > 0) {
            const auto found = named.constFind(match.captured(3));
            if (found != named.constEnd())
                replacement = *found;
        } else {
            const bool decimal = match.capturedLength(1) > 0;
            const uint code = decimal ? match.captured(1).toUInt(nullptr, 10) : match.captured(2).toUInt(nullptr, 16);
            const bool valid = code > 0 && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
            if (valid)
                replacement = QString::fromUcs4(&code, 1);
        }
        if (replacement.isEmpty())
            continue;
        result += part.midRef(last, match.capturedStart() - last);
        result += replacement;
        last = match.capturedEnd();
    }
    result += part.midRef(last);
    return result;
}

QString RVTranslatorText::escapeJavaScript(const QString &line)
{
    QString escaped;
    escaped.reserve(line.size() + 8);
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '"':
            escaped += QLatin1String("\\\"");
            break;
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\b':
            escaped += QLatin1String("\\b");
            break;
        case '\f':
            escaped += QLatin1String("\\f");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '@':
            escaped += QLatin1String(" (at) ");
            break;
        // Line and paragraph separators end a string literal in the page's
        // script engine; unescaped, the whole line would be lost.
        case 0x2028:
            escaped += QLatin1String("\\u2028");
            break;
        case 0x2029:
            escaped += QLatin1String("\\u2029");
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}
