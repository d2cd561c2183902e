// Paints rilvane's tool-bar icons and writes the resource file that lists
// them:
//   painttoolbar <output folder> <qrc file>
// Our own simple drawings, 24 x 24 pixels, the size the tool bar shows.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// The drawings use fixed coordinates for a field of 24 by 24, so a larger value would enlarge the
// canvas but not the shapes.
constexpr int IconSize = 24;

const QColor Outline(0x2b, 0x34, 0x40);
const QColor Paper(Qt::white);
// This colour and the next tell the two panes apart: blue marks the source text and green the
// translation, in arrows, text lines and badges alike.
const QColor SourceColor(0x1f, 0x6f, 0xd1);
const QColor TranslationColor(0x23, 0x96, 0x4f);
const QColor FolderColor(0xf0, 0xb9, 0x3a);
const QColor Metal(0x7d, 0x88, 0x96);
const QColor Alert(0xd3, 0x2f, 0x2f);

using Painting = std::function<void(QPainter &)>;

QPen outlinePen(qreal width = 1.2)
{
    return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a dog-ear at the top right.
void sheet(QPainter &p, const QRectF &r)
{
    // The cut corner is 5 pixels each way. For the sheet of file-new, whose right edge is 18.5 and
    // top 2.5, the slanted edge runs from (13.5, 2.5) to (18.5, 7.5).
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
    // The path stays open and unfilled: it adds the two inner edges of the fold, while the slanted
    // one already belongs to the outline.
    QPainterPath fold;
    fold.moveTo(r.right() - ear, r.top());
    fold.lineTo(r.right() - ear, r.top() + ear);
    fold.lineTo(r.right(), r.top() + ear);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
}

// Text lines on a sheet, in the colour of the text they stand for.
void lines(QPainter &p, const QRectF &r, const QColor &color)
{
    p.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The bottom is included, and the first line is 3 shorter than the others. A rectangle at (5,
    // 7) of 8 by 9 gives lines at y 7, 10, 13 and 16, the first ending at x 10 and the rest at 13.
    for (qreal y = r.top(); y <= r.bottom(); y += 3)
        p.drawLine(QPointF(r.left(), y), QPointF(y == r.top() ? r.right() - 3 : r.right(), y));
}

// A straight arrow from one point to another with an open head.
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color, qreal width = 2.2)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    // The line is reversed so that it starts at the tip; changing length and angle keeps that
    // start, and both strokes of the head run back from there. For an arrow from (3, 8) to (21, 8)
    // the shaft angle is 180 degrees, and the strokes lie at 215 and 145. The two points must
    // differ, or there is no direction for a head.
    const QLineF shaft(to, from);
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
    // The mirroring below changes the painter's coordinate system, so the state is saved here and
    // restored at the end.
    p.save();
    if (redo) {
        // Together the two calls map x to 24 - x, so the head's corner at 2.5 lands at 21.5. In
        // the opposite order x would become -(x + 24), outside the image.
        p.translate(IconSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(5, 10);
    curve.cubicTo(9, 4, 20, 5, 20, 13);
    curve.cubicTo(20, 18, 16, 20, 12, 20);
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    // The filled head is drawn after the curve and covers its rounded start at (5, 10).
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
    QPainterPath back;
    back.moveTo(2, 6);
    back.lineTo(8, 6);
    back.lineTo(10, 8);
    back.lineTo(19, 8);
    back.lineTo(19, 19);
    back.lineTo(2, 19);
    back.closeSubpath();
    p.setPen(outlinePen());
    // The back is a shade darker than the front, which is painted later and overlaps its lower
    // part, so the folder looks open.
    p.setBrush(FolderColor.darker(115));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(5, 11);
    front.lineTo(22, 11);
    front.lineTo(19, 19);
    front.lineTo(2, 19);
    front.closeSubpath();
    p.setBrush(FolderColor);
    p.drawPath(front);
}

void floppy(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(SourceColor.darker(120));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.drawPath(body);
    // The two rectangles lie on the body and keep its outline pen. The lower one ends at y 21,
    // exactly on the body's bottom edge.
    p.setBrush(QColor(0xe8, 0xec, 0xf1));
    p.drawRect(QRectF(7, 3, 9, 6));
    p.setBrush(Paper);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(QPen(Metal, 1));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

void printer(QPainter &p, const QColor &paperLines)
{
    p.setPen(outlinePen());
    p.setBrush(Paper);
    // Coordinates on half pixels keep the edges crisp: a pen of 1.2 centred on x 6.5 reaches from
    // 5.9 to 7.1, which fills pixel column 6 and barely tints its neighbours.
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    p.setBrush(Metal);
    // The order gives the depth: the body hides the lower end of the sheet behind it, and the
    // sheet drawn next lies over the body and sticks out below.
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(paperLines, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8f, 0xe3, 0x8f));
    p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
}

// A document whose text is moved in (import) or out (export).
void documentTransfer(QPainter &p, bool out, const QColor &color)
{
    sheet(p, QRectF(2.5, 2.5, 13, 18));
    lines(p, QRectF(5, 7, 8, 9), color);
    // The same shaft serves both directions. The sheet ends at x 15.5, so the export tip at 22 is
    // outside it and the import tip at 12 is inside.
    if (out)
        arrow(p, QPointF(12, 17), QPointF(22, 17), color);
    else
        arrow(p, QPointF(22, 17), QPointF(12, 17), color);
}

void scissors(QPainter &p)
{
    p.setPen(QPen(Metal.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    // The blades mirror each other about x 12 and cross at (12, 10).
    p.drawLine(QPointF(8, 15), QPointF(18, 2.5));
    p.drawLine(QPointF(16, 15), QPointF(6, 2.5));
    p.setPen(QPen(Alert, 2));
    // Without a brush the handles stay open rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6.5, 18), 3.3, 3.3);
    p.drawEllipse(QPointF(17.5, 18), 3.3, 3.3);
}

void copies(QPainter &p)
{
    sheet(p, QRectF(2.5, 2.5, 11, 14));
    // The second sheet is filled with the paper colour and so hides the part of the first that it
    // overlaps.
    sheet(p, QRectF(9.5, 7.5, 11, 14));
    lines(p, QRectF(12, 12, 6, 6), Outline);
}

void clipboard(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(0xb9, 0x83, 0x4c));
    p.drawRoundedRect(QRectF(3.5, 3.5, 15, 18), 1.5, 1.5);
    p.setBrush(Metal);
    // The clip spans y 1.5 to 5.5 and so straddles the board's top edge at 3.5.
    p.drawRoundedRect(QRectF(7.5, 1.5, 7, 4), 1, 1);
    sheet(p, QRectF(10.5, 8.5, 10, 13));
    lines(p, QRectF(12.5, 12, 5, 6), Outline);
}

void spellingMark(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letters independent of the screen's resolution. Where the named
    // font is not installed, Qt substitutes another and the letters look different.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Outline);
    p.drawText(QRectF(0, 1, IconSize, 12), Qt::AlignCenter, QStringLiteral("abc"));
    QPainterPath wave;
    wave.moveTo(3, 17);
    // Each pass adds a crest and a trough, 4 pixels wide together. It runs for x 3, 7, 11, 15 and
    // 19, so the wave ends at 23. The curve goes only halfway to its control points: those at 15
    // and 19 give heights of 16 and 18.
    for (qreal x = 3; x < 20; x += 4) {
        wave.quadTo(x + 1, 15, x + 2, 17);
        wave.quadTo(x + 3, 19, x + 4, 17);
    }
    p.setPen(QPen(Alert, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void languageSwitch(QPainter &p)
{
    arrow(p, QPointF(3, 8), QPointF(21, 8), SourceColor, 2.4);
    arrow(p, QPointF(21, 16), QPointF(3, 16), TranslationColor, 2.4);
}

void splitOrientation(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    p.setBrush(SourceColor.lighter(150));
    // The coloured areas show both ways of dividing the window: the source across the top, the
    // translation at the lower left, with a dashed upright line beside it.
    p.drawRect(QRectF(2.5, 2.5, 19, 9));
    p.setBrush(TranslationColor.lighter(160));
    p.drawRect(QRectF(2.5, 11.5, 9, 10));
    p.setPen(QPen(Outline, 1.2, Qt::DashLine));
    p.drawLine(QPointF(12, 12), QPointF(12, 21));
}

void magnifier(QPainter &p, const QString &mark)
{
    p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle comes first so that the lens covers its rounded inner end.
    p.drawLine(QPointF(15, 15), QPointF(21.5, 21.5));
    p.setPen(outlinePen(1.6));
    p.setBrush(QColor(0xe3, 0xef, 0xfb));
    p.drawEllipse(QPointF(9.5, 9.5), 7, 7);
    p.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap));
    // Plus and minus share the level stroke, and plus gets the upright one in addition. A mark
    // other than the three handled here leaves the lens empty.
    if (mark == QLatin1String("+") || mark == QLatin1String("-"))
        p.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
    if (mark == QLatin1String("+"))
        p.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
    if (mark == QLatin1String("1:1")) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Outline);
        p.drawText(QRectF(2.5, 2.5, 14, 14), Qt::AlignCenter, mark);
    }
}

// A painting with the badge of the pane it is for in the bottom right corner.
Painting forPane(const Painting &painting, const QColor &pane)
{
    // The painting and the colour are captured by value, because the returned function is called
    // long after the arguments, often temporaries, are gone.
    return [painting, pane](QPainter &p) {
        painting(p);
        // The paper-coloured rim sets the badge off from the picture. With it the badge reaches 19
        // + 4.2 + 0.6 = 23.8, just inside the 24 pixels.
        p.setPen(QPen(Paper, 1.2));
        p.setBrush(pane);
        p.drawEllipse(QPointF(19, 19), 4.2, 4.2);
    };
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs the application object. It also takes the options meant for Qt, such as
    // -platform, out of the arguments, so the count is checked only afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: painttoolbar <output folder> <qrc file>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    // The outer function returns a painting that carries its own copy of the colour.
    const auto printerFor = [](const QColor &color) { return [color](QPainter &p) { printer(p, color); }; };
    // Each name serves twice, as the file's path below the output folder and as its path in the
    // resource. The tool bar builds the ToolBar names itself, so renaming one here leaves its
    // button without a picture.
    const QList<QPair<QString, Painting>> icons = {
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
        { "ToolBar/lingu-spelling", [](QPainter &p) { spellingMark(p); } },
        { "ToolBar/language-switch", [](QPainter &p) { languageSwitch(p); } },
        { "ToolBar/view-split-orientation", [](QPainter &p) { splitOrientation(p); } },
        { "ToolBar/view-zoom-in", [](QPainter &p) { magnifier(p, QStringLiteral("+")); } },
        { "ToolBar/view-zoom-out", [](QPainter &p) { magnifier(p, QStringLiteral("-")); } },
        { "ToolBar/view-zoom-actual-size", [](QPainter &p) { magnifier(p, QStringLiteral("1:1")); } },
        // The compact tool-bar widget's buttons and slider ends.
        { "styles/kx_switch", [](QPainter &p) { languageSwitch(p); } },
        { "styles/kx_undo", [](QPainter &p) { turnArrow(p, false, Outline); } },
        { "styles/kx_redo", [](QPainter &p) { turnArrow(p, true, Outline); } },
        { "styles/kx_spell", [](QPainter &p) { spellingMark(p); } },
        { "styles/kx_zoomIn", [](QPainter &p) { magnifier(p, QStringLiteral("+")); } },
        { "styles/kx_zoomOut", [](QPainter &p) { magnifier(p, QStringLiteral("-")); } },
    };

    // mkpath also succeeds when the folder already exists. Failures to write end with 1, wrong
    // usage with 2.
    if (!QDir().mkpath(out.path()))
        return 1;
    QFile qrc(QString::fromLocal8Bit(argv[2]));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream list(&qrc);
    // The resource compiler looks the listed files up relative to the folder of the list, so the
    // list belongs in the output folder.
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    for (const auto &icon : icons) {
        QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before painting.
        image.fill(Qt::transparent);
        // A painter of its own for each icon keeps pens, brushes and fonts from carrying over to
        // the next.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        icon.second(painter);
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString name = icon.first + QStringLiteral(".png");
        // Saving creates no folders, so the subfolder in the name, such as styles, is made first.
        // The name is listed only once its image is written.
        if (!QDir().mkpath(QFileInfo(out.filePath(name)).path()) || !image.save(out.filePath(name)))
            return 1;
        list << "        <file>" << name << "</file>\n";
    }
    list << "    </qresource>\n</RCC>\n";
    return 0;
}
