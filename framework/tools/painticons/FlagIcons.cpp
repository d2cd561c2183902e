// The catalogue's flag pictures, 24 x 16 pixels: each language's usual flag
// in its real colours, bands and simple shapes as they are, emblems and coats
// of arms reduced to a plain shape. Our own drawings.

#include "Icons.h"

#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace {

// Every coordinate in the flag table is in this box of 24 by 16 units. Both constants are int, so
// code that halves or quarters them divides by 2.0 or 4.0 to stay in floating point.
const int Width = 24;
const int Height = 16;

// Colours are written as 0xrrggbb with no alpha byte. QColor built from a QRgb ignores alpha and
// makes the colour opaque, so a layer fully covers what lies under it.
const QRgb White = 0xffffff;
const QRgb Black = 0x000000;

// A flag is painted as layers, each over the ones before it, in a box of
// Width x Height.
using Layers = QVector<Painting>;

QRectF wholeFlag()
{
    return QRectF(0, 0, Width, Height);
}

// fillPath uses neither the painter's pen nor its brush, so pens left behind by earlier layers
// don't matter here. A QPainterPath fills by the odd-even rule unless told otherwise: where two
// shapes in one path overlap, the overlap becomes a hole.
void fill(QPainter &p, const QPainterPath &path, QRgb colour)
{
    p.fillPath(path, QColor(colour));
}

// A rectangle on whole pixels, for stripes and crosses that should stay
// sharp.
QRectF onPixels(qreal left, qreal top, qreal right, qreal bottom)
{
    // Each edge is rounded, not the width, so two stripes that share an edge still meet exactly
    // after rounding, with no gap and no overlap. The price is that a width may come out up to a
    // pixel larger or smaller than asked.
    return QRectF(QPointF(qRound(left), qRound(top)), QPointF(qRound(right), qRound(bottom)));
}

// The rectangle is given as left, top, width and height, and is not rounded: a fractional edge
// such as the 3.5 in Belarus's row stays fractional, unlike the stripes that go through onPixels.
Painting box(QRgb colour, const QRectF &rect)
{
    // Captured by value, here and in the other layer functions, because the painting runs long
    // after these arguments have gone.
    return [=](QPainter &p) { p.fillRect(rect, QColor(colour)); };
}

Painting field(QRgb colour)
{
    return box(colour, wholeFlag());
}

// Stripes across the flag, from the top or from the hoist, as wide as their
// weights say (all alike without weights).
Painting bands(Qt::Orientation orientation, const QVector<QRgb> &colours, const QVector<int> &weights = {})
{
    // The orientation is the direction in which the stripes run, so horizontal stripes divide the
    // height and vertical ones the width.
    return [=](QPainter &p) {
        const qreal length = orientation == Qt::Horizontal ? Height : Width;
        int total = 0;
        // When weights are given there must be one for each colour, since both loops index them by
        // band. With no colours the total stays 0, but then the second loop does not run and
        // nothing is divided by it.
        for (int band = 0; band < colours.size(); ++band)
            total += weights.isEmpty() ? 1 : weights.at(band);
        int sum = 0;
        for (int band = 0; band < colours.size(); ++band) {
            // Edges come from the running sum of weights, not from adding up rounded widths, so
            // rounding errors don't pile up and the last stripe ends exactly at the edge. Three
            // equal stripes in 16 have edges 0, 5.33, 10.67 and 16, rounded to 0, 5, 11 and 16:
            // heights 5, 6 and 5.
            const qreal from = sum * length / total;
            sum += weights.isEmpty() ? 1 : weights.at(band);
            // The same formula gives the next stripe's start, so both round to the same pixel.
            // Portugal's weights 2 and 3 put the border at 2 * 24 / 5 = 9.6, drawn at 10, which is
            // where its row centres the disc.
            const qreal to = sum * length / total;
            const QRectF rect =
                orientation == Qt::Horizontal ? onPixels(0, from, Width, to) : onPixels(from, 0, to, Height);
            p.fillRect(rect, QColor(colours.at(band)));
        }
    };
}

// The first colour is the top stripe. Weights are relative: 1, 2, 1 gives heights 4, 8 and 4.
Painting horizontal(const QVector<QRgb> &colours, const QVector<int> &weights = {})
{
    return bands(Qt::Horizontal, colours, weights);
}

// The first colour stands at the left, the hoist side.
Painting vertical(const QVector<QRgb> &colours, const QVector<int> &weights = {})
{
    return bands(Qt::Vertical, colours, weights);
}

// The points are the corners in order round the shape; the last is joined to the first. They may
// lie outside the flag, as the clip set in paint() trims the rest.
Painting polygon(QRgb colour, const QVector<QPointF> &points)
{
    return [=](QPainter &p) {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        path.closeSubpath();
        fill(p, path, colour);
    };
}

// A line through the points, with square ends.
Painting stroke(QRgb colour, qreal width, const QVector<QPointF> &points)
{
    return [=](QPainter &p) {
        // Flat caps end the line exactly at its last point, so a line that should run off the flag
        // has to start or end outside the box, as South Africa's do at x = -1. Mitred joins keep
        // zigzags and bends pointed. The pen stays set on the painter afterwards; a later layer
        // that draws with a pen sets its own.
        p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF(points));
    };
}

// A line round the outline through the points.
Painting border(QRgb colour, qreal width, const QVector<QPointF> &points)
{
    return [=](QPainter &p) {
        p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // drawPolygon closes the outline itself, so the first corner gets a mitred join like the
        // others instead of two flat ends. Half the width falls on each side of the outline.
        p.drawPolygon(QPolygonF(points));
    };
}

Painting disc(QRgb colour, const QPointF &centre, qreal radius)
{
    return [=](QPainter &p) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        fill(p, path, colour);
    };
}

// All the dots go into one path and are filled once. They must not overlap, or the odd-even rule
// would leave holes where they do; the lists in the table keep them apart.
Painting dots(QRgb colour, qreal radius, const QVector<QPointF> &centres)
{
    return [=](QPainter &p) {
        QPainterPath path;
        for (const QPointF &centre : centres)
            path.addEllipse(centre, radius, radius);
        fill(p, path, colour);
    };
}

