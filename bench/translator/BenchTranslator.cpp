// Times one request of 1, 10 and 100 lines from translate() to
// translationChanged() against the stand-in page on a loopback server, and
// relates it to the request's own budget: the fixed feeding waits (184 ms,
// then 37 ms per line), the 47 ms before the click and at most one 301 ms
// poll of the result box.

#include "support/TranslationPageServer.h"
#include "support/TranslatorHarness.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omx/Settings.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

const int Repetitions = 7;

QString requestText(int lines, int repetition)
{
    static const char *const words[] = { "hello", "world", "good", "morning", "cat", "dog", "and", "house" };
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString("%1 %2 %3").arg(words[i % 8], words[(i + repetition) % 8]).arg(repetition * 1000 + i);
    return text.join('\n');
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Settings of our own, so the user's store is left alone.
    QTemporaryDir home;
    QSettings store(home.filePath("bench.ini"), QSettings::IniFormat);
    omx::Settings settings(&store);
    omx::Settings::registerInstance(&settings);

    TranslationPageServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot listen on the loopback interface\n");
        return 1;
    }
    settings.setValue(GoogleTranslatorViewQt::ServiceUrlKey, server.baseUrl().toString());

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

    std::printf("%6s %10s %10s %10s %10s %12s %12s %8s %8s\n", "lines", "budget", "median", "worst", "feed",
                "feed waits", "feed ratio", "ratio", "worst");
    int failures = 0;
    for (int lines : { 1, 10, 100 }) {
        const double feedWaits = 184 + 37.0 * lines;
        const double budget = feedWaits + 47 + 301;
        QVector<qint64> totals;
        QVector<qint64> feeds;
        for (int repetition = 0; repetition < Repetitions; ++repetition) {
            const QString text = requestText(lines, repetition);
            resultAt = -1;
            const qint64 start = harness.clock.elapsed();
            engine->translate(text);
            feeds << harness.clock.elapsed() - start;
            QElapsedTimer waited;
            waited.start();
            while (resultAt < 0 && waited.elapsed() < 20000)
                QTest::qWait(1);
            if (resultAt < 0 || engine->translation().count('\n') != lines - 1) {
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
    return failures ? 1 : 0;
}
