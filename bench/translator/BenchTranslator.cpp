// Times one request of 1, 10 and 100 lines from translate() to
// translationChanged(), in two settings:
//
// - Our own page, with the service's web API on loopback, each request the
//   first of a fresh process, against its reference: the request's own
//   budget (the fixed feeding waits, 184 ms, then 37 ms per line; the 47 ms
//   before the click; at most one 301 ms poll of the result box) plus the
//   same API request made directly with omx::GoogleTranslator in a fresh
//   process of its own, the two interleaved. Goal: at most 1.1 times.
// - The stand-in page on a loopback server, in this process, against the
//   budget alone.

#include "support/Median.h"
#include "support/ProgramHome.h"
#include "support/ProseGenerator.h"
#include "support/TranslationApiServer.h"
#include "support/TranslationPageServer.h"
#include "support/TranslatorHarness.h"
#include "translator/GoogleTranslatorViewQt.h"
#include "translator/RVServiceTranslator.h"

#include "omx/Settings.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

const int Repetitions = 7;
const int OutcomeTimeoutMs = 20000;
const double Goal = 1.1;
const int LineCounts[] = { 1, 10, 100 };

double budgetFor(int lines)
{
    return 184 + 37.0 * lines + 47 + 301;
}

QString requestText(int lines, int repetition)
{
    static const char *const words[] = { "hello", "world", "good", "morning", "cat", "dog", "and", "house" };
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString("%1 %2 %3").arg(words[i % 8], words[(i + repetition) % 8]).arg(repetition * 1000 + i);
    return text.join('\n');
}

// Prose as a person translates it: lines of a dozen words.
QString proseText(int lines, int repetition)
{
    ProseGenerator prose(quint32(1000 * lines + repetition));
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << prose.paragraphOfWords(12).replace('@', ' ');
    return text.join('\n');
}

// Settings of our own, so the user's store is left alone.
struct BenchSettings {
    QTemporaryDir home;
    QSettings store { home.filePath("bench.ini"), QSettings::IniFormat };
    omx::Settings settings { &store };
    BenchSettings() { omx::Settings::registerInstance(&settings); }
};

// A child: the first request of this process through our own page.
int runPage(const QString &apiUrl, int lines, int repetition)
{
    BenchSettings bench;
    bench.settings.setValue(omx::GoogleTranslator::ServiceUrlKey, apiUrl);
    TranslatorHarness harness;
    GoogleTranslatorViewQt *engine = harness.engine();
    engine->setLanguages("en", "de");
    if (!harness.waitUntilSettled()) {
        std::fprintf(stderr, "our page did not load\n");
        return 1;
    }
    qint64 resultAt = -1;
    harness.translationHook = [&] {
        if (resultAt < 0)
            resultAt = harness.clock.elapsed();
    };
    const QString text = proseText(lines, repetition);
    const qint64 start = harness.clock.elapsed();
    engine->translate(text);
    const bool answered = QTest::qWaitFor([&] { return resultAt >= 0; }, OutcomeTimeoutMs);
    if (!answered || engine->translation() != TranslationApiServer::translationOf(text)) {
        std::fprintf(stderr, "%d lines through our page: no or a wrong result\n", lines);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(resultAt - start));
    return 0;
}

// A child: the same API request made directly, the first of this process.
int runDirect(const QString &apiUrl, int lines, int repetition)
{
    BenchSettings bench;
    bench.settings.setValue(omx::GoogleTranslator::ServiceUrlKey, apiUrl);
    RVServiceTranslator translator;
    bool done = false;
    QObject::connect(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished, [&] { done = true; });
    const QString text = proseText(lines, repetition);
    QElapsedTimer clock;
    clock.start();
    translator.translate(text, "en", "de");
    const bool answered = QTest::qWaitFor([&] { return done; }, OutcomeTimeoutMs);
    const qint64 elapsed = clock.elapsed();
    if (!answered || translator.translation() != TranslationApiServer::translationOf(text)) {
        std::fprintf(stderr, "%d lines directly: no or a wrong result\n", lines);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(elapsed));
    return 0;
}

