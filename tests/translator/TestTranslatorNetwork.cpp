// Our own translation page, as the engine uses it when the settings are as
// they come: the real engine and the real page, with the service's web API
// stood in for by a loopback server.

#include "support/ProseGenerator.h"
#include "support/TranslationApiServer.h"
#include "support/TranslationPageServer.h"
#include "support/TranslatorHarness.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omx/Settings.h"
#include "omx/web/GoogleTranslator.h"

#include <QScopedPointer>
#include <QSettings>
#include <QtTest>

Q_DECLARE_METATYPE(TranslationApiServer::Mode)

namespace {

const int AnswerWaitMs = 2500;
// Long enough for any bound above to have passed.
const int OutcomeTimeoutMs = 20000;
const char OwnPage[] = "https://page.rilvane.invalid";

QString resultBox(TranslatorHarness *harness)
{
    return harness->evaluate("document.getElementById('result_box').innerHTML").toString();
}

} // namespace

class TestTranslatorNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageIsAnsweredFromTheResources();
    void roundTrip_data();
    void roundTrip();
    void sameTranslationTwice();
    void longTextComesBackWhole();
    void longTextOnASlowLink_data();
    void longTextOnASlowLink();
    void blankTextEndsAtOnce_data();
    void blankTextEndsAtOnce();
    void pageShowsBlanksAtOnce();
    void serviceFails_data();
    void serviceFails();
    void otherSitesCannotAskTheService();
    void translateAsYouTypeCanBeTurnedOn();

private:
    TranslatorHarness *settled(const QString &source = "en", const QString &target = "de");

    TranslationApiServer m_api;
    TranslationPageServer m_elsewhere;
    QScopedPointer<TranslatorHarness> m_harness;
};

void TestTranslatorNetwork::initTestCase()
{
    QVERIFY(m_api.start());
    QVERIFY(m_elsewhere.start());
    omx::Settings *settings = omx::Settings::instance();
    // The page's address as it comes; only the web API is on loopback.
    settings->settings()->remove(GoogleTranslatorViewQt::ServiceUrlKey);
    settings->setValue(omx::GoogleTranslator::ServiceUrlKey, m_api.baseUrl().toString());
    settings->setValue(GoogleTranslatorViewQt::AnswerWaitKey, AnswerWaitMs);
}

void TestTranslatorNetwork::init()
{
    m_api.setMode(TranslationApiServer::Serve);
    m_api.setDelay(0);
    m_api.setUnromanisedTargets({ "de", "en", "fr" });
    m_api.clearRequests();
    m_elsewhere.reset();
    m_harness.reset(new TranslatorHarness);
}

void TestTranslatorNetwork::cleanup()
{
    m_harness.reset();
}

TranslatorHarness *TestTranslatorNetwork::settled(const QString &source, const QString &target)
{
    if (!m_harness->settle(source, target))
        return nullptr;
    m_api.clearRequests();
    return m_harness.data();
}

void TestTranslatorNetwork::pageIsAnsweredFromTheResources()
{
    TranslatorHarness &harness = *m_harness;
    harness.engine()->setLanguages("--", "de");
    QVERIFY(harness.waitUntilSettled());

    // The page, its script, and the page again after the switch out of
    // translate-as-you-type; the pair is kept across that switch.
    const QString page = OwnPage;
    QCOMPARE(harness.replies(),
             QStringList({ "qrc:/scripts/clear.html", page + "/?hl=en&sl=--&tl=de", page + "/page.js",
                           page + "/?eotf=0", page + "/page.js" }));
    QCOMPARE(harness.evaluate("pageConfig.sl + ' ' + pageConfig.tl + ' ' + pageConfig.interactive").toString(),
             QString("-- de false"));
    for (const char *id : { "source", "gt-submit", "result_box", "res-translit", "gt-otf-switch" })
        QVERIFY2(harness.evaluate(QString("document.getElementById('%1') !== null").arg(id)).toBool(), id);
    // Our page is the service's page: it has the host object and the page
    // script; the service has not been asked anything yet.
    QCOMPARE(harness.evaluate("typeof qtHost.onTranslationChanged").toString(), QString("function"));
    QCOMPARE(harness.evaluate("typeof translatedBoxTimer").toString(), QString("number"));
    QCOMPARE(m_api.requests(), QStringList());
}