// The radii run to the middle of the line: radius 2.3 with width 0.7 covers 1.95 to 2.65 from the
// centre. Unequal radii give an ellipse, which the globe uses for its inner meridian.
Painting ring(QRgb colour, const QPointF &centre, qreal radiusX, qreal radiusY, qreal width)
{
    return [=](QPainter &p) {
        p.setPen(QPen(QColor(colour), width));
        // Without this a brush set on the painter would fill the inside and hide the layers below.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radiusX, radiusY);
    };
}

// A disc with a disc cut out of it.
Painting crescent(QRgb colour, const QPointF &centre, qreal radius, const QPointF &cutCentre, qreal cutRadius)
{
    return [=](QPainter &p) {
        QPainterPath whole;
        whole.addEllipse(centre, radius, radius);
        QPainterPath cut;
        cut.addEllipse(cutCentre, cutRadius, cutRadius);
        // The cut is taken out of the path, not painted over, so the layers below show through it.
        // To open on one side the cut must reach past the disc there: Turkey's disc spans x 5 to
        // 13 and its cut 6.8 to 13.2, which leaves 1.8 at the left and nothing at the right.
        fill(p, whole.subtracted(cut), colour);
    };
}

// Walks round the star, alternating between tips at radius and notches at radius * inner, so inner
// is a fraction and not a length. Used by star() and stars().
QPainterPath starPath(const QPointF &centre, qreal radius, int points, qreal inner, qreal turn)
{
    QPolygonF outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Angles start at -90 because y grows downwards, which puts the first tip at the top.
        // Corners are 180 / points degrees apart, 36 for five points. A positive turn goes
        // clockwise; Turkey's -90 points the first tip left, towards the crescent.
        const qreal angle = qDegreesToRadians(-90 + turn + corner * 180.0 / points);
        // Even corners are tips and odd ones notches. With five points and inner 0.382 the edges
        // on either side of a notch line up across the star, as in a pentagram; a larger inner
        // gives short, blunt points.
        const qreal r = corner % 2 ? radius * inner : radius;
        outline << centre + QPointF(r * qCos(angle), r * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// A star with one point up (turned by turn degrees); many points and a large
// inner part make a sun.
Painting star(QRgb colour, const QPointF &centre, qreal radius, int points = 5, qreal inner = 0.382, qreal turn = 0)
{
    // The path is built each time the layer is painted; only the parameters are kept.
    return [=](QPainter &p) { fill(p, starPath(centre, radius, points, inner, turn), colour); };
}

// Upright five-pointed stars of one size, filled as a single path. Like dots, they must keep clear
// of each other: China's small stars of radius 1 stand at least 2.2 apart.
Painting stars(QRgb colour, qreal radius, const QVector<QPointF> &centres)
{
    return [=](QPainter &p) {
        QPainterPath path;
        for (const QPointF &centre : centres)
            path.addPath(starPath(centre, radius, 5, 0.382, 0));
        fill(p, path, colour);
    };
}

// Rays from the centre to points on the edge, widening to halfWidth there.
Painting rays(QRgb colour, const QPointF &centre, qreal halfWidth, const QVector<QPointF> &ends)
{
    return [=](QPainter &p) {
        QPainterPath path;
        for (const QPointF &end : ends) {
            const QLineF ray(centre, end);
            // normalVector() starts at the same point as the ray, so taking the centre away from
            // its far end, once shortened to length 1, leaves a pure direction across the ray. An
            // end equal to the centre would have no such direction.
            const QPointF across = ray.normalVector().unitVector().p2() - centre;
            // A triangle with its tip at the centre and a base of twice halfWidth at the end. From
            // (12, 8) to (24, 8) with halfWidth 2 the base runs from (24, 6) to (24, 10).
            path.addPolygon(QPolygonF({ centre, end + across * halfWidth, end - across * halfWidth }));
            path.closeSubpath();
        }
        // The triangles all touch at the centre; simplified() makes them one outline without
        // crossing edges before the odd-even fill.
        fill(p, path.simplified(), colour);
    };
}

// A shield: straight sides, a rounded point at the bottom.
QPainterPath shieldPath(const QRectF &rect)
{
    // The sides are straight down to 55 percent of the height. For a shield at top 5.8 with height
    // 4.4 that is y = 8.22.
    const qreal waist = rect.top() + rect.height() * 0.55;
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), waist);
    // The control point lies straight below the end of the side, so the curve carries on from it
    // without a kink. It sits a tenth of the height above the bottom, which makes the two curves
    // meet there in a blunt point instead of a flat line.
    path.quadTo(rect.right(), rect.bottom() - rect.height() * 0.1, rect.center().x(), rect.bottom());
    path.quadTo(rect.left(), rect.bottom() - rect.height() * 0.1, rect.left(), waist);
    path.closeSubpath();
    return path;
}

// A smaller shield painted over a larger one leaves a rim, as in Portugal's row: 1.8 wide inside
// 3.2 leaves 0.7 on each side.
Painting shield(QRgb colour, const QRectF &rect)
{
    return [=](QPainter &p) { fill(p, shieldPath(rect), colour); };
}

// A shield of squares in two colours, the first at the top left.
Painting checkedShield(QRgb first, QRgb second, const QRectF &rect, int columns, int rows)
{
    return [=](QPainter &p) {
        p.save();
        // Intersecting keeps the clip that paint() has set; replacing it would let the squares
        // show outside the flag's outline. The save and restore around it stop the shield's clip
        // from reaching later layers.
        p.setClipPath(shieldPath(rect), Qt::IntersectClip);
        // Croatia's shield of 6 by 8 in 4 columns and 5 rows gives cells of 1.5 by 1.6. Columns
        // and rows must not be 0.
        const qreal w = rect.width() / columns;
        const qreal h = rect.height() / rows;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRectF square(rect.left() + column * w, rect.top() + row * h, w, h);
                // Neighbours differ by one in row + column, so the colours alternate both ways,
                // and the top left cell, with sum 0, takes the first.
                p.fillRect(square, QColor((row + column) % 2 ? second : first));
            }
        }
        p.restore();
    };
}

// An upright cross whose arms reach the edges of rect.
Painting crossIn(QRgb colour, const QRectF &rect, qreal width)
{
    return [=](QPainter &p) {
        const QPointF c = rect.center();
        // Small crosses can change size noticeably when rounded. Georgia's at 3.2, 1.2 with side
        // 3.6 and width 1.2 has its upright from x 4.4 to 5.6, drawn from 4 to 6, and from y 1.2
        // to 4.8, drawn from 1 to 5.
        p.fillRect(onPixels(c.x() - width / 2, rect.top(), c.x() + width / 2, rect.bottom()), QColor(colour));
        p.fillRect(onPixels(rect.left(), c.y() - width / 2, rect.right(), c.y() + width / 2), QColor(colour));
    };
}

