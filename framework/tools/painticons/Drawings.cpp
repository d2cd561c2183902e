/*
 * Offers shared drawing helpers that take their geometry, pens and colours from the caller's
 * structures. The two drawing functions leave the painter's pen and brush changed.
 */
#include "Icons.h"

#include <QPolygonF>

QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Painted from back to front: the handle, the lens over it, then the sign. Zooming in needs both
// bars, zooming out only the minus.
void magnifier(QPainter &p, const Magnifier &glass, ZoomSign sign)
{
    p.setPen(QPen(glass.ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(glass.handle);
    p.setPen(glass.lensPen);
    p.setBrush(glass.glass);
    p.drawEllipse(glass.lens);
    p.setPen(QPen(glass.ink, glass.signWidth, Qt::SolidLine, Qt::RoundCap));
    if (sign == ZoomSign::In || sign == ZoomSign::Out)
        p.drawLine(glass.minus);
    if (sign == ZoomSign::In)
        p.drawLine(glass.plusBar);
}

void spellingMark(QPainter &p, const SpellingMark &mark)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(mark.pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(mark.ink);
    p.drawText(mark.text, Qt::AlignCenter, QStringLiteral("abc"));
    const qreal y = mark.waveStart.y();
    QPainterPath wave;
    wave.moveTo(mark.waveStart);
    // Each step adds a crest and a trough, 4 units in all, so the wave can pass waveEnd: from 2 to
    // 11 it ends at 14.
    for (qreal x = mark.waveStart.x(); x < mark.waveEnd; x += 4) {
        wave.quadTo(x + 1, y - mark.amplitude, x + 2, y);
        wave.quadTo(x + 3, y + mark.amplitude, x + 4, y);
    }
    p.setPen(mark.wavePen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}
