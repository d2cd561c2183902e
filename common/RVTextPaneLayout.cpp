#include "common/RVTextPaneLayout.h"

#include <QTextDocument>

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
