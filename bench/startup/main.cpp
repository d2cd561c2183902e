// Start-up time of the programs' first window against a bare Qt Widgets
// window of 800 x 600, measured in the same run:
//   bench_startup [runs] [--first-run]
// Every start is a fresh process; the cases take turns, each in a home of
// its own kept across its runs (the settings of a returning user), or with
// --first-run in a new home every time. Prints the median time of each case
// and its ratio to its reference.

#include "FirstPaintProbe.h"
#include "support/Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Case {
    const char *name;
    const char *program;
    // The ratio the case should stay under; 0 for a reference.
    double goal;
    // The case the ratio is taken against.
    int reference;
};

// A program's case is a start of its own body that ends at the first window
// (see FirstPaintProbe). rilvane's windows hold the hidden web view, so its
// reference holds one as well.
const Case cases[] = {
    { "bare Qt Widgets window 800 x 600", "bench_startup_reference", 0, 0 },
    { "rilvane-classic first window", "bench_startup_classic", 1.5, 0 },
    { "800 x 600 window with 1 x 1 QWebView", "bench_startup_webview_reference", 0, 2 },
    { "rilvane first window", "bench_startup_rilvane", 1.2, 2 },
};

constexpr int DefaultRuns = 9;
constexpr int StartTimeoutMs = 60000;

QProcessEnvironment homeEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"config", "data", "cache", "runtime"})
        QDir(home).mkpath(QLatin1String(folder));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// One start; its time to the first window in milliseconds, or -1.
double startOnce(const QString &program, QProcessEnvironment environment)
{
    QProcess process;
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    environment.insert(QStringLiteral("RV_BENCH_START_NS"), QString::number(FirstPaintProbe::monotonicNanoseconds()));
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(StartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    bool ok = false;
    const qint64 nanoseconds = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? nanoseconds / 1e6 : -1;
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool firstRuns = arguments.contains(QStringLiteral("--first-run"));
    const int runs = std::max(7, argc > 1 ? QByteArray(argv[1]).toInt() : DefaultRuns);
    const QString folder = QCoreApplication::applicationDirPath();
    QTemporaryDir homes;
    constexpr int caseCount = int(sizeof(cases) / sizeof(cases[0]));

    QVector<QProcessEnvironment> environments;
    for (int c = 0; c < caseCount; ++c) {
        environments << homeEnvironment(homes.filePath(QString::number(c)));
        // The first start of a home is a first run; it is not measured
        // unless first runs are what is measured.
        if (!firstRuns)
            startOnce(folder + QLatin1Char('/') + QLatin1String(cases[c].program), environments.at(c));
    }

    QVector<QVector<double>> times(caseCount);
    for (int run = 0; run < runs; ++run) {
        // Take turns, and change who goes first, so that neither side
        // always finds the caches warmed by the other.
        for (int i = 0; i < caseCount; ++i) {
            const int c = run % 2 ? caseCount - 1 - i : i;
            const QProcessEnvironment environment =
                firstRuns ? homeEnvironment(homes.filePath(QStringLiteral("%1-%2").arg(c).arg(run)))
                          : environments.at(c);
            const double ms = startOnce(folder + QLatin1Char('/') + QLatin1String(cases[c].program), environment);
            if (ms < 0) {
                std::fprintf(stderr, "%s did not show its first window\n", cases[c].name);
                return 1;
            }
            times[c] << ms;
        }
    }

    std::printf("first window, median of %d fresh starts each%s\n", runs, firstRuns ? ", first runs" : "");
    int failed = 0;
    for (int c = 0; c < caseCount; ++c) {
        const double ms = median(times.at(c));
        const double reference = median(times.at(cases[c].reference));
        if (cases[c].goal == 0) {
            std::printf("  %-36s %8.1f ms\n", cases[c].name, ms);
            continue;
        }
        const double ratio = ms / reference;
        const bool met = ratio <= cases[c].goal;
        failed += !met;
        std::printf("  %-36s %8.1f ms  ratio %.2f (goal at most %.1f%s)\n", cases[c].name, ms, ratio,
                    cases[c].goal, met ? "" : ", MISSED");
    }
    return failed ? 2 : 0;
}
