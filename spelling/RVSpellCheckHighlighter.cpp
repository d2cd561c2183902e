#include "spelling/RVSpellCheckHighlighter.h"

#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextEdit>

RVSpellCheckHighlighter::RVSpellCheckHighlighter(QTextEdit *textEdit)
    : QSyntaxHighlighter(textEdit)
{
    // QSyntaxHighlighter installs itself on a QTextEdit parent's document.
}

RVSpellCheckHighlighter::~RVSpellCheckHighlighter() = default;

bool RVSpellCheckHighlighter::isEnabled() const
{
    return m_enabled;
}

void RVSpellCheckHighlighter::setEnabled(bool enable)
{
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    rehighlight();
}

void RVSpellCheckHighlighter::changeLanguage(const QString &isoCode)
{
    if (isoCode == m_language)
        return;
    m_language = isoCode;
    rehighlight();
}

void RVSpellCheckHighlighter::highlightBlock(const QString &text)
{
    if (!m_enabled || m_language.isEmpty())
        return;
    RVSpellChecker *checker = RVSpellCheckManager::instance()->checker(m_language);
    if (!checker->isValid())
        return;

    QTextCharFormat format;
    format.setUnderlineColor(QColor(Qt::red));
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    // Every range takes the same format, so each is applied once.
    const QList<RVTextRange> ranges = checker->distinctMisspelledWords(text);
    for (const RVTextRange &range : ranges)
        setFormat(range.start, range.length, format);
}
