// Times saving and then loading a document of 10 MB of text through
// RVDocumentFile against writing and reading the same bytes with QFile.
// Every measurement runs in a fresh process, subject and references taking
// turns; the figures are medians. Run by hand:
//   build/bin/bench_documents [repetitions]
//
// The document file is written atomically: a temporary file, flushed to the
// disk (QSaveFile syncs before it renames), then renamed over the old one.
// The second reference adds that sync to the plain QFile write, to show what
// of the difference the disk's sync costs.

#include "common/RVDocumentFile.h"
#include "support/Median.h"
#include "support/ProseGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const int DefaultRepetitions = 9;
const int TextCharacters = 5 * 1000 * 1000; // per pane: 10 MB of text in all

struct Timing {
    double saveMs = 0;
    double loadMs = 0;
    double totalMs() const { return saveMs + loadMs; }
};

RVDocumentState document()
{
    ProseGenerator source(20261227);
    ProseGenerator target(20261228);
    return RVDocumentState(QStringLiteral("en"), source.document(TextCharacters), QStringLiteral("de"),
                           target.document(TextCharacters));
}

// One measurement of the given kind, in this process.
int measure(const QString &kind, const QString &folder)
{
    const RVDocumentState state = document();
    const QByteArray bytes = RVDocumentFile::encode(state);
    const QString path = folder + QStringLiteral("/document.rvd");
    // An old file to replace, as on every save but the first.
    {
        QFile old(path);
        if (!old.open(QIODevice::WriteOnly) || old.write(bytes) != bytes.size())
            return 1;
    }
    Timing timing;
    QElapsedTimer clock;
    clock.start();
    if (kind == QLatin1String("document")) {
        RVDocumentFile file;
        if (!file.write(path, state))
            return 1;
        timing.saveMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        RVDocumentState read;
        if (!file.read(path, read) || read.sourceText().size() != state.sourceText().size())
            return 1;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return 1;
        if (kind == QLatin1String("qfile-synced") && fdatasync(file.handle()) != 0)
            return 1;
        file.close();
        timing.saveMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        QFile input(path);
        if (!input.open(QIODevice::ReadOnly) || input.readAll().size() != bytes.size())
            return 1;
    }
    timing.loadMs = clock.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f %lld\n", timing.saveMs, timing.loadMs, qlonglong(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--measure"))
        return measure(arguments[2], arguments[3]);

    const int repetitions = arguments.size() > 1 ? std::max(7, arguments[1].toInt()) : DefaultRepetitions;
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-documents-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a folder for the files\n");
        return 1;
    }
    const QStringList kinds = { QStringLiteral("document"), QStringLiteral("qfile"), QStringLiteral("qfile-synced") };
    QMap<QString, QVector<double>> saves;
    QMap<QString, QVector<double>> loads;
    QMap<QString, QVector<double>> totals;
    qlonglong fileSize = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (const QString &kind : kinds) {
            QProcess child;
            child.start(app.applicationFilePath(), { QStringLiteral("--measure"), kind, folder.path() });
            if (!child.waitForFinished(300000) || child.exitCode() != 0) {
                std::fprintf(stderr, "measuring %s failed\n", qPrintable(kind));
                return 1;
            }
            const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            Timing timing;
            timing.saveMs = fields.value(0).toDouble();
            timing.loadMs = fields.value(1).toDouble();
            fileSize = fields.value(2).trimmed().toLongLong();
            saves[kind] << timing.saveMs;
            loads[kind] << timing.loadMs;
            totals[kind] << timing.totalMs();
        }
    }

    std::printf("document of %d characters of text, file of %lld bytes; medians of %d fresh processes each\n",
                2 * TextCharacters, fileSize, repetitions);
    std::printf("%-14s %10s %10s %10s\n", "", "save ms", "load ms", "total ms");
    for (const QString &kind : kinds) {
        std::printf("%-14s %10.1f %10.1f %10.1f\n", qPrintable(kind), median(saves[kind]), median(loads[kind]),
                    median(totals[kind]));
    }
    const double ratio = median(totals[QStringLiteral("document")]) / median(totals[QStringLiteral("qfile")]);
    const double syncedRatio =
        median(totals[QStringLiteral("document")]) / median(totals[QStringLiteral("qfile-synced")]);
    std::printf("ratio to QFile: %.2f (goal: at most 3)\n", ratio);
    std::printf("ratio to QFile with the sync of an atomic save: %.2f\n", syncedRatio);
    return 0;
}