// The centre of the box falls between pixels, so an odd width is rounded half a pixel to the right
// and down. Crosses of odd width laid over each other shift together: width 5 covers x 10 to 15
// and width 3 covers 11 to 14, leaving one pixel of rim on both sides.
Painting cross(QRgb colour, qreal width)
{
    return crossIn(colour, wholeFlag(), width);
}

// A cross whose upright stands nearer the hoist, at x.
Painting nordicCross(QRgb colour, qreal x, qreal width)
{
    return [=](QPainter &p) {
        // Two calls with the same x and widths that are both even or both odd make an evenly
        // bordered cross: at x = 9, width 4 covers 7 to 11 and width 2 covers 8 to 10.
        p.fillRect(onPixels(x - width / 2, 0, x + width / 2, Height), QColor(colour));
        // Only the upright moves with x; the level arm is always centred on half the height.
        p.fillRect(onPixels(0, Height / 2.0 - width / 2, Width, Height / 2.0 + width / 2), QColor(colour));
    };
}

// A diagonal cross from corner to corner.
Painting saltire(QRgb colour, qreal width)
{
    return [=](QPainter &p) {
        p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap));
        // Each end goes a quarter of the box past its corner along the same diagonal, from (-6,
        // -4) to (30, 20) for the first line. Flat ends placed right at the corners would leave
        // part of each corner uncovered; the overshoot is trimmed by the clip.
        const QPointF over(Width / 4.0, Height / 4.0);
        p.drawLine(QPointF(0, 0) - over, QPointF(Width, Height) + over);
        p.drawLine(QPointF(Width + over.x(), -over.y()), QPointF(-over.x(), Height + over.y()));
    };
}

// Stripes parallel to the diagonal from the top of the hoist to the bottom of
// the fly, the first at the top corner of the fly.
Painting diagonalStripes(const QVector<QRgb> &colours)
{
    return [=](QPainter &p) {
        // Along x / Width - y / Height, which runs from 1 (top of the fly) to
        // -1 (bottom of the hoist).
        const int count = colours.size();
        for (int stripe = 0; stripe < count; ++stripe) {
            // The range from 1 to -1 is cut into equal parts. With seven stripes the first runs
            // from 1 to 5/7, and the fourth from 1/7 to -1/7, straddling the diagonal itself.
            const qreal high = 1 - 2.0 * stripe / count;
            const qreal low = 1 - 2.0 * (stripe + 1) / count;
            // Solves along = x / Width - y / Height for x, so for along = 1 and y = 0 it gives x =
            // 24, the top of the fly. The polygons run from one height above the flag to one below
            // it, which keeps their level ends outside the picture.
            const auto at = [](qreal along, qreal y) { return QPointF(Width * (along + y / Height), y); };
            QPainterPath path;
            path.addPolygon(
                QPolygonF({ at(high, -Height), at(high, 2 * Height), at(low, 2 * Height), at(low, -Height) }));
            fill(p, path, colours.at(stripe));
        }
    };
}

// Korea's red and blue disc: two halves whose heads lie along an axis turned
// by turn degrees.
Painting taegeuk(QRgb upper, QRgb lower, const QPointF &centre, qreal radius, qreal turn)
{
    return [=](QPainter &p) {
        p.save();
        // With the origin at the centre and the axis turned, everything below can be drawn as if
        // the heads lay on a level line. A positive turn is clockwise, so it lifts the left end of
        // the axis and lowers the right.
        p.translate(centre);
        p.rotate(turn);
        const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
        QPainterPath top;
        top.moveTo(radius, 0);
        // Qt measures arc angles counter-clockwise from the right, so 0 to 180 passes over the
        // top, while the other arc, starting at 180, returns underneath.
        top.arcTo(box, 0, 180);
        top.closeSubpath();
        QPainterPath bottom;
        bottom.moveTo(-radius, 0);
        bottom.arcTo(box, 180, 180);
        bottom.closeSubpath();
        // Both halves must be filled before the heads, since each head covers part of the other
        // colour's half and so bends the straight border into an S.
        fill(p, top, upper);
        fill(p, bottom, lower);
        QPainterPath upperHead;
        // Each head has half the radius and sits halfway out, so the two only touch at the centre
        // and their own order doesn't matter. The left one brings the upper colour into the lower
        // half, the right one the lower colour into the upper half.
        upperHead.addEllipse(QPointF(-radius / 2, 0), radius / 2, radius / 2);
        QPainterPath lowerHead;
        lowerHead.addEllipse(QPointF(radius / 2, 0), radius / 2, radius / 2);
        fill(p, upperHead, upper);
        fill(p, lowerHead, lower);
        p.restore();
    };
}

// A whole flag's layers shrunk into rect, as a canton.
Painting within(const QRectF &rect, const Layers &layers)
{
    return [=](QPainter &p) {
        p.save();
        // Set before the translation and scaling, because rect is in the coordinates of the
        // surrounding flag. It also trims layers that overshoot their box, such as saltire, and
        // intersecting keeps the outer outline in force.
        p.setClipRect(rect, Qt::IntersectClip);
        p.translate(rect.topLeft());
        // Layers go on using the full 24 by 16 box; a canton of 12 by 8 halves them. onPixels
        // rounds before this scaling, so stripes in a canton can end on half pixels. A rect of
        // other proportions would distort the shapes.
        p.scale(rect.width() / Width, rect.height() / Height);
        for (const Painting &layer : layers)
            layer(p);
        p.restore();
    };
}

Layers unionFlag()
{
    const QRgb red = 0xc8102e;
    // The order makes the borders: each red shape goes over a wider white one, and the upright
    // cross covers the middle of the diagonals. The red saltire of 1.1 within 3.2 leaves 1.05 of
    // white on each side.
    return { field(0x012169), saltire(White, 3.2), saltire(red, 1.1), cross(White, 5), cross(red, 3) };
}