void TestTranslatorNetwork::roundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("transliteration");

    QTest::newRow("an ordinary request") << "en"
                                         << "de"
                                         << "Hello world"
                                         << "";
    QTest::newRow("automatic detection") << "--"
                                         << "de"
                                         << "Hello world"
                                         << "";
    QTest::newRow("several lines with an empty one") << "en"
                                                     << "de"
                                                     << "One line.\n\nTwo lines\nthree"
                                                     << "";
    QTest::newRow("markup and ampersands are text") << "en"
                                                    << "de"
                                                    << "Tom & Jerry <b>"
                                                    << "";
    QTest::newRow("entities stay as they were typed") << "en"
                                                      << "de"
                                                      << "&amp; &lt;br&gt; \"quoted\" 'single'"
                                                      << "";
    QTest::newRow("a target with transliteration") << "en"
                                                   << "ru"
                                                   << "Hello world\nThe cat"
                                                   << "hello world\nthe cat";
}

void TestTranslatorNetwork::roundTrip()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QString, transliteration);
    TranslatorHarness *harness = settled(source, target);
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    engine->translate(text);
    QTRY_COMPARE(harness->count("translationChanged"), transliteration.isEmpty() ? 1 : 2);
    QCOMPARE(engine->translation(), TranslationApiServer::translationOf(text));
    QCOMPARE(engine->transliteration(), transliteration);
    QCOMPARE(harness->calls().last(), QString("ready(true)"));
    QCOMPARE(harness->count("failed"), 0);

    // One request of the web API, as rilvane-classic makes it, for the text
    // without the engine's leading dots; lines are in the result box as
    // <br>.
    QCOMPARE(m_api.texts(), QStringList({ text }));
    const QUrlQuery query = m_api.queries().first();
    QCOMPARE(query.queryItemValue("sl"), source == "--" ? QString("auto") : source);
    QCOMPARE(query.queryItemValue("tl"), target);
    QVERIFY(query.allQueryItemValues("dt").contains("rm"));
    // The page's box: the dots and blank it was given, the translation as
    // text, each fed line ended by a <br>.
    QString markup = TranslationApiServer::translationOf(text).toHtmlEscaped();
    markup.replace("&quot;", "\"").replace('\n', "<br>");
    QCOMPARE(resultBox(harness), ".......... " + markup + "<br>");
}

void TestTranslatorNetwork::sameTranslationTwice()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // Two texts with one translation: the second request gets its own
    // result all the same.
    engine->translate("good morning");
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("GOOD MORNING"));
    harness->clearCalls();
    engine->translate("Good Morning");
    QCOMPARE(engine->translation(), QString());
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("GOOD MORNING"));
    QCOMPARE(harness->calls().last(), QString("ready(true)"));
    QCOMPARE(harness->count("failed"), 0);
    QCOMPARE(m_api.texts(), QStringList({ "good morning", "Good Morning" }));
}

void TestTranslatorNetwork::longTextComesBackWhole()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // Paragraphs one per line, an empty line among them.
    QString text = ProseGenerator(20).document(12000);
    text.replace('@', ' ');
    const int middle = text.indexOf('\n', text.size() / 2);
    QVERIFY(middle > 0);
    text.insert(middle, '\n');
    QVERIFY(text.size() >= 12000);

    engine->translate(text);
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("translationChanged") + harness->count("failed"), 1, OutcomeTimeoutMs);
    QCOMPARE(harness->count("failed"), 0);
    QCOMPARE(engine->translation(), TranslationApiServer::translationOf(text));

    // In pieces that the service takes, joined again in order.
    const QStringList pieces = m_api.texts();
    QVERIFY2(pieces.size() >= 3, qPrintable(QString::number(pieces.size())));
    for (const QString &piece : pieces)
        QVERIFY(piece.size() <= omx::GoogleTranslator::MaxRequestLength);
}

