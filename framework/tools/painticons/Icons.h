#ifndef RV_FRAMEWORK_TOOLS_PAINTICONS_ICONS_H
#define RV_FRAMEWORK_TOOLS_PAINTICONS_ICONS_H

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

using Painting = std::function<void(QPainter &)>;

// One picture: the file name below the output folder (no suffix) and how to
// paint it.
struct Icon {
    QString name;
    Painting paint;
};

// A set of pictures of one size, painted and saved the same way.
struct IconSet {
    int width;
    int height;
    QImage::Format format;
    QPainter::RenderHints hints;
    QList<Icon> icons;
};

// rilvane's tool-bar icons and the compact tool-bar widget's (24 x 24).
IconSet toolBarIcons();
// rilvane-classic's tool-bar icons (32 x 32).
IconSet themeIcons();
// A flag picture per code of the language catalogue (24 x 16); the codes
// that have no flag in the painter's table go to undrawn.
IconSet flagIcons(const QList<QByteArray> &codes, QList<QByteArray> *undrawn);

// A closed outline through the points, in order.
QPainterPath closedPath(std::initializer_list<QPointF> points);

// A magnifying glass, for the zoom commands of both tool bars.
struct Magnifier {
    QColor ink;
    QLineF handle;
    QPen lensPen;
    QColor glass;
    QRectF lens;
    qreal signWidth;
    QLineF minus;
    QLineF plusBar;
};
enum class ZoomSign {
    In,
    Out,
    None
};
void magnifier(QPainter &p, const Magnifier &glass, ZoomSign sign);

// "abc" over a red wave, for the spelling commands of both tool bars.
struct SpellingMark {
    int pixelSize;
    QColor ink;
    QRectF text;
    QPointF waveStart;
    qreal waveEnd;
    qreal amplitude;
    QPen wavePen;
};
void spellingMark(QPainter &p, const SpellingMark &mark);

#endif
