// Paints the pictures that the build puts into the programs and the
// framework, and writes the resource lists that carry them:
//   rv_painticons toolbar <output folder> <qrc file>       rilvane's tool bar
//   rv_painticons themes <output folder>                   rilvane-classic's tool bars
//   rv_painticons flags <languages.txt> <output folder> <qrc file>
//                                                          the catalogue's flags
// Every picture is our own drawing.

#include "Icons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// A resource entry: its name in the resource, and the file.
using Entry = QPair<QString, QString>;

// Returns the exit code 1 so that main can return the call itself; the functions with a bool
// result use it just for the message.
int fail(const QString &message)
{
    std::fprintf(stderr, "rv_painticons: %s\n", qPrintable(message));
    return 1;
}

// Stops at the first picture that can't be written. Those saved before it stay on disk and in
// entries.
bool paintAll(const IconSet &set, const QDir &out, QList<Entry> *entries)
{
    for (const Icon &icon : set.icons) {
        QImage image(set.width, set.height, set.format);
        // A new QImage holds undefined pixels, so the background has to be cleared before
        // painting.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(set.hints);
        icon.paint(painter);
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString name = icon.name + QStringLiteral(".png");
        const QString path = out.absoluteFilePath(name);
        // A name may contain a folder: "ToolBar/edit-cut" needs ToolBar below the output folder.
        // mkpath also succeeds if the folder is already there.
        if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
        // The absolute path lets the resource list lie in a different folder from the pictures.
        entries->append({ name, path });
    }
    return true;
}

bool writeResourceList(const QString &qrcPath, const QString &prefix, const QList<Entry> &entries)
{
    QFile qrc(qrcPath);
    // Opening a file for writing doesn't create its folder, so that is done first.
    if (!QDir().mkpath(QFileInfo(qrcPath).path())
        || !qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        fail(QStringLiteral("cannot write %1").arg(qrcPath));
        return false;
    }
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"" << prefix << "\">\n";
    // The path is escaped because a folder name may hold characters that XML reserves, such as
    // "&", which becomes "&amp;".
    for (const Entry &entry : entries)
        list << "    <file alias=\"" << entry.first << "\">" << entry.second.toHtmlEscaped() << "</file>\n";
    list << "  </qresource>\n</RCC>\n";
    // The stream buffers its text, so a failed write may show in the file's error only after this
    // flush.
    list.flush();
    if (qrc.error() != QFile::NoError) {
        fail(QStringLiteral("cannot write %1").arg(qrcPath));
        return false;
    }
    return true;
}

// The catalogue's codes, each once, in the file's order.
bool readCatalogue(const QString &path, QList<QByteArray> *codes)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    QSet<QByteArray> seen;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The code is the text before the first tab, or the whole line if it has none. Later
        // repeats of a code are dropped, so no picture is painted or listed twice.
        const QByteArray code = line.split('\t').first();
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        codes->append(code);
    }
    return true;
}

QString argument(char *arg)
{
    return QString::fromLocal8Bit(arg);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need the application object, and some icons paint text. It also takes Qt's own options
    // out of argc and argv, so the arguments are counted after it.
    QGuiApplication app(argc, argv);
    const QString kind = argc > 1 ? argument(argv[1]) : QString();
    QList<Entry> entries;
    if (kind == QLatin1String("toolbar") && argc == 4) {
        // The list is written only once all pictures are saved, so it never names one that failed
        // in this run.
        const bool done = paintAll(toolBarIcons(), QDir(argument(argv[2])), &entries)
            && writeResourceList(argument(argv[3]), QStringLiteral("/"), entries);
        return done ? 0 : 1;
    }
    if (kind == QLatin1String("themes") && argc == 3)
        return paintAll(themeIcons(), QDir(argument(argv[2])), &entries) ? 0 : 1;
    if (kind == QLatin1String("flags") && argc == 5) {
        const QString catalogue = QFileInfo(argument(argv[2])).absoluteFilePath();
        QList<QByteArray> codes;
        if (!readCatalogue(catalogue, &codes))
            return 1;
        // The catalogue itself goes into the resource too, ahead of the flags.
        entries.append({ QStringLiteral("languages.txt"), catalogue });
        QList<QByteArray> undrawn;
        const IconSet flags = flagIcons(codes, &undrawn);
        // One code without a flag ends the run before anything is painted, and the message names
        // all such codes.
        if (!undrawn.isEmpty())
            return fail(QStringLiteral("no flag for %1").arg(QString::fromLatin1(undrawn.join(' '))));
        const bool done = paintAll(flags, QDir(argument(argv[3])), &entries)
            && writeResourceList(argument(argv[4]), QStringLiteral("/omx/web"), entries);
        return done ? 0 : 1;
    }
    // Reached for an unknown kind and also for a known one with the wrong number of arguments.
    // Exit code 2 tells this from a failed run, which gives 1.
    std::fprintf(stderr,
                 "usage: rv_painticons toolbar <output folder> <qrc file>\n"
                 "       rv_painticons themes <output folder>\n"
                 "       rv_painticons flags <languages.txt> <output folder> <qrc file>\n");
    return 2;
}