void TestTranslatorNetwork::longTextOnASlowLink_data()
{
    QTest::addColumn<bool>("defaultWait");
    QTest::addColumn<int>("servedPieces");
    QTest::addColumn<QString>("reason");

    // Each piece well within the answer wait, all of them together beyond it.
    QTest::newRow("a request making progress does not time out") << false << -1 << "";
    QTest::newRow("a piece that hangs ends the request")
        << false << 1 << "The translation page did not answer in time.";
    QTest::newRow("with the wait as it comes, a hanging piece ends with the service's reason")
        << true << 1 << "The translation service did not answer in time.";
}

void TestTranslatorNetwork::longTextOnASlowLink()
{
    QFETCH(bool, defaultWait);
    QFETCH(int, servedPieces);
    QFETCH(QString, reason);
    QSettings *store = omx::Settings::instance()->settings();
    if (defaultWait)
        store->remove(GoogleTranslatorViewQt::AnswerWaitKey);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();
    m_api.setDelay(AnswerWaitMs * 3 / 5);
    if (servedPieces >= 0)
        m_api.setMode(TranslationApiServer::Hang, servedPieces);

    QString text = ProseGenerator(21).document(3 * omx::GoogleTranslator::MaxRequestLength);
    text.replace('@', ' ');
    engine->translate(text);
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("translationChanged") + harness->count("failed"), 1,
                              omx::GoogleTranslator::DefaultTimeoutMs + OutcomeTimeoutMs);
    store->setValue(GoogleTranslatorViewQt::AnswerWaitKey, AnswerWaitMs);
    if (reason.isEmpty()) {
        QCOMPARE(harness->failures(), QStringList());
        QCOMPARE(engine->translation(), TranslationApiServer::translationOf(text));
        QVERIFY2(m_api.texts().size() >= 3, qPrintable(QString::number(m_api.texts().size())));
        return;
    }
    QCOMPARE(harness->failures(), QStringList({ reason }));
    QCOMPARE(harness->calls().mid(harness->calls().size() - 2), QStringList({ "ready(true)", "failed" }));
    QCOMPARE(engine->translation(), QString());
    QCOMPARE(m_api.texts().size(), servedPieces + 1);
}

void TestTranslatorNetwork::blankTextEndsAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks on two lines") << "   \n   ";
    QTest::newRow("a tab") << "\t";
    QTest::newRow("three line breaks") << "\n\n\n";
}

void TestTranslatorNetwork::blankTextEndsAtOnce()
{
    QFETCH(QString, text);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // Ended before translate() returns, with an empty result and ready
    // again; nobody is asked.
    engine->translate(text);
    const QStringList ended({ "ready(false)", "translationChanged", "ready(true)" });
    QCOMPARE(harness->calls(), ended);
    QCOMPARE(engine->translation(), QString());
    QTest::qWait(AnswerWaitMs + 700);
    QCOMPARE(harness->calls(), ended);
    QCOMPARE(harness->failures(), QStringList());
    QCOMPARE(m_api.requests(), QStringList());
    QCOMPARE(harness->evaluate("document.getElementById('source').textContent").toString(), QString());

    // The next request is served as usual.
    harness->clearCalls();
    engine->translate("Hello");
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("HELLO"));
}

void TestTranslatorNetwork::pageShowsBlanksAtOnce()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    // The page's own control, as the engine drives it, with blanks after the
    // dots: the result is there as the click returns.
    harness->evaluate("document.getElementById('result_box').innerHTML = 'an old result';"
                      "document.getElementById('res-translit').innerHTML = 'an old transliteration';"
                      "replaceTranslationText(''); addTranslationText('.......... \\t\\n\\n');"
                      "triggerClipboardEvent(); clickTranslateText();");
    QCOMPARE(resultBox(harness), QString(".......... \t<br><br>"));
    QCOMPARE(harness->evaluate("document.getElementById('res-translit').innerHTML").toString(), QString());
    QTest::qWait(700);
    QCOMPARE(m_api.requests(), QStringList());
}

