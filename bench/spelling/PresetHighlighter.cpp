/*
 * Formats blocks from a stored table instead of checking their text: highlightBlock() uses the
 * block's number as index into the lists given to setRanges(). Neither setter starts a pass, so
 * rehighlight after both.
 */
#include "PresetHighlighter.h"

#include <QTextEdit>

PresetHighlighter::PresetHighlighter(QTextEdit *textEdit)
    : QSyntaxHighlighter(textEdit)
{
    m_format.setUnderlineColor(QColor(Qt::red));
    m_format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
}

void PresetHighlighter::setRanges(const QVector<QList<RVTextRange>> &rangesPerBlock)
{
    m_ranges = rangesPerBlock;
}

void PresetHighlighter::setActive(bool active)
{
    m_active = active;
}

void PresetHighlighter::highlightBlock(const QString &)
{
    const int block = currentBlock().blockNumber();
    // With three lists, blocks 0 to 2 are formatted and later ones get no underlines.
    if (!m_active || block >= m_ranges.size())
        return;
    for (const RVTextRange &range : m_ranges.at(block))
        setFormat(range.start, range.length, m_format);
}
