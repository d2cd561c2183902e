#ifndef RV_BENCH_EDITOR_PANECHECKS_H
#define RV_BENCH_EDITOR_PANECHECKS_H

#include "support/PlainMisspellingSearch.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

// What the editor benchmarks check of a pane once it is laid out: that no
// block is left without lines and that the underlines are the plain search's.

inline int blocksWithoutLines(const QTextDocument *document)
{
    int missing = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            ++missing;
    }
    return missing;
}

// Runs the event loop until the document is laid out to its last block.
inline void waitUntilLaidOut(const QTextDocument *document)
{
    while (blocksWithoutLines(document) > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

inline QList<QPair<int, int>> underlines(const QTextBlock &block)
{
    QList<QPair<int, int>> result;
    const auto formats = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : formats) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            result.append({ range.start, range.length });
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The plain search's ranges, joined where they touch as the highlighter's
// formats join.
inline QList<QPair<int, int>> expectedUnderlines(RVSpellChecker &checker, const QString &text)
{
    QList<QPair<int, int>> ranges;
    const QList<RVTextRange> found = plainMisspelledWords(checker, text);
    for (const RVTextRange &range : found)
        ranges.append({ range.start, range.length });
    std::sort(ranges.begin(), ranges.end());
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    QList<QPair<int, int>> joined;
    for (const auto &range : ranges) {
        if (!joined.isEmpty() && joined.last().first + joined.last().second >= range.first) {
            auto &last = joined.last();
            last.second = std::max(last.first + last.second, range.first + range.second) - last.first;
        } else {
            joined.append(range);
        }
    }
    return joined;
}

// Counts the blocks whose underlines differ from the plain search's, looking
// at every step-th block, and adds up the underlines seen.
inline int wrongBlocks(const QTextDocument *document, RVSpellChecker &checker, int step, int *marks)
{
    int wrong = 0;
    *marks = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockNumber() % step)
            continue;
        const auto shown = underlines(block);
        *marks += shown.size();
        if (shown != expectedUnderlines(checker, block.text()))
            ++wrong;
    }
    return wrong;
}

#endif
