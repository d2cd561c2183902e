// Start-up time of the programs' first window against a bare Qt Widgets
// window of 800 x 600 and against an editor window of this design, measured
// in the same run:
//   bench_startup [runs] [--first-run]
// Every start is a fresh process; the cases take turns, each in a home of
// its own kept across its runs (the settings of a returning user), or with
// --first-run in a new home every time. Prints the median time of each case
// and its ratios to its references.

#include "FirstPaintProbe.h"
#include "support/Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Case {
    const char *name;
    const char *program;
    // For a program, the references its time is taken against, each with
    // the ratio the program should stay under; none for a reference.
    struct Against {
        int reference;
        double goal;
    } against[2];
};

// A program's case is a start of its own body that ends at the first window
// (see FirstPaintProbe). rilvane's windows hold the hidden web view, so its
// references hold one as well. The bare windows pay for no font, text or
// menu; the editor windows are what any editor window of this design pays
// for (see ReferenceEditorWindow).
const Case cases[] = {
    { "bare Qt Widgets window 800 x 600", "bench_startup_reference", {} },
    { "editor window 800 x 600", "bench_startup_editor_reference", {} },
    { "rilvane-classic first window", "bench_startup_classic", { { 0, 1.5 }, { 1, 1.2 } } },
    { "800 x 600 window with 1 x 1 QWebView", "bench_startup_webview_reference", {} },
    { "editor window with 1 x 1 QWebView", "bench_startup_webview_editor_reference", {} },
    { "rilvane first window", "bench_startup_rilvane", { { 3, 1.2 }, { 4, 1.2 } } },
};

constexpr int DefaultRuns = 9;
constexpr int StartTimeoutMs = 60000;

// A desktop's runtime folder (/run/user/<uid>) is a file system in memory,
// where writing a lock file costs no wait for the disk; /dev/shm stands in
// for it where there is one.
QString runtimeParent()
{
    const QFileInfo shared(QStringLiteral("/dev/shm"));
    return shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
}

QProcessEnvironment homeEnvironment(const QString &home, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : { "config", "data", "cache" })
        QDir(home).mkpath(QLatin1String(folder));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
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
    QTemporaryDir runtimes(runtimeParent() + QStringLiteral("/bench_startup-XXXXXX"));
    constexpr int caseCount = int(sizeof(cases) / sizeof(cases[0]));

    QVector<QProcessEnvironment> environments;
    for (int c = 0; c < caseCount; ++c) {
        environments << homeEnvironment(homes.filePath(QString::number(c)), runtimes.filePath(QString::number(c)));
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
            const QString name = QStringLiteral("%1-%2").arg(c).arg(run);
            const QProcessEnvironment environment =
                firstRuns ? homeEnvironment(homes.filePath(name), runtimes.filePath(name)) : environments.at(c);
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
        std::printf("  %-38s %8.1f ms\n", cases[c].name, ms);
        for (const Case::Against &against : cases[c].against) {
            if (against.goal == 0)
                continue;
            const double ratio = ms / median(times.at(against.reference));
            const bool met = ratio <= against.goal;
            failed += !met;
            std::printf("      against the %-36s ratio %.2f (goal at most %.1f%s)\n", cases[against.reference].name,
                        ratio, against.goal, met ? "" : ", MISSED");
        }
    }
    return failed ? 2 : 0;
}
