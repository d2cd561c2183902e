// rilvane's tool-bar icons: our own simple drawings, 24 x 24 pixels, the size
// the tool bar shows.

#include "Icons.h"

#include <QPainterPath>

namespace {

// Sets the picture size and the mirror axis of turnArrow. Most coordinates below are plain numbers
// for a 24 pixel square and don't follow a change here.
constexpr int IconSize = 24;

const QColor Outline(0x2b, 0x34, 0x40);
const QColor Paper(Qt::white);
const QColor SourceColor(0x1f, 0x6f, 0xd1);
const QColor TranslationColor(0x23, 0x96, 0x4f);
const QColor FolderColor(0xf0, 0xb9, 0x3a);
const QColor Metal(0x7d, 0x88, 0x96);
const QColor Alert(0xd3, 0x2f, 0x2f);

QPen outlinePen(qreal width = 1.2)
{
    return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a dog-ear at the top right.
void sheet(QPainter &p, const QRectF &r)
{
    // The ear has a fixed size, so the rectangle must be wider and higher than 5. For a sheet from
    // (2.5, 2.5) that is 13 wide, the cut runs from (10.5, 2.5) to (15.5, 7.5).
    const qreal ear = 5;
    QPainterPath outline;
    outline.moveTo(r.left(), r.top());
    outline.lineTo(r.right() - ear, r.top());
    outline.lineTo(r.right(), r.top() + ear);
    outline.lineTo(r.right(), r.bottom());
    outline.lineTo(r.left(), r.bottom());
    outline.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(Paper);
    p.drawPath(outline);
    QPainterPath fold;
    fold.moveTo(r.right() - ear, r.top());
    fold.lineTo(r.right() - ear, r.top() + ear);
    fold.lineTo(r.right(), r.top() + ear);
    // QPainter fills an open path as if it were closed. With the paper brush still set, the flap
    // would cover the inner half of the cut edge's outline.
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
}

// Text lines on a sheet, in the colour of the text they stand for.
void lines(QPainter &p, const QRectF &r, const QColor &color)
{
    p.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The bottom edge counts too: a top of 7 and a height of 9 give lines at 7, 10, 13 and 16. The
    // first line is 3 shorter, like an indented or short opening line. Comparing with r.top() is
    // exact because y starts as that very value.
    for (qreal y = r.top(); y <= r.bottom(); y += 3)
        p.drawLine(QPointF(r.left(), y), QPointF(y == r.top() ? r.right() - 3 : r.right(), y));
}

// A straight arrow from one point to another with an open head.
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color, qreal width = 2.2)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    // The line runs backwards, from the tip to the tail. setLength and setAngle keep the first
    // point of a line, so both strokes of the head start at the tip.
    const QLineF shaft(to, from);
    // For an arrow from (3, 8) to (21, 8) the shaft's angle is 180 degrees, so the strokes go off
    // at 215 and 145 and end near x = 17.3, about 2.6 above and below the shaft.
    for (qreal turn : { 35.0, -35.0 }) {
        QLineF head = shaft;
        head.setLength(4.5);
        head.setAngle(shaft.angle() + turn);
        p.drawLine(head);
    }
}