// The rows of flagTable() are filled in by position, so the order of the fields matters. outline
// comes last with an empty default, which lets a rectangular flag leave it out.
struct Flag {
    const char *code;
    // Whose flag is drawn, for the reader of the table.
    const char *drawn;
    // Painted from first to last, so the background has to come first.
    Layers layers;
    // A flag that is not a rectangle: its outline.
    QVector<QPointF> outline = {};
};

// The flag shown for each language. A language spoken in many countries shows
// the country it is named after or the one most of its users would expect;
// one with no country of its own shows its movement's flag, its See's, or a
// neutral globe.
QVector<Flag> flagTable()
{
    // Flags that several languages share are built once here and used by name in the rows. The
    // wheel's outer edge is 2.65 from the centre, so it stays inside the white stripe, which runs
    // from y 5 to 11.
    const Layers india = { horizontal({ 0xff9933, White, 0x138808 }), ring(0x000080, { 12, 8 }, 2.3, 2.3, 0.7),
                           disc(0x000080, { 12, 8 }, 0.7) };
    const Layers indonesia = { horizontal({ 0xce1126, White }) };
    const Layers nigeria = { vertical({ 0x008751, White, 0x008751 }) };
    // The cut is moved up and to the right of the disc, which opens the crescent that way. The
    // star lies wholly within the cut, so it doesn't touch the crescent.
    const Layers pakistan = { box(White, { 0, 0, 6, 16 }), box(0x01411c, { 6, 0, 18, 16 }),
                              crescent(White, { 15, 8.4 }, 4.4, { 16.3, 7.2 }, 3.8),
                              star(White, { 17.8, 5.8 }, 1.5, 5, 0.382, 20) };
    // The Y shape is drawn twice, white at 5.3 and then green at 3.2, which leaves about 1 of
    // white along each side. Both white strokes come before the green ones, or the second white
    // arm would cut across the green where they join. The triangles go on last, black over yellow.
    const Layers southAfrica = {
        box(0xe03c31, { 0, 0, 24, 8 }),
        box(0x001489, { 0, 8, 24, 8 }),
        stroke(White, 5.3, { { -1, -0.9 }, { 9, 8 }, { 24, 8 } }),
        stroke(White, 5.3, { { -1, 16.9 }, { 9, 8 } }),
        stroke(0x007749, 3.2, { { -1, -0.9 }, { 9, 8 }, { 24, 8 } }),
        stroke(0x007749, 3.2, { { -1, 16.9 }, { 9, 8 } }),
        polygon(0xffb81c, { { 0, 2.5 }, { 6.5, 8 }, { 0, 13.5 } }),
        polygon(Black, { { 0, 4 }, { 4.8, 8 }, { 0, 12 } }),
    };
    // Used both as the row's outline and for its blue border. That border is 2 wide but centred on
    // the outline, so the clip in paint() removes the outer half and 1 remains inside.
    const QVector<QPointF> nepal = { { 4.5, 0.5 }, { 15.5, 7.7 }, { 8.5, 7.7 }, { 15.5, 15.5 }, { 4.5, 15.5 } };

    // Emblems are placed to suit the rounded stripes, so changing a stripe count or weight means
    // checking the shapes above it. Greece's canton is 9 high because five of nine stripes end at
    // 8.89, drawn at 9; Malaysia's is 9 because eight of fourteen end at 9.14. Uzbekistan's red
    // lines at y 5 and 10 fill the first and last pixel rows of the white stripe, which runs from
    // 5 to 11. Boxes and shields take left, top, width and height. For a repeated code the first
    // row would win.
    return {
        { "af", "South Africa", southAfrica },
        { "sq",
          "Albania",
          { field(0xe41e20), polygon(Black, { { 11, 6 }, { 6, 3.5 }, { 7, 6.5 }, { 6.5, 9 }, { 11, 9.5 } }),
            polygon(Black, { { 13, 6 }, { 18, 3.5 }, { 17, 6.5 }, { 17.5, 9 }, { 13, 9.5 } }),
            polygon(Black, { { 10.5, 5 }, { 13.5, 5 }, { 13.5, 11 }, { 12, 13 }, { 10.5, 11 } }),
            dots(Black, 1, { { 10.5, 3.6 }, { 13.5, 3.6 } }) } },
        { "am",
          "Ethiopia",
          { horizontal({ 0x078930, 0xfcdd09, 0xda121a }), disc(0x0f47af, { 12, 8 }, 4.2),
            star(0xfcdd09, { 12, 8 }, 3) } },
        { "ar",
          "Saudi Arabia",
          { field(0x006c35),
            stroke(White, 1,
                   { { 5.5, 6.5 },
                     { 7, 5 },
                     { 8.5, 6.5 },
                     { 10, 5 },
                     { 11.5, 6.5 },
                     { 13, 5 },
                     { 14.5, 6.5 },
                     { 16, 5 },
                     { 17.5, 6.5 } }),
            stroke(White, 1, { { 6, 10.5 }, { 18, 10.5 } }), stroke(White, 1, { { 16.5, 9.3 }, { 16.5, 11.7 } }) } },
        { "hy", "Armenia", { horizontal({ 0xd90012, 0x0033a0, 0xf2a800 }) } },
        { "az",
          "Azerbaijan",
          { horizontal({ 0x00b5e2, 0xef3340, 0x509e2f }), crescent(White, { 11.3, 8 }, 2.7, { 12, 8 }, 2.2),
            star(White, { 14.3, 8 }, 1.3, 8, 0.5) } },
        { "eu", "the Basque Country", { field(0xd52b1e), saltire(0x009b48, 2.6), cross(White, 2) } },
        { "be",
          "Belarus",
          { horizontal({ 0xc8313e, 0x4aa657 }, { 2, 1 }), box(White, { 0, 0, 3.5, 16 }),
            star(0xc8313e, { 1.75, 2 }, 1.4, 4, 0.4), star(0xc8313e, { 1.75, 6 }, 1.4, 4, 0.4),
            star(0xc8313e, { 1.75, 10 }, 1.4, 4, 0.4), star(0xc8313e, { 1.75, 14 }, 1.4, 4, 0.4) } },
        { "bn", "Bangladesh", { field(0x006a4e), disc(0xf42a41, { 10.8, 8 }, 4.8) } },
        { "bs",
          "Bosnia and Herzegovina",
          { field(0x002395), polygon(0xfecb00, { { 6.5, 0 }, { 18, 0 }, { 18, 16 } }),
            stars(White, 1,
                  { { 5.4, 1 },
                    { 7, 3.2 },
                    { 8.6, 5.4 },
                    { 10.2, 7.7 },
                    { 11.8, 9.9 },
                    { 13.4, 12.2 },
                    { 15.1, 14.4 } }) } },
        { "bg", "Bulgaria", { horizontal({ White, 0x00966e, 0xd62612 }) } },
        { "ca",
          "Catalonia",
          { horizontal(
              { 0xfcdd09, 0xda121a, 0xfcdd09, 0xda121a, 0xfcdd09, 0xda121a, 0xfcdd09, 0xda121a, 0xfcdd09 }) } },
        { "ny",
          "Malawi",
          { horizontal({ Black, 0xce1126, 0x339e35 }), star(0xce1126, { 12, 5 }, 3.8, 16, 0.7),
            disc(0xce1126, { 12, 5 }, 2.4) } },
        { "zh",
          "China",
          { field(0xee1c25), star(0xffff00, { 4, 4 }, 3),
            stars(0xffff00, 1, { { 8, 1.6 }, { 9.6, 3.2 }, { 9.6, 5.6 }, { 8, 7.2 } }) } },
        { "co",
          "Corsica",
          { field(White), polygon(Black, { { 10, 9 }, { 14, 9 }, { 14.5, 13.5 }, { 9.5, 13.5 } }),
            disc(Black, { 12, 7.5 }, 3.6), stroke(White, 1.4, { { 8, 6 }, { 16, 6 } }) } },
        { "hr",
          "Croatia",
          { horizontal({ 0xff0000, White, 0x171796 }), checkedShield(0xff0000, White, { 9, 4, 6, 8 }, 4, 5) } },
        { "cs",
          "the Czech Republic",
          { horizontal({ White, 0xd7141a }), polygon(0x11457e, { { 0, 0 }, { 12, 8 }, { 0, 16 } }) } },
        { "da", "Denmark", { field(0xc8102e), nordicCross(White, 9, 3) } },
        { "nl", "the Netherlands", { horizontal({ 0xae1c28, White, 0x21468b }) } },
        { "en", "the United Kingdom", unionFlag() },
        { "eo",
          "the Esperanto movement",
          { field(0x009900), box(White, { 0, 0, 8, 8 }), star(0x009900, { 4, 4.3 }, 3.2) } },
        { "et", "Estonia", { horizontal({ 0x0072ce, Black, White }) } },
        { "tl",
          "the Philippines",
          { horizontal({ 0x0038a8, 0xce1126 }), polygon(White, { { 0, 0 }, { 13.9, 8 }, { 0, 16 } }),
            star(0xfcd116, { 4.6, 8 }, 2.7, 8, 0.5), disc(0xfcd116, { 4.6, 8 }, 1.5),
            stars(0xfcd116, 0.9, { { 1.4, 2.2 }, { 1.4, 13.8 }, { 11.2, 8 } }) } },
        { "fi", "Finland", { field(White), nordicCross(0x002f6c, 8.5, 4) } },
        { "fr", "France", { vertical({ 0x0055a4, White, 0xef4135 }) } },
        { "fy",
          "Friesland",
          { diagonalStripes({ 0x0055a4, White, 0x0055a4, White, 0x0055a4, White, 0x0055a4 }),
            dots(0xe2001a, 0.9,
                 { { 17, 2.2 }, { 20.5, 4.5 }, { 6, 4 }, { 12, 8 }, { 18, 12 }, { 3, 11.1 }, { 6.5, 13.5 } }) } },
        { "gl", "Galicia", { field(White), stroke(0x0099cc, 3.6, { { -4.8, -3.2 }, { 28.8, 19.2 } }) } },
        { "ka",
          "Georgia",
          { field(White), cross(0xff0000, 4), crossIn(0xff0000, { 3.2, 1.2, 3.6, 3.6 }, 1.2),
            crossIn(0xff0000, { 17.2, 1.2, 3.6, 3.6 }, 1.2), crossIn(0xff0000, { 3.2, 11.2, 3.6, 3.6 }, 1.2),
            crossIn(0xff0000, { 17.2, 11.2, 3.6, 3.6 }, 1.2) } },
        { "de", "Germany", { horizontal({ Black, 0xdd0000, 0xffce00 }) } },
        { "el",
          "Greece",
          { horizontal({ 0x0d5eaf, White, 0x0d5eaf, White, 0x0d5eaf, White, 0x0d5eaf, White, 0x0d5eaf }),
            box(0x0d5eaf, { 0, 0, 10, 9 }), box(White, { 4, 0, 2, 9 }), box(White, { 0, 4, 10, 1.5 }) } },
        { "gu", "India", india },
        { "ht",
          "Haiti",
          { horizontal({ 0x00209f, 0xd21034 }), box(White, { 8, 5, 8, 6 }),
            polygon(0x016a16, { { 12, 5.8 }, { 10.2, 10 }, { 13.8, 10 } }) } },
        { "ha", "Nigeria", nigeria },
        { "he",
          "Israel",
          { field(White), box(0x0038b8, { 0, 2, 24, 2 }), box(0x0038b8, { 0, 12, 24, 2 }),
            border(0x0038b8, 0.8, { { 12, 4.7 }, { 14.86, 9.65 }, { 9.14, 9.65 } }),
            border(0x0038b8, 0.8, { { 12, 11.3 }, { 14.86, 6.35 }, { 9.14, 6.35 } }) } },
        { "hi", "India", india },
        { "hu", "Hungary", { horizontal({ 0xce2939, White, 0x477050 }) } },
        { "is", "Iceland", { field(0x02529c), nordicCross(White, 9, 4), nordicCross(0xdc1e35, 9, 2) } },
        { "ig", "Nigeria", nigeria },
        { "id", "Indonesia", indonesia },
        { "ga", "Ireland", { vertical({ 0x169b62, White, 0xff883e }) } },
        { "it", "Italy", { vertical({ 0x009246, White, 0xce2b37 }) } },
        { "ja", "Japan", { field(White), disc(0xbc002d, { 12, 8 }, 4.8) } },
        { "jv", "Indonesia", indonesia },
        { "kn", "India", india },
        { "kk",
          "Kazakhstan",
          { field(0x00afca),
            stroke(0xfec50c, 0.8,
                   { { 1.5, 1 },
                     { 2.5, 2.5 },
                     { 1.5, 4 },
                     { 2.5, 5.5 },
                     { 1.5, 7 },
                     { 2.5, 8.5 },
                     { 1.5, 10 },
                     { 2.5, 11.5 },
                     { 1.5, 13 },
                     { 2.5, 14.5 } }),
            star(0xfec50c, { 13, 6.5 }, 3.6, 16, 0.72), disc(0xfec50c, { 13, 6.5 }, 2.3),
            stroke(0xfec50c, 1, { { 9, 11 }, { 13, 9.8 }, { 17, 11 } }) } },
        { "km",
          "Cambodia",
          { horizontal({ 0x032ea1, 0xe00025, 0x032ea1 }, { 1, 2, 1 }),
            polygon(White,
                    { { 7, 11 },
                      { 7, 9 },
                      { 8.2, 9 },
                      { 8.7, 7 },
                      { 9.2, 9 },
                      { 10.6, 9 },
                      { 12, 5.5 },
                      { 13.4, 9 },
                      { 14.8, 9 },
                      { 15.3, 7 },
                      { 15.8, 9 },
                      { 17, 9 },
                      { 17, 11 } }) } },
        { "ko",
          "South Korea",
          { field(White), taegeuk(0xcd2e3a, 0x0047a0, { 12, 8 }, 4, 33.7),
            stroke(Black, 2, { { 7.59, 3.25 }, { 5.93, 5.75 } }),
            stroke(Black, 2, { { 18.07, 5.75 }, { 16.41, 3.25 } }),
            stroke(Black, 2, { { 7.59, 12.75 }, { 5.93, 10.25 } }),
            stroke(Black, 2, { { 18.07, 10.25 }, { 16.41, 12.75 } }) } },
        { "ku",
          "Kurdistan",
          { horizontal({ 0xed2024, White, 0x278e43 }), star(0xfebd11, { 12, 8 }, 3, 21, 0.7),
            disc(0xfebd11, { 12, 8 }, 1.9) } },
        { "ky",
          "Kyrgyzstan",
          { field(0xe8112d), star(0xffef00, { 12, 8 }, 5, 40, 0.75), disc(0xffef00, { 12, 8 }, 3.1),
            ring(0xe8112d, { 12, 8 }, 2, 2, 0.6) } },
        { "lo", "Laos", { horizontal({ 0xce1126, 0x002868, 0xce1126 }, { 1, 2, 1 }), disc(White, { 12, 8 }, 3.2) } },
        { "la",
          "the Holy See",
          { vertical({ 0xffe000, White }), stroke(0xffe000, 1, { { 15, 11 }, { 21, 5 } }),
            stroke(0xa8a8a8, 1, { { 15, 5 }, { 21, 11 } }),
            polygon(0xffe000, { { 16.8, 4.5 }, { 19.2, 4.5 }, { 18, 1.8 } }) } },
        { "lv", "Latvia", { horizontal({ 0x9e3039, White, 0x9e3039 }, { 2, 1, 2 }) } },
        { "lt", "Lithuania", { horizontal({ 0xfdb913, 0x006a44, 0xc1272d }) } },
        { "lb", "Luxembourg", { horizontal({ 0xed2939, White, 0x00a1de }) } },
        { "mk",
          "North Macedonia",
          { field(0xd20000),
            rays(0xffe600, { 12, 8 }, 2,
                 { { 0, 0 }, { 12, 0 }, { 24, 0 }, { 24, 8 }, { 24, 16 }, { 12, 16 }, { 0, 16 }, { 0, 8 } }),
            disc(0xffe600, { 12, 8 }, 2.4), ring(0xd20000, { 12, 8 }, 2.9, 2.9, 0.6) } },
        { "mg",
          "Madagascar",
          { box(White, { 0, 0, 8, 16 }), box(0xfc3d32, { 8, 0, 16, 8 }), box(0x007e3a, { 8, 8, 16, 8 }) } },
        { "ms",
          "Malaysia",
          { horizontal({ 0xcc0001, White, 0xcc0001, White, 0xcc0001, White, 0xcc0001, White, 0xcc0001, White, 0xcc0001,
                         White, 0xcc0001, White }),
            box(0x010066, { 0, 0, 12, 9 }), crescent(0xffcc00, { 4.2, 4.5 }, 3.2, { 5.1, 4.5 }, 2.6),
            star(0xffcc00, { 8.8, 4.5 }, 2.3, 14, 0.45) } },
        { "ml", "India", india },
        { "mt", "Malta", { vertical({ White, 0xcf142b }), crossIn(0xa0a0a0, { 1.5, 1.5, 4, 4 }, 1.4) } },
        { "mi",
          "New Zealand",
          { field(0x012169), within({ 0, 0, 12, 8 }, unionFlag()),
            stars(White, 1.6, { { 18, 3 }, { 16, 7.2 }, { 20.6, 6.2 }, { 18, 12.5 } }),
            stars(0xc8102e, 1, { { 18, 3 }, { 16, 7.2 }, { 20.6, 6.2 }, { 18, 12.5 } }) } },
        { "mr", "India", india },
        { "mn",
          "Mongolia",
          { vertical({ 0xda2032, 0x015197, 0xda2032 }), disc(0xffd900, { 4, 3.8 }, 1.2),
            box(0xffd900, { 2.6, 6, 2.8, 0.8 }), disc(0xffd900, { 4, 8.8 }, 1.3), box(0xffd900, { 2.6, 11, 2.8, 0.8 }),
            box(0xffd900, { 1.6, 6, 0.7, 6 }), box(0xffd900, { 5.7, 6, 0.7, 6 }) } },
        { "my", "Myanmar", { horizontal({ 0xfecb00, 0x34b233, 0xea2839 }), star(White, { 12, 8.5 }, 5.6) } },
        { "ne",
          "Nepal",
          { field(0xdc143c), border(0x003893, 2, nepal), crescent(White, { 7.5, 4.4 }, 1.8, { 7.5, 3.6 }, 1.6),
            disc(White, { 7.5, 4.9 }, 0.7), star(White, { 7.5, 11.8 }, 1.9, 12, 0.6) },
          nepal },
        { "no", "Norway", { field(0xba0c2f), nordicCross(White, 9, 4), nordicCross(0x00205b, 9, 2) } },
        { "ps",
          "Afghanistan",
          { vertical({ Black, 0xd32011, 0x007a36 }), ring(White, { 12, 8 }, 2.6, 2.6, 0.7),
            box(White, { 11.2, 6.8, 1.6, 2.4 }) } },
        { "fa",
          "Iran",
          { horizontal({ 0x239f40, White, 0xda0000 }), stroke(0xda0000, 0.8, { { 12, 6 }, { 12, 10 } }),
            crescent(0xda0000, { 11.4, 8 }, 1.9, { 12.4, 8 }, 1.7),
            crescent(0xda0000, { 12.6, 8 }, 1.9, { 11.6, 8 }, 1.7) } },
        { "pl", "Poland", { horizontal({ White, 0xdc143c }) } },
        { "pt",
          "Portugal",
          { vertical({ 0x006600, 0xff0000 }, { 2, 3 }), disc(0xffcc00, { 10, 8 }, 3.4),
            shield(0xff0000, { 8.4, 5.8, 3.2, 4.4 }), shield(White, { 9.1, 6.5, 1.8, 2.8 }) } },
        { "pa", "India", india },
        { "ro", "Romania", { vertical({ 0x002b7f, 0xfcd116, 0xce1126 }) } },
        { "ru", "Russia", { horizontal({ White, 0x0039a6, 0xd52b1e }) } },
        { "sm",
          "Samoa",
          { field(0xce1126), box(0x002b7f, { 0, 0, 12, 8 }),
            stars(White, 1.1, { { 6, 1.7 }, { 3.6, 4 }, { 8.4, 3.4 } }), star(White, { 6.2, 6.4 }, 1.3),
            star(White, { 7.2, 4.7 }, 0.6) } },
        { "gd", "Scotland", { field(0x005eb8), saltire(White, 3.2) } },
        { "sr",
          "Serbia",
          { horizontal({ 0xc6363c, 0x0c4076, White }), shield(0xc6363c, { 6.5, 4, 4.2, 6 }),
            box(White, { 8.2, 4.6, 0.8, 4.8 }), box(White, { 7, 6.5, 3.2, 0.8 }),
            polygon(0xedb92e,
                    { { 6.8, 3.8 },
                      { 6.8, 2.4 },
                      { 7.8, 3.2 },
                      { 8.6, 1.8 },
                      { 9.4, 3.2 },
                      { 10.4, 2.4 },
                      { 10.4, 3.8 } }) } },
        { "st",
          "Lesotho",
          { horizontal({ 0x00209f, White, 0x009543 }, { 3, 4, 3 }),
            polygon(Black, { { 12, 5.6 }, { 9.2, 10.2 }, { 14.8, 10.2 } }), disc(Black, { 12, 5.8 }, 0.6) } },
        { "sn",
          "Zimbabwe",
          { horizontal({ 0x319208, 0xffd200, 0xde2010, Black, 0xde2010, 0xffd200, 0x319208 }),
            polygon(Black, { { 0, 0 }, { 9.5, 8 }, { 0, 16 } }), polygon(White, { { 0, 1 }, { 8.3, 8 }, { 0, 15 } }),
            star(0xde2010, { 3.3, 8 }, 2.2), disc(0xffd200, { 3.3, 8 }, 0.8) } },
        { "sd", "Pakistan", pakistan },
        { "si",
          "Sri Lanka",
          { field(0xffbe29), box(0x005f56, { 1, 1, 3, 14 }), box(0xeb7400, { 4, 1, 3, 14 }),
            box(0x8d153a, { 8, 1, 15, 14 }),
            polygon(0xffbe29,
                    { { 11, 12.5 },
                      { 11, 7 },
                      { 12.5, 5 },
                      { 14.5, 4.5 },
                      { 15.5, 6 },
                      { 14.5, 7.5 },
                      { 19.5, 8 },
                      { 20, 12.5 },
                      { 18.5, 12.5 },
                      { 18.5, 10 },
                      { 13, 10 },
                      { 12.8, 12.5 } }),
            dots(0xffbe29, 0.7, { { 9.5, 2.5 }, { 21.5, 2.5 }, { 9.5, 13.5 }, { 21.5, 13.5 } }) } },
        { "sk",
          "Slovakia",
          { horizontal({ White, 0x0b4ea2, 0xee1c25 }), shield(White, { 4.5, 3, 6.5, 9.5 }),
            shield(0xee1c25, { 5.2, 3.7, 5.1, 8.1 }), box(White, { 7.3, 4.5, 0.9, 5.5 }),
            box(White, { 6, 5.6, 3.5, 0.8 }), box(White, { 5.6, 7.4, 4.3, 0.9 }),
            polygon(0x0b4ea2,
                    { { 5.6, 10.6 }, { 6.6, 9.6 }, { 7.75, 9.2 }, { 8.9, 9.6 }, { 9.9, 10.6 }, { 7.75, 11.6 } }) } },
        { "sl",
          "Slovenia",
          { horizontal({ White, 0x005da4, 0xed1c24 }), shield(0xed1c24, { 4.5, 2.5, 5, 6.5 }),
            shield(0x005da4, { 5, 3, 4, 5.6 }), polygon(White, { { 5.3, 7.3 }, { 7, 4.5 }, { 8.7, 7.3 } }),
            dots(0xffdd00, 0.45, { { 6.2, 3.8 }, { 7.8, 3.8 } }) } },
        { "so", "Somalia", { field(0x4189dd), star(White, { 12, 8 }, 4.6) } },
        { "es",
          "Spain",
          { horizontal({ 0xaa151b, 0xf1bf00, 0xaa151b }, { 1, 2, 1 }), shield(0xaa151b, { 6, 5.2, 3.6, 5 }),
            box(0x9a9a9a, { 4.8, 5.5, 0.8, 4.5 }), box(0x9a9a9a, { 10, 5.5, 0.8, 4.5 }) } },
        { "su", "Indonesia", indonesia },
        { "sw",
          "Tanzania",
          { polygon(0x1eb53a, { { 0, 0 }, { 24, 0 }, { 0, 16 } }),
            polygon(0x00a3dd, { { 24, 0 }, { 24, 16 }, { 0, 16 } }), stroke(0xfcd116, 6, { { -3, 18 }, { 27, -2 } }),
            stroke(Black, 4, { { -3, 18 }, { 27, -2 } }) } },
        { "sv", "Sweden", { field(0x006aa7), nordicCross(0xfecc00, 9, 3) } },
        { "tg",
          "Tajikistan",
          { horizontal({ 0xcc0000, White, 0x006600 }, { 2, 3, 2 }),
            polygon(0xf8c300,
                    { { 10.6, 9.6 },
                      { 10.6, 8.1 },
                      { 11.3, 8.7 },
                      { 12, 7.5 },
                      { 12.7, 8.7 },
                      { 13.4, 8.1 },
                      { 13.4, 9.6 } }),
            dots(0xf8c300, 0.5,
                 { { 8.75, 8.33 },
                   { 9.36, 6.91 },
                   { 10.55, 5.93 },
                   { 12, 5.6 },
                   { 13.45, 5.93 },
                   { 14.64, 6.91 },
                   { 15.25, 8.33 } }) } },
        { "ta", "India", india },
        { "te", "India", india },
        { "th", "Thailand", { horizontal({ 0xa51931, White, 0x2d2a4a, White, 0xa51931 }, { 1, 1, 2, 1, 1 }) } },
        { "tr",
          "Turkey",
          { field(0xe30a17), crescent(White, { 9, 8 }, 4, { 10, 8 }, 3.2),
            star(White, { 13.4, 8 }, 2, 5, 0.382, -90) } },
        { "uk", "Ukraine", { horizontal({ 0x0057b7, 0xffd700 }) } },
        { "ur", "Pakistan", pakistan },
        { "uz",
          "Uzbekistan",
          { horizontal({ 0x0099b5, White, 0x1eb53a }), box(0xce1126, { 0, 5, 24, 1 }), box(0xce1126, { 0, 10, 24, 1 }),
            crescent(White, { 3.3, 2.6 }, 1.9, { 4, 2.6 }, 1.6),
            dots(White, 0.4,
                 { { 8.2, 1.2 },
                   { 9.6, 1.2 },
                   { 6.8, 2.6 },
                   { 8.2, 2.6 },
                   { 9.6, 2.6 },
                   { 5.4, 4 },
                   { 6.8, 4 },
                   { 8.2, 4 },
                   { 9.6, 4 } }) } },
        { "vi", "Vietnam", { field(0xda251d), star(0xffff00, { 12, 8 }, 5) } },
        { "cy",
          "Wales",
          { horizontal({ White, 0x00b140 }),
            polygon(0xc8102e,
                    { { 4, 6.5 },    { 5.5, 5 },    { 7, 5.2 },    { 8, 6.5 },     { 8.5, 8 },    { 10, 7.5 },
                      { 12, 3 },     { 14.5, 2.5 }, { 13.5, 5 },   { 16, 4.5 },    { 15, 7.5 },   { 17, 8 },
                      { 19.5, 6.5 }, { 21, 7.5 },   { 19.5, 9.5 }, { 17.5, 10.5 }, { 17, 12.5 },  { 15.8, 12.5 },
                      { 15.5, 11 },  { 10.5, 11 },  { 10, 12.5 },  { 8.8, 12.5 },  { 8.8, 10.2 }, { 7, 8.2 },
                      { 5.8, 7.2 },  { 4.2, 7.6 } }) } },
        { "xh", "South Africa", southAfrica },
        { "yi",
          "a neutral globe: Yiddish has no country of its own",
          { field(0xeef1f5), ring(0x1f4e8c, { 12, 8 }, 5.5, 5.5, 1), ring(0x1f4e8c, { 12, 8 }, 2.4, 5.5, 1),
            stroke(0x1f4e8c, 1, { { 6.5, 8 }, { 17.5, 8 } }) } },
        { "yo", "Nigeria", nigeria },
        { "zu", "South Africa", southAfrica },
    };
}

