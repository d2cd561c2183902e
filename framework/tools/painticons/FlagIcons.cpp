// The catalogue's flag pictures: simple coloured bands derived from each
// language code, our own drawings, 24 x 16 pixels.

#include "Icons.h"

#include <QSet>

namespace {

const int Width = 24;
const int Height = 16;

const QRgb Palette[] = {
    0xffc8102e, 0xffffffff, 0xff0033a0, 0xff009a44, 0xffffcd00, 0xff222222, 0xffff8200, 0xff4997d0, 0xff7a263a,
};
const int PaletteSize = int(sizeof(Palette) / sizeof(Palette[0]));

// Changing the salt changes the start value and so gives the same code another hash, which
// flagIcons() uses to get away from a design already taken.
quint32 fnv1a(const QByteArray &bytes, quint32 salt)
{
    quint32 hash = 2166136261u ^ salt;
    for (char c : bytes) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

struct Design {
    int colours[3];
    int bands;
    bool vertical;

    // What the picture shows: a two-band design ignores its third colour.
    QString signature() const
    {
        return QStringLiteral("%1.%2.%3.%4.%5")
            .arg(colours[0])
            .arg(colours[1])
            .arg(bands == 3 ? colours[2] : -1)
            .arg(bands)
            .arg(vertical);
    }
};

// The lowest bits pick the first colour, those from bit 8 and bit 16 the next two, bit 24 the
// number of bands and bit 25 the direction.
Design designFor(const QByteArray &code, quint32 salt)
{
    const quint32 hash = fnv1a(code, salt);
    Design design;
    design.colours[0] = int(hash % PaletteSize);
    // Neighbouring bands never share a colour.
    design.colours[1] = (design.colours[0] + 1 + int((hash >> 8) % (PaletteSize - 1))) % PaletteSize;
    // Steps 1 to 8 places on from the second colour, modulo 9, and so never lands on it.
    design.colours[2] = (design.colours[1] + 1 + int((hash >> 16) % (PaletteSize - 1))) % PaletteSize;
    design.bands = ((hash >> 24) & 1) ? 3 : 2;
    design.vertical = (hash >> 25) & 1;
    return design;
}

void paint(QPainter &painter, const Design &design)
{
    const int length = design.vertical ? Width : Height;
    for (int band = 0; band < design.bands; ++band) {
        // Each band ends exactly where the next begins; three vertical bands are 8 units wide
        // each.
        const int from = band * length / design.bands;
        const int to = (band + 1) * length / design.bands;
        const QRect rect = design.vertical ? QRect(from, 0, to - from, Height) : QRect(0, from, Width, to - from);
        painter.fillRect(rect, QColor::fromRgba(Palette[design.colours[band]]));
    }
    painter.setPen(QColor(0, 0, 0, 96));
    painter.drawRect(0, 0, Width - 1, Height - 1);
}

} // namespace

// Gives one icon per list entry, in the order of codes. A repeated code is not skipped: it gets a
// second icon of the same name with another design.
IconSet flagIcons(const QList<QByteArray> &codes)
{
    IconSet set{ Width, Height, QImage::Format_ARGB32, {}, {} };
    // Every language gets a picture of its own.
    QSet<QString> usedDesigns;
    for (const QByteArray &code : codes) {
        quint32 salt = 0;
        Design design = designFor(code, salt);
        // Earlier codes keep their first choice, so the order of the list influences the pictures.
        // The loop ends only if one of the 1296 possible signatures is still free.
        while (usedDesigns.contains(design.signature()))
            design = designFor(code, ++salt);
        usedDesigns.insert(design.signature());
        // The design is captured by value because the function outlives this pass of the loop.
        set.icons.append({ QStringLiteral("flags/%1").arg(QString::fromLatin1(code)),
                           [design](QPainter &p) { paint(p, design); } });
    }
    return set;
}
