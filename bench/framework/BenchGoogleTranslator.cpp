// Times one request of the network translator, from translate() to
// notifyTranslationProcessFinished(), against the loopback stand-in of the
// service, and relates it to a bare QNetworkAccessManager GET of the same
// address with the same reply. Subject and reference run in fresh processes,
// interleaved; each process times a series of requests after one warm-up.

#include "support/TranslationApiServer.h"

#include "omx/Settings.h"
#include "omx/web/GoogleTranslator.h"
#include "support/Median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace {

// With 15 rounds of two processes, and 31 timed requests plus one warm-up in each, a full run
// makes 30 processes and 960 requests.
const int Rounds = 15;
const int RequestsPerProcess = 31;

class RomanisingTranslator : public omx::GoogleTranslator
{
public:
    bool wantsTransliteration() const override { return true; }
};

// The number at the end gives each repetition its own text, so no two requests of one process
// share an address.
QString requestText(int repetition)
{
    // A paragraph of an ordinary letter, about 600 characters.
    return QStringLiteral("Dear Ms Berger, thank you for your letter of 12 March and for the documents you "
                          "enclosed. We have looked at your request carefully and are glad to tell you that "
                          "the repair of the heating in your flat will be carried out next week. The "
                          "technician will call you on the day before to agree on a time that suits you. "
                          "Should you not be at home, please leave the key with your neighbour or let us know "
                          "by telephone. We apologise for the inconvenience caused by the delay and hope that "
                          "everything will soon be back in order. With kind regards, your property management, "
                          "reference %1.")
        .arg(repetition);
}

// One process: the subject or the reference, RequestsPerProcess timed
// requests; prints the median in microseconds.
int runChild(const QString &kind, const QString &serviceUrl)
{
    // Locals are destroyed in reverse order, so the store writes its file and closes before the
    // directory that holds it is removed.
    QTemporaryDir home;
    QSettings store(home.filePath("bench.ini"), QSettings::IniFormat);
    omx::Settings settings(&store);
    // Both kinds depend on this registration: the reference also takes its address from
    // serviceUrl(). The instance is a local object, so the translator is declared after it and
    // goes first.
    omx::Settings::registerInstance(&settings);
    settings.setValue(omx::GoogleTranslator::ServiceUrlKey, serviceUrl);

    RomanisingTranslator translator;
    QNetworkAccessManager network;
    QVector<double> times;
    // The bound is inclusive: i runs from 0 to 31, which is 32 passes, and pass 0 is the warm-up.
    for (int i = 0; i <= RequestsPerProcess; ++i) {
        const QString text = requestText(i);
        // The loop is also the context of the connections below. The translator outlives the pass,
        // and destroying the loop drops its connections, which would otherwise call lambdas
        // holding references to a dead loop and flag.
        QEventLoop loop;
        QElapsedTimer clock;
        bool ok = false;
        if (kind == "subject") {
            QObject::connect(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished, &loop, [&] {
                ok = !translator.translation().isEmpty();
                loop.quit();
            });
            // An error only ends the wait; ok stays false and the check after the loop fails the
            // process.
            QObject::connect(&translator, &omx::GoogleTranslator::notifyErrorOccured, &loop, &QEventLoop::quit);
            clock.start();
            translator.translate(text, "en", "de");
        } else {
            // The same address as the translator's request, made as any
            // client makes it.
            clock.start();
            // Building the query falls inside the timed span, since translate() is likewise timed
            // from its call.
            QUrlQuery query;
            query.addQueryItem("client", "gtx");
            query.addQueryItem("ie", "UTF-8");
            query.addQueryItem("oe", "UTF-8");
            query.addQueryItem("sl", "en");
            query.addQueryItem("tl", "de");
            query.addQueryItem("hl", "en");
            query.addQueryItem("dt", "t");
            query.addQueryItem("dt", "rm");
            // QUrlQuery expects values that are already encoded. A space becomes %20 and a comma
            // %2C, so the result is pure ASCII and fromLatin1 loses nothing.
            query.addQueryItem("q", QString::fromLatin1(QUrl::toPercentEncoding(text)));
            QUrl url = omx::GoogleTranslator::serviceUrl();
            url.setQuery(query);
            QNetworkReply *reply = network.get(QNetworkRequest(url));
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
                ok = reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
                // The reply is still emitting its signal here, so it must not be deleted directly.
                reply->deleteLater();
                loop.quit();
            });
        }
        loop.exec();
        // Nanoseconds to microseconds: 1250500 ns gives 1250.5.
        const double elapsed = clock.nsecsElapsed() / 1000.0;
        if (!ok) {
            std::fprintf(stderr, "%s: request %d failed\n", qPrintable(kind), i);
            return 1;
        }
        if (i > 0)
            times << elapsed;
    }
    // This number must stay the only output on stdout, because the parent parses all of it as one
    // value; messages go to stderr.
    std::printf("%.1f\n", median(times));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program name counts as the first argument, so a child call has four.
    if (arguments.size() == 4 && arguments.at(1) == "--child")
        return runChild(arguments.at(2), arguments.at(3));

    TranslationApiServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot listen on the loopback interface\n");
        return 1;
    }

    QVector<double> subject;
    QVector<double> reference;
    // Eight even rounds start with the subject and seven odd ones with the reference, so a slow
    // drift in machine load touches both.
    for (int round = 0; round < Rounds; ++round) {
        // Alternate which one goes first.
        const QStringList order =
            round % 2 ? QStringList { "reference", "subject" } : QStringList { "subject", "reference" };
        for (const QString &kind : order) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Waiting in an event loop, unlike a blocking waitForFinished(), keeps events flowing
            // to the server object in this process while the child runs.
            QEventLoop loop;
            QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                             &QEventLoop::quit);
            child.start(app.applicationFilePath(), { "--child", kind, server.baseUrl().toString() });
            loop.exec();
            bool ok = false;
            // Empty or non-numeric output leaves ok false.
            const double value = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (child.exitCode() != 0 || !ok) {
                std::fprintf(stderr, "%s process failed\n", qPrintable(kind));
                return 1;
            }
            (kind == "subject" ? subject : reference) << value;
        }
    }

    const double subjectMedian = median(subject);
    const double referenceMedian = median(reference);
    std::printf("one request of %d characters, median over %d processes of the median of %d requests each\n",
                requestText(0).size(), Rounds, RequestsPerProcess);
    std::printf("%-32s %10.1f us\n", "omx::GoogleTranslator", subjectMedian);
    std::printf("%-32s %10.1f us\n", "bare QNetworkAccessManager GET", referenceMedian);
    // Medians of 1200 and 1000 us give 1.200. The goal is only printed: a higher ratio does not
    // change the exit code.
    std::printf("%-32s %10.3f (goal: at most 1.2)\n", "ratio", subjectMedian / referenceMedian);
    return 0;
}