// A curved arrow for undo (pointing left) or redo (pointing right).
void turnArrow(QPainter &p, bool redo, const QColor &color)
{
    // Keeps the mirroring, and the pen and brush set below, from reaching whatever is painted
    // next.
    p.save();
    if (redo) {
        // The shape below is the undo arrow; redo is its mirror image, x becoming 24 - x. The
        // shift has to come before the scaling: the other way round, x would become -(x + 24) and
        // land outside the picture.
        p.translate(IconSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(5, 10);
    // The control points next to the joint at (20, 13) both have x = 20, so the two curves meet
    // without a kink.
    curve.cubicTo(9, 4, 20, 5, 20, 13);
    curve.cubicTo(20, 18, 16, 20, 12, 20);
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    // The filled triangle contains the start of the curve at (5, 10) and so hides its round cap.
    // It has no pen, which would blunt and enlarge it.
    QPainterPath head;
    head.moveTo(2.5, 4);
    head.lineTo(4, 13);
    head.lineTo(11.5, 9);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
    p.restore();
}

void folder(QPainter &p)
{
    const QPainterPath back = closedPath({ { 2, 6 }, { 8, 6 }, { 10, 8 }, { 19, 8 }, { 19, 19 }, { 2, 19 } });
    p.setPen(outlinePen());
    p.setBrush(FolderColor.darker(115));
    p.drawPath(back);
    // The front flap leans: its top edge is shifted 3 to the right of its bottom edge. It is
    // painted over the darker back, which stays visible above it and at the left.
    const QPainterPath front = closedPath({ { 5, 11 }, { 22, 11 }, { 19, 19 }, { 2, 19 } });
    p.setBrush(FolderColor);
    p.drawPath(front);
}

void floppy(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(SourceColor.darker(120));
    const QPainterPath body = closedPath({ { 3, 3 }, { 18, 3 }, { 21, 6 }, { 21, 21 }, { 3, 21 } });
    p.drawPath(body);
    p.setBrush(QColor(0xe8, 0xec, 0xf1));
    p.drawRect(QRectF(7, 3, 9, 6));
    p.setBrush(Paper);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(QPen(Metal, 1));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

// paperLines colours just the text on the printed sheet, so one drawing serves the plain, source
// and translation commands.
void printer(QPainter &p, const QColor &paperLines)
{
    p.setPen(outlinePen());
    p.setBrush(Paper);
    // Edges at half pixels put the thin pen on the middle of a pixel row or column, so
    // antialiasing blurs them less than edges at whole numbers.
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(paperLines, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    // The lamp has a radius of 1, and the 1.4 wide pen used for the text would swamp it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8f, 0xe3, 0x8f));
    p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
}

// A document whose text is moved in (import) or out (export).
void documentTransfer(QPainter &p, bool out, const QColor &color)
{
    // The sheet ends at x = 15.5 and the arrow spans 12 to 22, so one end lies on the page and the
    // other outside. The arrow is painted last to stay on top of the text.
    sheet(p, QRectF(2.5, 2.5, 13, 18));
    lines(p, QRectF(5, 7, 8, 9), color);
    if (out)
        arrow(p, QPointF(12, 17), QPointF(22, 17), color);
    else
        arrow(p, QPointF(22, 17), QPointF(12, 17), color);
}

void scissors(QPainter &p)
{
    p.setPen(QPen(Metal.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 15), QPointF(18, 2.5));
    p.drawLine(QPointF(16, 15), QPointF(6, 2.5));
    p.setPen(QPen(Alert, 2));
    p.setBrush(Qt::NoBrush);
    // The rings are centred about 3.35 from the lower blade ends, close to their radius of 3.3, so
    // each blade ends on a rim. The blades cross at (12, 10).
    p.drawEllipse(QPointF(6.5, 18), 3.3, 3.3);
    p.drawEllipse(QPointF(17.5, 18), 3.3, 3.3);
}

void copies(QPainter &p)
{
    sheet(p, QRectF(2.5, 2.5, 11, 14));
    // The front sheet is opaque and covers part of the one behind, which therefore needs no text.
    sheet(p, QRectF(9.5, 7.5, 11, 14));
    lines(p, QRectF(12, 12, 6, 6), Outline);
}

void clipboard(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(0xb9, 0x83, 0x4c));
    p.drawRoundedRect(QRectF(3.5, 3.5, 15, 18), 1.5, 1.5);
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(7.5, 1.5, 7, 4), 1, 1);
    sheet(p, QRectF(10.5, 8.5, 10, 13));
    lines(p, QRectF(12.5, 12, 5, 6), Outline);
}

void languageSwitch(QPainter &p)
{
    // A head reaches about 3.8 from its shaft, pen included, so the upper arrow ends near y = 11.8
    // and the lower begins near 12.2. A wider pen or closer shafts would make them touch.
    arrow(p, QPointF(3, 8), QPointF(21, 8), SourceColor, 2.4);
    arrow(p, QPointF(21, 16), QPointF(3, 16), TranslationColor, 2.4);
}

void splitOrientation(QPainter &p)
{
    // The white square goes first; its lower right part stays uncovered and shows the paper beside
    // the dashed divider.
    p.setPen(outlinePen());
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    p.setBrush(SourceColor.lighter(150));
    p.drawRect(QRectF(2.5, 2.5, 19, 9));
    p.setBrush(TranslationColor.lighter(160));
    p.drawRect(QRectF(2.5, 11.5, 9, 10));
    p.setPen(QPen(Outline, 1.2, Qt::DashLine));
    p.drawLine(QPointF(12, 12), QPointF(12, 21));
}

const SpellingMark Spelling { 11, Outline, QRectF(0, 1, IconSize, 12), QPointF(3, 17), 20, 2, QPen(Alert, 1.5) };

// The lens spans 2.5 to 16.5, so the signs are centred on 9.5. actualSize repeats the lens
// rectangle for its text and has to follow any change to it.
const Magnifier Glass {
    Outline, QLineF(15, 15, 21.5, 21.5), outlinePen(1.6),        QColor(0xe3, 0xef, 0xfb), QRectF(2.5, 2.5, 14, 14),
    2,       QLineF(6, 9.5, 13, 9.5),    QLineF(9.5, 6, 9.5, 13)
};

// The actual-size glass carries "1:1" instead of a sign.
void actualSize(QPainter &p)
{
    magnifier(p, Glass, ZoomSign::None);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, doesn't depend on the screen's resolution. If the
    // named font is missing, Qt picks another, and the text may look different.
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Outline);
    p.drawText(QRectF(2.5, 2.5, 14, 14), Qt::AlignCenter, QStringLiteral("1:1"));
}

// A painting with the badge of the pane it is for in the bottom right corner.
Painting forPane(const Painting &painting, const QColor &pane)
{
    // painting and pane are copied into the result, which outlives the arguments. The disc with
    // its ring reaches 23.8, just inside the picture.
    return [painting, pane](QPainter &p) {
        painting(p);
        p.setPen(QPen(Paper, 1.2));
        p.setBrush(pane);
        p.drawEllipse(QPointF(19, 19), 4.2, 4.2);
    };
}

} // namespace