// Paints one flag in three steps: clip to its outline, run its layers, then draw a thin edge over
// them. The painter's pen, brush and clip are not put back.
void paint(QPainter &painter, const Flag &flag)
{
    QPainterPath outline;
    if (flag.outline.isEmpty()) {
        outline.addRect(wholeFlag());
    } else {
        outline.addPolygon(QPolygonF(flag.outline));
        outline.closeSubpath();
    }
    // Lets layers run past the edge freely. This replaces any clip already set, whereas layers
    // that need their own clip intersect with this one and restore it.
    painter.setClipPath(outline);
    for (const Painting &layer : flag.layers)
        layer(painter);
    // The edge line of a flag with its own outline is centred on that outline, so with the clip
    // still on its outer half would be lost.
    painter.setClipping(false);
    // Black at alpha 96 of 255, a little over a third: it darkens the border pixels without hiding
    // their colour, so a white flag still shows its edge on a white background. Pen and brush are
    // both set anew because layers may have left theirs.
    painter.setPen(QPen(QColor(0, 0, 0, 96), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so that the line of width 1 covers exactly the outermost pixels:
    // around x = 0.5 it fills 0 to 1, and around 23.5 it fills 23 to 24. Placed on the edge itself
    // it would be half outside the picture and blurred.
    if (flag.outline.isEmpty())
        painter.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
    else
        painter.drawPath(outline);
}

} // namespace

// Gives one icon for each code found in the table, in the order of codes; a code listed twice
// gives two icons. Codes without a row are added to undrawn, which is not cleared first and must
// not be null if any code may be unknown. Nothing is painted here: the set holds functions to be
// called later with a painter.
IconSet flagIcons(const QList<QByteArray> &codes, QList<QByteArray> *undrawn)
{
    // The layers rely on antialiasing for their curves and slanted edges, and the format has an
    // alpha channel for flags that don't fill the box.
    IconSet set { Width, Height, QImage::Format_ARGB32, QPainter::Antialiasing, {} };
    const QVector<Flag> table = flagTable();
    for (const QByteArray &code : codes) {
        // Compares the text of the codes, not pointers, and the whole of it with case: "zh" finds
        // China, but "zh-CN" or "ZH" would end up in undrawn.
        const auto flag = std::find_if(table.cbegin(), table.cend(), [&](const Flag &row) { return code == row.code; });
        if (flag == table.cend()) {
            undrawn->append(code);
            continue;
        }
        // The icon's name is built from the code, "flags/de" for "de". The lambda takes its own
        // copy of the row, because the table is local and gone by the time the icon is painted;
        // capturing the iterator would leave it dangling.
        set.icons.append({ QStringLiteral("flags/%1").arg(QString::fromLatin1(code)),
                           [flag = *flag](QPainter &p) { paint(p, flag); } });
    }
    return set;
}
