// Paints the tool-bar icons of rilvane-classic into a folder:
//   paintthemes <output folder>
// Simple drawings of our own, 32 x 32 pixels each.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor Ink(0x33, 0x3d, 0x4a);
const QColor SourceBadge(0x2f, 0x6f, 0xd1);
const QColor TranslationBadge(0x2e, 0x9d, 0x57);

void page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    // The fold grows with the page: a width of 20 gives a fold of 6.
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
    // Without these two strokes the page would just have a slanted corner; they close the flap's
    // triangle inside it.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// To be called after the drawing it marks, whose bottom right corner it covers. The white pen
// leaves a gap around the colour so that it stands out from the drawing.
void badge(QPainter &p, const QColor &color)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(color);
    p.drawEllipse(QRectF(19, 19, 12, 12));
}

void folder(QPainter &p)
{
    QPainterPath path;
    path.moveTo(2, 8);
    path.lineTo(11, 8);
    path.lineTo(14, 11);
    path.lineTo(28, 11);
    path.lineTo(28, 26);
    path.lineTo(2, 26);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.drawPath(path);
}

void disk(QPainter &p)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(0x5a, 0x7d, 0xa8));
    // The case comes first, as the two plates painted next lie inside it. They share its top edge
    // at 3 and its bottom edge at 27.
    p.drawRoundedRect(QRectF(3, 3, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 3, 14, 9));
    p.setBrush(QColor(0xd9, 0xdf, 0xe6));
    p.drawRect(QRectF(7, 17, 16, 10));
}

void printer(QPainter &p)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    // The order makes the paper pass through the printer: the body covers the end of the upper
    // sheet, and the lower sheet covers the body's front.
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x8a, 0x94, 0xa1));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 10));
}

// The sign picks the strokes: "+" takes the horizontal and the vertical one, "-" the horizontal
// one, and "=" two bars of its own. Any other string leaves the lens empty.
void magnifier(QPainter &p, const QString &sign)
{
    // The handle is painted before the lens, so its round end is hidden under the lens and its
    // rim.
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(0xe4, 0xf0, 0xfb));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (sign == QLatin1String("+") || sign == QLatin1String("-"))
        p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
    if (sign == QLatin1String("+"))
        p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
    if (sign == QLatin1String("=")) {
        p.drawLine(QPointF(8, 10), QPointF(16, 10));
        p.drawLine(QPointF(8, 14), QPointF(16, 14));
    }
}

// y is the middle line of the shaft, which is 5 high, while the head is 12 high. The three x
// values for the left arrow are 32 minus those for the right one, so a change to one side needs
// the same change on the other.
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

void spelling(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(0, 2, 32, 18), Qt::AlignCenter, QStringLiteral("abc"));
    QPainterPath wave;
    wave.moveTo(4, 24);
    // Each step of 4 draws one full wave in two halves: x 4 to 6 bends up and 6 to 8 bends down.
    // The steps start at 4, 8 and so on to 24, so six waves end at 28. The control points lie 3
    // off the middle line, but such a curve gets only halfway there, so the wave stays between
    // 22.5 and 25.5.
    for (int x = 4; x < 28; x += 4) {
        wave.quadTo(x + 1, 21, x + 2, 24);
        wave.quadTo(x + 3, 27, x + 4, 24);
    }
    p.setPen(QPen(QColor(0xd6, 0x2f, 0x2f), 1.6));
    // The wave is a line and not an area; a brush would fill its bends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before the spelling icon is painted, since that one uses a font.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paintthemes <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Saving an image doesn't create folders. mkpath makes the missing parents as well and accepts
    // a folder that is already there.
    if (!QDir().mkpath(out.path()))
        return 1;

    // Each name is the file name without its suffix. The colour of the badge tells the source
    // commands from the translation commands that share a drawing.
    const QList<QPair<QString, std::function<void(QPainter &)>>> icons = {
        { "FileNew", [](QPainter &p) { page(p, QRectF(6, 2, 20, 28)); } },
        { "FileOpenSource",
          [](QPainter &p) {
              folder(p);
              badge(p, SourceBadge);
          } },
        { "FileSaveSource",
          [](QPainter &p) {
              disk(p);
              badge(p, SourceBadge);
          } },
        { "FilePrintSource",
          [](QPainter &p) {
              printer(p);
              badge(p, SourceBadge);
          } },
        { "FileSaveTranslation",
          [](QPainter &p) {
              disk(p);
              badge(p, TranslationBadge);
          } },
        { "FilePrintTranslation",
          [](QPainter &p) {
              printer(p);
              badge(p, TranslationBadge);
          } },
        { "LanguageSwitch",
          [](QPainter &p) {
              arrow(p, 10, true, SourceBadge);
              arrow(p, 22, false, TranslationBadge);
          } },
        { "SpellingDialog", [](QPainter &p) { spelling(p); } },
        { "ZoomIn", [](QPainter &p) { magnifier(p, QStringLiteral("+")); } },
        { "ZoomOut", [](QPainter &p) { magnifier(p, QStringLiteral("-")); } },
        { "ZoomReset", [](QPainter &p) { magnifier(p, QStringLiteral("=")); } },
    };
    // Each icon has an image and a painter of its own, so the pens, brushes and fonts set by one
    // drawing don't carry over to the next.
    for (const auto &icon : icons) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        // The pixels of a new image are undefined; clearing them also gives the icons their
        // transparent background.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.second(painter);
        // The painter has to let go of the image before it is saved.
        painter.end();
        // The suffix makes QImage choose the PNG format. The first failure ends the run with exit
        // code 1, and the icons saved before it stay in the folder.
        if (!image.save(out.filePath(icon.first + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