IconSet toolBarIcons()
{
    // Binds the colour by value, giving printer the one-argument form that Painting asks for; a
    // captured reference would dangle by the time the icon is painted.
    const auto printerFor = [](const QColor &color) { return [color](QPainter &p) { printer(p, color); }; };
    // The names hold a folder as well: paintAll creates it below the output folder, and the
    // resource list uses the same name plus ".png" as alias. Renaming an icon thus changes its
    // resource path.
    QList<Icon> icons = {
        { "ToolBar/file-new",
          [](QPainter &p) {
              sheet(p, QRectF(4.5, 2.5, 14, 19));
              p.setPen(QPen(TranslationColor, 2.4, Qt::SolidLine, Qt::RoundCap));
              p.drawLine(QPointF(8, 13), QPointF(15, 13));
              p.drawLine(QPointF(11.5, 9.5), QPointF(11.5, 16.5));
          } },
        { "ToolBar/file-open", [](QPainter &p) { folder(p); } },
        { "ToolBar/file-save", [](QPainter &p) { floppy(p); } },
        { "ToolBar/file-print", printerFor(Outline) },
        { "ToolBar/file-import-source", [](QPainter &p) { documentTransfer(p, false, SourceColor); } },
        { "ToolBar/file-export-source", [](QPainter &p) { documentTransfer(p, true, SourceColor); } },
        { "ToolBar/file-print-source", forPane(printerFor(SourceColor), SourceColor) },
        { "ToolBar/file-export-translation", [](QPainter &p) { documentTransfer(p, true, TranslationColor); } },
        { "ToolBar/file-print-translation", forPane(printerFor(TranslationColor), TranslationColor) },
        { "ToolBar/edit-undo", [](QPainter &p) { turnArrow(p, false, SourceColor); } },
        { "ToolBar/edit-redo", [](QPainter &p) { turnArrow(p, true, SourceColor); } },
        { "ToolBar/edit-undo-translation", [](QPainter &p) { turnArrow(p, false, TranslationColor); } },
        { "ToolBar/edit-redo-translation", [](QPainter &p) { turnArrow(p, true, TranslationColor); } },
        { "ToolBar/edit-cut", [](QPainter &p) { scissors(p); } },
        { "ToolBar/edit-copy", [](QPainter &p) { copies(p); } },
        { "ToolBar/edit-paste", [](QPainter &p) { clipboard(p); } },
        { "ToolBar/lingu-spelling", [](QPainter &p) { spellingMark(p, Spelling); } },
        { "ToolBar/language-switch", [](QPainter &p) { languageSwitch(p); } },
        { "ToolBar/view-split-orientation", [](QPainter &p) { splitOrientation(p); } },
        { "ToolBar/view-zoom-in", [](QPainter &p) { magnifier(p, Glass, ZoomSign::In); } },
        { "ToolBar/view-zoom-out", [](QPainter &p) { magnifier(p, Glass, ZoomSign::Out); } },
        { "ToolBar/view-zoom-actual-size", actualSize },
        // The compact tool-bar widget's buttons and slider ends.
        { "styles/kx_switch", [](QPainter &p) { languageSwitch(p); } },
        { "styles/kx_undo", [](QPainter &p) { turnArrow(p, false, Outline); } },
        { "styles/kx_redo", [](QPainter &p) { turnArrow(p, true, Outline); } },
        { "styles/kx_spell", [](QPainter &p) { spellingMark(p, Spelling); } },
        { "styles/kx_zoomIn", [](QPainter &p) { magnifier(p, Glass, ZoomSign::In); } },
        { "styles/kx_zoomOut", [](QPainter &p) { magnifier(p, Glass, ZoomSign::Out); } },
    };

    return { IconSize, IconSize, QImage::Format_ARGB32_Premultiplied,
             QPainter::Antialiasing | QPainter::TextAntialiasing, icons };
}
