#include "spelling/RVSpellCheckHighlighter.h"

#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVector>

#include <algorithm>

namespace {

// Marking a stretch dirty lays it out and then walks every block after it.
// A few separate stretches (a learned word) are cheaper marked one by one;
// past this many, one mark over all of them lays the document out once.
constexpr int maxSeparateStretches = 8;

// The layout formats that QSyntaxHighlighter makes of the ranges of one
// block: runs of characters with the same format, in text order.
QVector<QTextLayout::FormatRange> formatRuns(QList<RVTextRange> ranges, int blockLength, const QTextCharFormat &format)
{
    std::sort(ranges.begin(), ranges.end(),
              [](const RVTextRange &a, const RVTextRange &b) { return a.start < b.start; });
    QVector<QTextLayout::FormatRange> runs;
    for (const RVTextRange &range : qAsConst(ranges)) {
        const int start = qMax(0, range.start);
        const int end = qMin(range.start + range.length, blockLength);
        if (end <= start)
            continue;
        if (!runs.isEmpty() && start <= runs.last().start + runs.last().length) {
            QTextLayout::FormatRange &last = runs.last();
            last.length = qMax(last.length, end - last.start);
            continue;
        }
        QTextLayout::FormatRange run;
        run.start = start;
        run.length = end - start;
        run.format = format;
        runs.append(run);
    }
    return runs;
}

} // namespace

RVSpellCheckHighlighter::RVSpellCheckHighlighter(QTextEdit *textEdit)
    : QSyntaxHighlighter(textEdit)
{
    // QSyntaxHighlighter installs itself on a QTextEdit parent's document and
    // would format it block by block from the event loop. There is nothing
    // to mark before a language is set; saying so now keeps that slow pass
    // from running after a language has been set.
    QSyntaxHighlighter::rehighlight();
    // Changes of the text are formatted here rather than by the base class,
    // which gives every character of a changed block a format of its own.
    disconnect(document(), &QTextDocument::contentsChange, this, nullptr);
    connect(document(), &QTextDocument::contentsChange, this, &RVSpellCheckHighlighter::formatChange);
}

RVSpellCheckHighlighter::~RVSpellCheckHighlighter()
{
    // The base class clears the marks as it goes, and that change must not
    // come back here once this part of the object is gone.
    if (QTextDocument *doc = document())
        disconnect(doc, &QTextDocument::contentsChange, this, &RVSpellCheckHighlighter::formatChange);
}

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

QTextCharFormat RVSpellCheckHighlighter::misspellingFormat()
{
    QTextCharFormat format;
    format.setUnderlineColor(QColor(Qt::red));
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    return format;
}

void RVSpellCheckHighlighter::highlightBlock(const QString &text)
{
    // An empty block has nothing to check: no dictionary is loaded for it,
    // so an empty window opens without waiting for one.
    if (!m_enabled || m_language.isEmpty() || text.isEmpty())
        return;
    RVSpellChecker *checker = RVSpellCheckManager::instance()->checker(m_language);
    if (!checker->isValid())
        return;

    // Every range takes the same format, so each is applied once.
    const QList<RVTextRange> ranges = checker->distinctMisspelledWords(text);
    if (m_collected) {
        m_collected->append(ranges);
        return;
    }
    const QTextCharFormat format = misspellingFormat();
    for (const RVTextRange &range : ranges)
        setFormat(range.start, range.length, format);
}

void RVSpellCheckHighlighter::formatBlocks(const QTextBlock &first, int endPosition)
{
    const QTextCharFormat format = misspellingFormat();
    QList<QTextBlock> composing;
    QVector<Stretch> changed;
    for (QTextBlock block = first; block.isValid() && block.position() < endPosition; block = block.next()) {
        QTextLayout *layout = block.layout();
        if (!layout->preeditAreaText().isEmpty()) {
            // Text being composed shifts the formats; the base class knows how.
            composing.append(block);
            continue;
        }
        QList<RVTextRange> ranges;
        m_collected = &ranges;
        highlightBlock(block.text());
        m_collected = nullptr;
        const QVector<QTextLayout::FormatRange> runs = formatRuns(ranges, block.length() - 1, format);
        if (runs == layout->formats())
            continue;
        layout->setFormats(runs);
        const int end = block.position() + block.length();
        if (!changed.isEmpty() && changed.last().to == block.position())
            changed.last().to = end;
        else
            changed.append(Stretch { block.position(), end });
    }
    markDirty(changed);
    m_formatting = true;
    for (const QTextBlock &block : qAsConst(composing))
        rehighlightBlock(block);
    m_formatting = false;
}

void RVSpellCheckHighlighter::markDirty(const QVector<Stretch> &changed)
{
    QTextDocument *doc = document();
    if (changed.size() > maxSeparateStretches) {
        doc->markContentsDirty(changed.first().from, changed.last().to - changed.first().from);
    } else {
        for (const Stretch &stretch : changed)
            doc->markContentsDirty(stretch.from, stretch.to - stretch.from);
    }
}

void RVSpellCheckHighlighter::formatChange(int from, int charsRemoved, int charsAdded)
{
    // The blocks that QSyntaxHighlighter formats after a change, from the
    // first changed one to the one holding the end of the change. The
    // document lays them out once the change has been reported, so a paste
    // of many blocks takes its formats before its one layout.
    QTextDocument *doc = document();
    if (m_formatting || !doc)
        return;
    const QTextBlock first = doc->findBlock(from);
    if (!first.isValid())
        return;
    const QTextBlock last = doc->findBlock(from + charsAdded + (charsRemoved > 0 ? 1 : 0));
    const int endPosition = last.isValid() ? last.position() + last.length() : doc->characterCount();
    formatBlocks(first, endPosition);
}

void RVSpellCheckHighlighter::rehighlight()
{
    QTextDocument *doc = document();
    if (!doc)
        return;

    // QSyntaxHighlighter marks each block dirty on its own, and each mark
    // lays out every block after it. Here every block takes its formats
    // first, then the changed stretches are marked dirty.
    formatBlocks(doc->begin(), doc->characterCount());

    // New formats leave a block without lines until it is laid out again, and
    // Qt's stepwise layout of a fresh document can pass such a block over for
    // good. So the layout is finished here, and a block still without lines
    // is laid out again.
    QAbstractTextDocumentLayout *documentLayout = doc->documentLayout();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0 && block.isVisible()) {
            documentLayout->blockBoundingRect(block);
            if (block.layout()->lineCount() == 0)
                doc->markContentsDirty(block.position(), block.length());
        }
    }
}