// Runs this program as a child in a home of its own; its time in ms, or -1.
double childRun(const QString &mode, const QString &apiUrl, int lines, int repetition)
{
    QTemporaryDir folder;
    const ProgramHome home(folder.path());
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    home.start(process, QCoreApplication::applicationFilePath(),
               { mode, apiUrl, QString::number(lines), QString::number(repetition) });
    // The loopback API in this process answers while the child runs.
    if (ProgramHome::waitForExit(process, 60000) != 0)
        return -1;
    bool ok = false;
    const double ms = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

int compareOwnPage()
{
    TranslationApiServer api;
    api.setUnromanisedTargets({ "de" });
    if (!api.start()) {
        std::fprintf(stderr, "cannot listen on the loopback interface\n");
        return 1;
    }
    const QString apiUrl = api.baseUrl().toString();

    std::printf("Our page, API on loopback, fresh processes (medians of %d):\n", Repetitions);
    std::printf("%6s %10s %10s %12s %10s %8s %8s\n", "lines", "budget", "direct", "budget+dir", "page", "ratio",
                "worst");
    int failures = 0;
    for (int lines : LineCounts) {
        QVector<double> pages;
        QVector<double> directs;
        QVector<double> ratios;
        for (int repetition = 0; repetition < Repetitions; ++repetition) {
            // Subject and reference take turns at going first.
            double page = -1;
            double direct = -1;
            if (repetition % 2 == 0) {
                page = childRun("--page", apiUrl, lines, repetition);
                direct = childRun("--direct", apiUrl, lines, repetition);
            } else {
                direct = childRun("--direct", apiUrl, lines, repetition);
                page = childRun("--page", apiUrl, lines, repetition);
            }
            if (page < 0 || direct < 0) {
                ++failures;
                continue;
            }
            pages << page;
            directs << direct;
            ratios << page / (budgetFor(lines) + direct);
        }
        if (pages.isEmpty())
            continue;
        const double direct = median(directs);
        const double page = median(pages);
        const double reference = budgetFor(lines) + direct;
        const double ratio = page / reference;
        std::printf("%6d %8.0fms %8.1fms %10.1fms %8.0fms %8.3f %8.3f %s\n", lines, budgetFor(lines), direct, reference,
                    page, ratio, *std::max_element(ratios.begin(), ratios.end()),
                    ratio <= Goal ? "within the goal" : "OVER THE GOAL");
    }
    std::printf("goal: at most %.1f times the budget plus the direct request\n\n", Goal);
    return failures;
}

int benchStandIn()
{
    BenchSettings bench;
    TranslationPageServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot listen on the loopback interface\n");
        return 1;
    }
    bench.settings.setValue(GoogleTranslatorViewQt::ServiceUrlKey, server.baseUrl().toString());

    TranslatorHarness harness;
    GoogleTranslatorViewQt *engine = harness.engine();
    engine->setLanguages("en", "de");
    if (!harness.waitUntilSettled()) {
        std::fprintf(stderr, "the stand-in page did not load\n");
        return 1;
    }

    qint64 resultAt = -1;
    harness.translationHook = [&] {
        if (resultAt < 0)
            resultAt = harness.clock.elapsed();
    };

    std::printf("The stand-in page on loopback, in one process:\n");
    std::printf("%6s %10s %10s %10s %10s %12s %12s %8s %8s\n", "lines", "budget", "median", "worst", "feed",
                "feed waits", "feed ratio", "ratio", "worst");
    int failures = 0;
    for (int lines : LineCounts) {
        const double feedWaits = 184 + 37.0 * lines;
        const double budget = budgetFor(lines);
        QVector<qint64> totals;
        QVector<qint64> feeds;
        for (int repetition = 0; repetition < Repetitions; ++repetition) {
            const QString text = requestText(lines, repetition);
            resultAt = -1;
            const qint64 start = harness.clock.elapsed();
            engine->translate(text);
            feeds << harness.clock.elapsed() - start;
            const bool answered = QTest::qWaitFor([&] { return resultAt >= 0; }, OutcomeTimeoutMs);
            if (!answered || engine->translation().count('\n') != lines - 1) {
                ++failures;
                std::fprintf(stderr, "%d lines: no or a wrong result\n", lines);
                continue;
            }
            totals << resultAt - start;
            // A different pause each time, so the request meets the page's
            // 301 ms poll at a different phase.
            QTest::qWait(150 + (repetition * 67) % 301);
        }
        if (totals.isEmpty())
            continue;
        std::sort(totals.begin(), totals.end());
        std::sort(feeds.begin(), feeds.end());
        const qint64 median = totals.at(totals.size() / 2);
        const qint64 worst = totals.last();
        const qint64 feed = feeds.at(feeds.size() / 2);
        std::printf("%6d %8.0fms %8lldms %8lldms %8lldms %10.0fms %12.3f %8.3f %8.3f\n", lines, budget,
                    static_cast<long long>(median), static_cast<long long>(worst), static_cast<long long>(feed),
                    feedWaits, feed / feedWaits, median / budget, worst / budget);
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && (arguments.at(1) == "--page" || arguments.at(1) == "--direct")) {
        const int lines = arguments.at(3).toInt();
        const int repetition = arguments.at(4).toInt();
        return arguments.at(1) == "--page" ? runPage(arguments.at(2), lines, repetition)
                                           : runDirect(arguments.at(2), lines, repetition);
    }

    int failures = compareOwnPage();
    failures += benchStandIn();
    return failures ? 1 : 0;
}
