// rilvane-classic's tool-bar icons: simple drawings of our own, 32 x 32 pixels
// each.

#include "Icons.h"

#include <QPainterPath>

namespace {

const QColor Ink(0x33, 0x3d, 0x4a);
const QColor SourceBadge(0x2f, 0x6f, 0xd1);
const QColor TranslationBadge(0x2e, 0x9d, 0x57);

// The fold is 30% of the width, so the 20 wide sheet of FileNew (x 6 to 26) has its corner cut
// from (20, 2) to (26, 8). The two lines at the end draw the turned-down flap.
void page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// The white ring sets the disc off from the drawing under it. With half the pen width the disc
// reaches 31.75, just inside the 32 pixel picture.
void badge(QPainter &p, const QColor &color)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(color);
    p.drawEllipse(QRectF(19, 19, 12, 12));
}

// A painting with the badge of the text it is for in the bottom right corner.
Painting withBadge(void (*painting)(QPainter &), const QColor &color)
{
    // Both values are captured by copy, since the painting runs long after this call has returned.
    // The badge comes second so that it lies on top.
    return [painting, color](QPainter &p) {
        painting(p);
        badge(p, color);
    };
}

void folder(QPainter &p)
{
    const QPainterPath path = closedPath({ { 2, 8 }, { 11, 8 }, { 14, 11 }, { 28, 11 }, { 28, 26 }, { 2, 26 } });
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.drawPath(path);
}

void disk(QPainter &p)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(0x5a, 0x7d, 0xa8));
    p.drawRoundedRect(QRectF(3, 3, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 3, 14, 9));
    p.setBrush(QColor(0xd9, 0xdf, 0xe6));
    p.drawRect(QRectF(7, 17, 16, 10));
}

// The layers are painted from back to front: the body hides the lower end of the feeding sheet,
// and the printed sheet then covers the lower edge of the body.
void printer(QPainter &p)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x8a, 0x94, 0xa1));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 10));
}

// The signs cross at (12, 12), the centre of the lens; move them together with the lens rectangle.
const Magnifier Glass { Ink,
                        QLineF(19, 19, 28, 28),
                        QPen(Ink, 2),
                        QColor(0xe4, 0xf0, 0xfb),
                        QRectF(3, 3, 18, 18),
                        2.2,
                        QLineF(7.5, 12, 16.5, 12),
                        QLineF(12, 7.5, 12, 16.5) };

// The reset glass carries "=" instead of a sign.
void zoomReset(QPainter &p)
{
    magnifier(p, Glass, ZoomSign::None);
    // No pen is set here, so the bars take the one the painter holds after magnifier returns.
    p.drawLine(QPointF(8, 10), QPointF(16, 10));
    p.drawLine(QPointF(8, 14), QPointF(16, 14));
}

// The left arrow mirrors the right one about x = 16: tail 5 becomes 27, head 21 becomes 11 and tip
// 29 becomes 3.
void arrow(QPainter &p, qreal y, bool right, const QColor &color)
{
    QPainterPath path;
    const qreal tip = right ? 29 : 3;
    const qreal tail = right ? 5 : 27;
    const qreal head = right ? 21 : 11;
    path.moveTo(tail, y - 2.5);
    path.lineTo(head, y - 2.5);
    path.lineTo(head, y - 6);
    path.lineTo(tip, y);
    path.lineTo(head, y + 6);
    path.lineTo(head, y + 2.5);
    path.lineTo(tail, y + 2.5);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(color);
    p.drawPath(path);
}

const SpellingMark Spelling {
    13, Ink, QRectF(0, 2, 32, 18), QPointF(4, 24), 28, 3, QPen(QColor(0xd6, 0x2f, 0x2f), 1.6)
};

} // namespace

IconSet themeIcons()
{
    QList<Icon> icons = {
        { "FileNew", [](QPainter &p) { page(p, QRectF(6, 2, 20, 28)); } },
        { "FileOpenSource", withBadge(folder, SourceBadge) },
        { "FileSaveSource", withBadge(disk, SourceBadge) },
        { "FilePrintSource", withBadge(printer, SourceBadge) },
        { "FileSaveTranslation", withBadge(disk, TranslationBadge) },
        { "FilePrintTranslation", withBadge(printer, TranslationBadge) },
        { "LanguageSwitch",
          [](QPainter &p) {
              // Each arrow reaches 6 pixels above and below its y, so these two fill 4 to 16 and
              // 16 to 28 without overlapping.
              arrow(p, 10, true, SourceBadge);
              arrow(p, 22, false, TranslationBadge);
          } },
        { "SpellingDialog", [](QPainter &p) { spellingMark(p, Spelling); } },
        { "ZoomIn", [](QPainter &p) { magnifier(p, Glass, ZoomSign::In); } },
        { "ZoomOut", [](QPainter &p) { magnifier(p, Glass, ZoomSign::Out); } },
        { "ZoomReset", zoomReset },
    };
    // The paintings use fixed coordinates, so another size here would crop or pad them, not scale
    // them.
    return { 32, 32, QImage::Format_ARGB32_Premultiplied, QPainter::Antialiasing, icons };
}
