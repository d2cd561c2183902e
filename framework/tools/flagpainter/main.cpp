// Paints the catalogue's flag pictures: simple coloured bands derived from
// each language code, our own drawings, and writes the resource list that
// carries them and the catalogue file into the framework.
//
//   rv_flagpainter <languages.txt> <output folder> <qrc file>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

const int Width = 24;
const int Height = 16;

const QRgb Palette[] = {
    0xffc8102e, 0xffffffff, 0xff0033a0, 0xff009a44, 0xffffcd00, 0xff222222, 0xffff8200, 0xff4997d0, 0xff7a263a,
};
const int PaletteSize = int(sizeof(Palette) / sizeof(Palette[0]));

// The 32-bit FNV-1a hash with the salt mixed into its start value; salt 0 gives the ordinary hash.
// The cast to quint8 keeps bytes above 127 from being sign-extended, and the multiplication wraps
// by design of the hash.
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
        // Colours 2, 5 and 7 in two horizontal bands give "2.5.-1.2.0", whatever the third colour
        // is.
        return QStringLiteral("%1.%2.%3.%4.%5")
            .arg(colours[0])
            .arg(colours[1])
            .arg(bands == 3 ? colours[2] : -1)
            .arg(bands)
            .arg(vertical);
    }
};

// Depends only on the code and salt, so the same input gives the same design on every run.
// Different parts of the hash choose the colours, the number of bands and the direction.
Design designFor(const QByteArray &code, quint32 salt)
{
    const quint32 hash = fnv1a(code, salt);
    Design design;
    design.colours[0] = int(hash % PaletteSize);
    // Neighbouring bands never share a colour.
    design.colours[1] = (design.colours[0] + 1 + int((hash >> 8) % (PaletteSize - 1))) % PaletteSize;
    // The step is 1 to 8 in a palette of 9, so it cannot lead back to the same index: from 8 with
    // remainder 7 it gives 16 % 9 = 7. The first and third bands may still be alike.
    design.colours[2] = (design.colours[1] + 1 + int((hash >> 16) % (PaletteSize - 1))) % PaletteSize;
    design.bands = ((hash >> 24) & 1) ? 3 : 2;
    design.vertical = (hash >> 25) & 1;
    return design;
}

QImage paint(const Design &design)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int length = design.vertical ? Width : Height;
    for (int band = 0; band < design.bands; ++band) {
        // Multiplying before dividing leaves no gap between bands: three bands over 16 rows start
        // at 0, 5 and 10, and the last takes 6 rows.
        const int from = band * length / design.bands;
        const int to = (band + 1) * length / design.bands;
        const QRect rect = design.vertical ? QRect(from, 0, to - from, Height) : QRect(0, from, Width, to - from);
        painter.fillRect(rect, QColor::fromRgba(Palette[design.colours[band]]));
    }
    painter.setPen(QColor(0, 0, 0, 96));
    // A one-pixel outline covers one pixel more than the given size, hence the -1 to stay inside
    // the image.
    painter.drawRect(0, 0, Width - 1, Height - 1);
    painter.end();
    return image;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "rv_flagpainter: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return fail(QStringLiteral("usage: rv_flagpainter <languages.txt> <output folder> <qrc file>"));
    // Made absolute because the resource compiler resolves relative paths against the folder of
    // the qrc file, not the working directory.
    const QString catalogue = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString qrcPath = QString::fromLocal8Bit(argv[3]);

    QFile input(catalogue);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(catalogue));
    if (!output.mkpath(QStringLiteral("flags")))
        return fail(QStringLiteral("cannot create %1/flags").arg(output.path()));

    QFile qrc(qrcPath);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1").arg(qrcPath));
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"/omx/web\">\n";
    list << "    <file alias=\"languages.txt\">" << catalogue.toHtmlEscaped() << "</file>\n";

    QSet<QString> usedDesigns;
    QSet<QByteArray> codes;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArray code = line.split('\t').first();
        // The first line of a code counts; a repeated one would put the same alias into the list
        // twice.
        if (code.isEmpty() || codes.contains(code))
            continue;
        codes.insert(code);

        // Every language gets a picture of its own.
        quint32 salt = 0;
        Design design = designFor(code, salt);
        // Tries salts 1, 2 and so on until the picture is new. Earlier lines choose first, so
        // reordering the catalogue can change flags. There are 1296 distinct signatures (144 with
        // two bands, 1152 with three), and the search relies on a free one being left.
        while (usedDesigns.contains(design.signature()))
            design = designFor(code, ++salt);
        usedDesigns.insert(design.signature());

        const QString fileName = QStringLiteral("flags/%1.png").arg(QString::fromLatin1(code));
        const QString path = output.absoluteFilePath(fileName);
        if (!paint(design).save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
        list << "    <file alias=\"" << fileName << "\">" << path.toHtmlEscaped() << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    // The stream buffers its output, so a write error may show in qrc.error() only after this
    // flush.
    list.flush();
    if (qrc.error() != QFile::NoError)
        return fail(QStringLiteral("cannot write %1").arg(qrcPath));
    return 0;
}
