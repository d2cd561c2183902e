#include "common/RVTextPaneLayout.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Where QTextLine::draw stops drawing: a line whose top is lower draws
// nothing, though the same line drawn higher with a moved painter does.
constexpr qreal DrawnLineLimit = INT_MAX / 256;

} // namespace

RVTextPaneLayout::RVTextPaneLayout(QTextDocument *document)
    : QTextDocumentLayout(document)
{
}

void RVTextPaneLayout::install(QTextDocument *document)
{
    QAbstractTextDocumentLayout *old = document->documentLayout();
    if (qobject_cast<RVTextPaneLayout *>(old))
        return;
    auto *layout = new RVTextPaneLayout(document);
    // The text edit measures and draws on its viewport.
    layout->setPaintDevice(old->paintDevice());
    document->setDocumentLayout(layout);
}

bool RVTextPaneLayout::canHold(qreal height)
{
    // Past the limit the positions wrap round to negative ones.
    return height >= 0 && height <= MaximumHeight;
}

void RVTextPaneLayout::documentChanged(int from, int oldLength, int length)
{
    QTextDocument *doc = document();
    const QSizeF page = doc->pageSize();
    // A size of 0 x 0 lays nothing out; any other size without a height,
    // or with one past Qt's page end, gets pages that Qt can go past. The
    // new size lays the document out from scratch, as the old one would.
    if (!page.isNull() && (page.height() < 0 || page.height() > PageHeight)) {
        doc->setPageSize(QSizeF(page.width(), PageHeight));
        return;
    }
    QTextDocumentLayout::documentChanged(from, oldLength, length);
}

void RVTextPaneLayout::draw(QPainter *painter, const PaintContext &context)
{
    QTextDocumentLayout::draw(painter, context);
    if (!context.clip.isValid() || context.clip.bottom() < DrawnLineLimit)
        return;
    QTextDocument *doc = document();
    const qreal top = qMax(context.clip.top(), DrawnLineLimit);
    QTextBlock block = doc->findBlock(hitTest(QPointF(0, top), Qt::FuzzyHit));
    for (; block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!block.isVisible() || layout->lineCount() == 0)
            continue;
        const QRectF bounds = layout->boundingRect().translated(layout->position());
        if (bounds.top() > context.clip.bottom())
            break;
        if (bounds.bottom() >= top)
            drawPastPageEnd(painter, context, block);
    }
}

void RVTextPaneLayout::drawPastPageEnd(QPainter *painter, const PaintContext &context, const QTextBlock &block)
{
    const QTextLayout *layout = block.layout();
    const QPointF origin = layout->position();
    // Qt has drawn the lines that start above the limit.
    int first = 0;
    while (first < layout->lineCount() && origin.y() + layout->lineAt(first).y() <= DrawnLineLimit)
        ++first;
    if (first == layout->lineCount())
        return;
    const qreal from = layout->lineAt(first).y();

    // The selections and the cursor as Qt draws them in a block.
    const int position = block.position();
    const int length = block.length();
    QVector<QTextLayout::FormatRange> selections;
    for (const Selection &selection : context.selections) {
        const int start = selection.cursor.selectionStart() - position;
        const int end = selection.cursor.selectionEnd() - position;
        if (start < length && end > 0 && end > start) {
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = end - start;
            range.format = selection.format;
            selections.append(range);
        }
    }
    painter->save();
    painter->translate(origin);
    const QRectF clip = context.clip.translated(-origin) & QRectF(QPointF(-1e6, from), QPointF(1e6, 1e9));
    painter->setClipRect(clip, Qt::IntersectClip);
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, -origin, selections, clip);
    const int cursor = context.cursorPosition - position;
    if (cursor >= 0 && cursor < length && layout->lineForTextPosition(cursor).lineNumber() >= first)
        layout->drawCursor(painter, -origin, cursor, cursorWidth());
    painter->restore();
}
