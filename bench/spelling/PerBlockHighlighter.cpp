/*
 * Underlines misspelled words one block at a time: QSyntaxHighlighter calls highlightBlock() with
 * a block's text, and each range the checker returns is formatted.
 */
#include "PerBlockHighlighter.h"

#include "spelling/RVSpellChecker.h"

#include <QTextEdit>

PerBlockHighlighter::PerBlockHighlighter(QTextEdit *textEdit)
    : QSyntaxHighlighter(textEdit)
{
    m_format.setUnderlineColor(QColor(Qt::red));
    m_format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
}

void PerBlockHighlighter::setChecker(RVSpellChecker *checker)
{
    // Does not start a pass; blocks already formatted stay as they are until they are highlighted
    // again.
    m_checker = checker;
}

void PerBlockHighlighter::highlightBlock(const QString &text)
{
    if (!m_checker)
        return;
    for (const RVTextRange &range : m_checker->distinctMisspelledWords(text))
        setFormat(range.start, range.length, m_format);
}
