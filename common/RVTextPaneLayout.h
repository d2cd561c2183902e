#ifndef RV_COMMON_RVTEXTPANELAYOUT_H
#define RV_COMMON_RVTEXTPANELAYOUT_H

#include <QtGui/private/qtextdocumentlayout_p.h>

#include <QTextBlock>

#include <climits>

// The layout of a text pane's document. Qt 5.15 lays a document without a
// page height out on one page that ends at INT_MAX / 256 pixels; a line
// below that end is moved on to a next page that is never made, and the
// layout never ends. A QTextEdit takes the page height away whenever its
// width changes. This layout gives the document back pages just short of
// that end before anything is laid out, so a line past an end starts the
// next page and every layout ends, whatever path it comes by.
class RVTextPaneLayout : public QTextDocumentLayout
{
    Q_OBJECT

public:
    // A page as tall as Qt allows one to be.
    static constexpr qreal PageHeight = INT_MAX / 256 - 1;
    // Qt's positions overflow past four such pages.
    static constexpr qreal MaximumHeight = 4 * PageHeight;

    // Replaces the document's layout by one of this kind.
    static void install(QTextDocument *document);
    // Whether a laid-out height is one that Qt's positions can hold.
    static bool canHold(qreal height);

    // Qt draws no line below its first page end; the lines there are drawn
    // here, each block with the painter moved to it.
    void draw(QPainter *painter, const PaintContext &context) override;

protected:
    explicit RVTextPaneLayout(QTextDocument *document);

    void documentChanged(int from, int oldLength, int length) override;

private:
    void drawPastPageEnd(QPainter *painter, const PaintContext &context, const QTextBlock &block);
};

#endif
