#ifndef RV_TRANSLATOR_RVTRANSLATORTEXT_H
#define RV_TRANSLATOR_RVTRANSLATORTEXT_H

#include <QString>

// The engine's text on its way into and out of the page: a line made safe
// for a double-quoted string of the page's script, and the markup of the
// page's result box made plain text again.
class RVTranslatorText
{
public:
    // The dots fed before every text; the page carries them into its result,
    // where cleanResult() takes them off again.
    static constexpr int LeadingDotCount = 10;

    // The result box's markup as plain text: a line per "<br>", no tags,
    // character references decoded, the leading dots and the white space at
    // both ends taken off.
    static QString cleanResult(const QString &html);
    // The part without its tags (with their attributes); the text between
    // them stays.
    static QString stripTags(const QString &part);
    // &amp;, &lt;, &gt;, &quot;, &apos;, &nbsp; and numeric references as the
    // characters they stand for; unknown names and invalid code points stay.
    static QString decodeEntities(const QString &part);
    // The line with quote, backslash and control characters escaped, an at
    // sign as " (at) ", and the line and paragraph separators as \u escapes.
    static QString escapeJavaScript(const QString &line);
};

#endif