void TestTranslatorNetwork::serviceFails_data()
{
    QTest::addColumn<TranslationApiServer::Mode>("mode");
    QTest::addColumn<QString>("reason");

    // The service's own reason, before the engine's wait is over.
    QTest::newRow("an internal error") << TranslationApiServer::InternalError << "HTTP 500";
    QTest::newRow("the service unavailable") << TranslationApiServer::ServerError << "HTTP 503";
    QTest::newRow("unreadable JSON") << TranslationApiServer::BrokenJson << "could not be read";
    QTest::newRow("a page instead of JSON") << TranslationApiServer::Garbage << "could not be read";
    QTest::newRow("a refused connection") << TranslationApiServer::Refuse << "refused the connection";
    // Nothing comes: the engine's wait ends the request.
    QTest::newRow("a service that hangs") << TranslationApiServer::Hang << "did not answer in time";
}

void TestTranslatorNetwork::serviceFails()
{
    QFETCH(TranslationApiServer::Mode, mode);
    QFETCH(QString, reason);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();
    m_api.setMode(mode);

    engine->translate("Hello world\nand more");
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("failed"), 1, OutcomeTimeoutMs);
    QCOMPARE(harness->calls().mid(harness->calls().size() - 2), QStringList({ "ready(true)", "failed" }));
    QVERIFY2(harness->failures().first().contains(reason), qPrintable(harness->failures().first()));
    QCOMPARE(engine->translation(), QString());
    QCOMPARE(resultBox(harness), QString());

    // One outcome: nothing follows once the wait is over.
    QTest::qWait(AnswerWaitMs + 700);
    QCOMPARE(harness->count("failed"), 1);
    QCOMPARE(harness->count("translationChanged"), 0);

    // The service is back: the next request is served.
    m_api.setMode(TranslationApiServer::Serve);
    harness->clearCalls();
    engine->translate("Hello again");
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("translationChanged"), 1, OutcomeTimeoutMs);
    QCOMPARE(engine->translation(), QString("HELLO AGAIN"));
    QCOMPARE(harness->count("failed"), 0);
}

void TestTranslatorNetwork::otherSitesCannotAskTheService()
{
    // Another page set by the user keeps the protocol and is used; it gets
    // nothing of our page's service.
    omx::Settings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_elsewhere.baseUrl().toString());
    TranslatorHarness *harness = settled();
    omx::Settings::instance()->settings()->remove(GoogleTranslatorViewQt::ServiceUrlKey);
    QVERIFY(harness);
    harness->engine()->translate("hello world");
    QTRY_COMPARE(harness->engine()->translation(), QString("hallo welt"));
    QCOMPARE(m_api.requests(), QStringList());

    harness->evaluate(QString("var request = new XMLHttpRequest(); request.open('POST', '%1/translate', true);"
                              "request.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded');"
                              "request.onreadystatechange = function () { window.askedStatus = request.readyState"
                              " === 4 ? request.status : -1; };"
                              "request.send('sl=en&tl=de&q=secret');")
                          .arg(OwnPage));
    QTRY_COMPARE(harness->evaluate("typeof window.askedStatus").toString(), QString("number"));
    QTest::qWait(300);
    QCOMPARE(m_api.requests(), QStringList());
}

void TestTranslatorNetwork::translateAsYouTypeCanBeTurnedOn()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // The switch address turns the mode on and keeps the pair.
    engine->setInteractive(true);
    QTRY_COMPARE(harness->count("ready(true)"), 1);
    QVERIFY(harness->replies().contains(QString(OwnPage) + "/?eotf=1"));
    QCOMPARE(harness->evaluate("pageConfig.sl + ' ' + pageConfig.tl + ' ' + pageConfig.interactive").toString(),
             QString("en de true"));

    // The page follows its source box by itself, and that counts.
    harness->evaluate("addTranslationText('good morning');");
    QTRY_COMPARE(engine->translation(), QString("GOOD MORNING"));
    QCOMPARE(m_api.texts(), QStringList({ "good morning" }));
}

QTEST_MAIN(TestTranslatorNetwork)
#include "TestTranslatorNetwork.moc"
