// The engine in a real QtWebKit page: our stand-in translation page served
// from a loopback server, with a harness in the editor's place.

#include "support/TranslationPageServer.h"
#include "support/TranslatorHarness.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omx/Settings.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QScopedPointer>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

// Runs a translation widget against two local web servers and checks what comes out on three
// sides: the ordered reports that the harness records, the state of the page as read by scripts,
// and the requests that the servers received. Servers and settings are made once, while the
// harness with its engine is new for each test and data row. Most tests go through settled(),
// which loads a language pair and drops the traces of that load, so that later comparisons can be
// exact. translate() returns only after the text has been fed, running the event loop meanwhile;
// tests use that wait to cancel, supersede, navigate or destroy, and then poll for the outcome.
Q_DECLARE_METATYPE(TranslationPageServer::Mode)

namespace {

// Stored as the engine's answer wait and also the base of the page delays: a quarter of it, 625
// ms, must arrive in time, and twice as much, 5000 ms, must come too late. Changing it moves both
// sides together.
const int AnswerWaitMs = 2500;
const int LoadLimitMs = 2000;
// Long enough for any bound above to have passed.
const int OutcomeTimeoutMs = 15000;

// The page's source box after feeding: ten dots, a blank, every line with a
// line feed.
QString fedText(const QStringList &lines)
{
    // An empty list leaves just the dots and the blank. The single line "good morning" gives
    // ".......... good morning" and a line feed, since the last line is ended like the others.
    QString text = ".......... ";
    for (const QString &line : lines)
        text += line + "\n";
    return text;
}

// Marks every call of the page script's deleteAllCookies in the frame's
// name, which outlives the page.
void watchCookieDeletions(TranslatorHarness *harness)
{
    // The wrapper still calls the real function, so cookies are deleted as usual. Each call
    // appends one "deleted", so a comparison with exactly "deleted" also rules out a second call.
    // It has to be installed after the page has settled, because a later load replaces the
    // script's globals.
    harness->evaluate("window.name = ''; var realDeleteAllCookies = deleteAllCookies;"
                      "deleteAllCookies = function () { window.name += 'deleted'; realDeleteAllCookies(); };");
}

} // namespace

// QtTest runs the private slots in the order of their declaration, and a slot whose name ends in
// _data supplies the rows for the test of the same name. The servers and the harness are the state
// the tests share, and init() puts them back before each row.
class TestGoogleTranslatorViewQt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstLoadSwitchesInteractiveOff();
    void roundTrip_data();
    void roundTrip();
    void threeLineRequestReports();
    void sameResultTwice_data();
    void sameResultTwice();
    void newRequestSupersedesRunningOne_data();
    void newRequestSupersedesRunningOne();
    void requestBeforeThePageIsUsableWaits_data();
    void requestBeforeThePageIsUsableWaits();
    void slowAnswer_data();
    void slowAnswer();
    void pageRendersNothing();
    void resultOutsideARequestIsDropped_data();
    void resultOutsideARequestIsDropped();
    void cancelDuringFeeding_data();
    void cancelDuringFeeding();
    void emptyText();
    void sameCodeDoesNothing_data();
    void sameCodeDoesNothing();
    void newCodeLoadsPageDirectly();
    void newCodeDeletesPageCookies();
    void setLanguagesWithSamePairReloads();
    void queryValuesAreEncoded_data();
    void queryValuesAreEncoded();
    void unreachablePageIsRetried_data();
    void unreachablePageIsRetried();
    void hangingLoadIsRetried();
    void frameInsideThePageIsNoReload();
    void pageOfAnotherSiteGetsNothing();
    void pageLeftDuringRequest();
    void pageOpensNoDialog();
    void pageHasNoAccessBeyondItsBox_data();
    void pageHasNoAccessBeyondItsBox();
    void destroyedDuringRequest_data();
    void destroyedDuringRequest();
    void interactiveModeCanBeTurnedOn();
    void hostOffersOnlyResultCallbacks();
    void pageWithoutTransliterationBox();

private:
    // Gives the harness with the pair loaded, or null if the page did not settle. Callers check
    // the result with QVERIFY before using it, as a QVERIFY in here would leave only this helper
    // and not the test.
    TranslatorHarness *settled(const QString &source = "en", const QString &target = "de");

    // The page's own server, and another site.
    TranslationPageServer m_server;
    TranslationPageServer m_elsewhere;
    // Owns the harness, and the engine goes with it. destroyedDuringRequest() empties this pointer
    // from the event loop, so raw pointers taken from it are valid only while it is set.
    QScopedPointer<TranslatorHarness> m_harness;
};

void TestGoogleTranslatorViewQt::initTestCase()
{
    // A default-constructed QSettings picks its store by these two names, so they are set before
    // the settings are first touched.
    QCoreApplication::setOrganizationName("Rilvane");
    QCoreApplication::setApplicationName("TestGoogleTranslatorViewQt");
    // If one of these checks fails, QtTest runs none of the tests. The first server is started
    // before its address is written into the settings below.
    QVERIFY(m_server.start());
    QVERIFY(m_elsewhere.start());
    // All values are written before init() makes the first engine, so it does not matter whether
    // an engine reads them when it is made or later.
    omx::Settings *settings = omx::Settings::instance();
    settings->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());
    // Short bounds, so that failures come quickly; the stand-in page answers
    // well within them.
    settings->setValue(GoogleTranslatorViewQt::AnswerWaitKey, AnswerWaitMs);
    // Bounds a load that never finishes. hangingLoadIsRetried() depends on it, because there the
    // server takes the request and nothing else would bring the second one.
    settings->setValue(GoogleTranslatorViewQt::LoadLimitKey, LoadLimitMs);
    // unreachablePageIsRetried() waits at most 10 seconds for three rounds of blank page and
    // translation page, so the pauses between rounds have to stay small against that.
    settings->setValue(GoogleTranslatorViewQt::RetryPauseKey, 100);
    settings->setValue(GoogleTranslatorViewQt::RetryPauseLimitKey, 400);
}

void TestGoogleTranslatorViewQt::init()
{
    // Tests change the server's mode and page options without putting them back, so the next test
    // relies on this reset. It runs before each data row too, not just before each test function.
    m_server.reset();
    m_elsewhere.reset();
    m_harness.reset(new TranslatorHarness);
}

void TestGoogleTranslatorViewQt::cleanup()
{
    // Runs after a failed test as well, so a page that is still loading or waiting does not reach
    // into the next test. Resetting an already empty pointer does nothing.
    m_harness.reset();
}

TranslatorHarness *TestGoogleTranslatorViewQt::settled(const QString &source, const QString &target)
{
    // Settling forgets the harness's reports and replies but knows nothing of the server, whose
    // list is cleared separately below. After that, an empty request list means that the test
    // itself caused no traffic.
    if (!m_harness->settle(source, target))
        return nullptr;
    m_server.clearRequests();
    return m_harness.data();
}

void TestGoogleTranslatorViewQt::firstLoadSwitchesInteractiveOff()
{
    TranslatorHarness &harness = *m_harness;
    harness.engine()->setLanguages("en", "de");

    // The first address loads the pair, and the second is the switch out of translate-as-you-type,
    // which loads the page once more. QTRY_COMPARE polls until both have arrived, whereas QCOMPARE
    // would look only once.
    QTRY_COMPARE(m_server.pageRequests(), QStringList({ "/?hl=en&sl=en&tl=de", "/?eotf=0" }));
    QTRY_COMPARE(harness.count("ready(true)"), 1);

    // The blank page first, then the page; ready only once the switch has
    // reloaded it, since a request before would be lost in that reload.
    const QStringList calls = harness.calls();
    // The two ready(false) belong to the blank page and the translation page. The reload made by
    // the switch adds no report of its own.
    QCOMPARE(calls, QStringList({ "ready(false)", "ready(false)", "ready(true)" }));
    QCOMPARE(harness.replies().first(), QString("qrc:/scripts/clear.html"));
    QCOMPARE(harness.evaluate("standIn.interactive").toBool(), false);

    // No further switch follows.
    QTest::qWait(500);
    // If the engine asked for the switch again after the page it had just switched, the page would
    // reload without end. A third request within the half second would show that.
    QCOMPARE(m_server.pageRequests().size(), 2);
    QCOMPARE(harness.count("ready(true)"), 1);

    // The page is scripted: jQuery took the style sheets off, the polling runs.
    QCOMPARE(harness.evaluate("standIn.interactive").toBool(), false);
    QCOMPARE(harness.evaluate("document.getElementsByTagName('link').length").toInt(), 0);
    // setInterval and setTimeout return a number in a page, so this type shows that the timer was
    // really started and the variable not merely declared.
    QCOMPARE(harness.evaluate("typeof translatedBoxTimer").toString(), QString("number"));
}

void TestGoogleTranslatorViewQt::roundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    // The lines as they should stand in the source box, which can differ from the text given to
    // translate(). The expected translation follows from these lines and not from the raw text.
    QTest::addColumn<QStringList>("fedLines");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("transliteration");

    QTest::newRow("two lines") << "en"
                               << "de"
                               << "Hello world\nGood morning" << QStringList({ "Hello world", "Good morning" })
                               << "Hallo welt\nGuten morgen"
                               << "";
    QTest::newRow("other pair") << "de"
                                << "en"
                                << "Hallo Welt" << QStringList({ "Hallo Welt" }) << "Hello World"
                                << "";
    QTest::newRow("transliteration") << "en"
                                     << "ru"
                                     << "Hello world\nThe cat" << QStringList({ "Hello world", "The cat" })
                                     << QString::fromUtf8("Привет мир\nThe кошка") << "Privet mir\nThe koshka";
    // Carriage return and line feed each count as a line break. The text therefore has an empty
    // line between "hello" and "world", and the translation keeps it.
    QTest::newRow("carriage return and line feed")
        << "en"
        << "de"
        << "hello\r\nworld" << QStringList({ "hello", "", "world" }) << "hallo\n\nwelt"
        << "";
    // The empty line after the break is fed, but the line breaks at the end of the result are
    // gone: "hello" and a break come back as plain "hallo".
    QTest::newRow("trailing line break") << "en"
                                         << "de"
                                         << "hello\n"
                                         << QStringList({ "hello", "" }) << "hallo"
                                         << "";
    // Both characters have a meaning inside a script string. They must reach the box neither
    // doubled nor dropped, whatever escaping is used on the way.
    QTest::newRow("quote and backslash arrive unchanged")
        << "en"
        << "de"
        << "Say \"hello\" \\ world" << QStringList({ "Say \"hello\" \\ world" }) << "Say \"hallo\" \\ welt"
        << "";
    // Tab, backspace and form feed do not split lines: the whole text is one fed line, and the
    // three characters come back in the result.
    QTest::newRow("control characters") << "en"
                                        << "de"
                                        << "hello\tworld\bcat\fdog" << QStringList({ "hello\tworld\bcat\fdog" })
                                        << "hallo\twelt\bkatze\fhund"
                                        << "";
    // The sign is replaced by " (at) " with blanks around it before the text is fed, and the
    // result is not turned back.
    QTest::newRow("at sign") << "en"
                             << "de"
                             << "mail@house" << QStringList({ "mail (at) house" }) << "mail (at) haus"
                             << "";
    // JavaScript has traditionally treated U+2028 and U+2029 as line ends inside string literals,
    // so a text put raw into a script would break it. The engine does not split lines at them
    // either.
    QTest::newRow("line separator keeps the line")
        << "en"
        << "de" << QString("hello") + QChar(0x2028) + "world" + QChar(0x2029) + "cat"
        << QStringList({ QString("hello") + QChar(0x2028) + "world" + QChar(0x2029) + "cat" })
        << QString("hallo") + QChar(0x2028) + "welt" + QChar(0x2029) + "katze"
        << "";
    // Tags and the ampersand must show up as characters in the source box and come back as
    // characters. If they were taken for markup, the b element would vanish from the text and the
    // comparison would fail.
    QTest::newRow("markup is text") << "en"
                                    << "de"
                                    << "<b>cat</b> & dog" << QStringList({ "<b>cat</b> & dog" })
                                    << "<b>katze</b> & hund"
                                    << "";
}

void TestGoogleTranslatorViewQt::roundTrip()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QStringList, fedLines);
    QFETCH(QString, translation);
    QFETCH(QString, transliteration);

    TranslatorHarness *harness = settled(source, target);
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    engine->translate(text);
    // The old result is cleared when a request starts, so an empty string here means that the
    // answer is still to come. The box can be compared without waiting because feeding is complete
    // once translate() returns.
    QCOMPARE(engine->translation(), QString());
    QCOMPARE(engine->transliteration(), QString());
    QCOMPARE(harness->evaluate("standIn.seen").toString(), fedText(fedLines));

    // With a transliteration the handler hears translationChanged twice. Waiting for the second
    // keeps the comparisons below from running before the transliteration is there.
    QTRY_COMPARE(harness->count("translationChanged"), transliteration.isEmpty() ? 1 : 2);
    QCOMPARE(engine->translation(), translation);
    QCOMPARE(engine->transliteration(), transliteration);
    QCOMPARE(harness->calls().last(), QString("ready(true)"));
}

void TestGoogleTranslatorViewQt::threeLineRequestReports()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);

    harness->engine()->translate("hello\nworld\ncat");
    // The maximum is the number of lines plus two: 3 + 2 = 5. Values 1 and 2 come before the first
    // line, and line n then reports n + 2, so "hello" is value 3 and "cat" is value 5. Other tests
    // pick their moments by these numbers.
    const QStringList fed({ "ready(false)", "max(5)", "value(1)", "value(2)", "value(3)", "value(4)", "value(5)" });
    QCOMPARE(harness->calls(), fed);
    // Feeding ends with one clipboard event for the whole text, not one per line. The click has
    // not happened yet, since it waits on a timer that needs the event loop.
    QCOMPARE(harness->evaluate("standIn.copies").toInt(), 1);
    QCOMPARE(harness->evaluate("standIn.clicks").toInt(), 0);

    QTRY_COMPARE(harness->calls(), fed + QStringList({ "translationChanged", "ready(true)" }));
    QCOMPARE(harness->engine()->translation(), QString("hallo\nwelt\nkatze"));

    // The click follows the clipboard event after the 47 ms delay.
    QCOMPARE(harness->evaluate("standIn.clicks").toInt(), 1);
    // The bound lies 7 ms below the delay, which leaves room for coarse timers. It still tells a
    // delayed click from an immediate one.
    QVERIFY(harness->evaluate("standIn.clickTime - standIn.copyTime").toInt() >= 40);

    // The page's result box does not change any more: nothing more comes.
    QTest::qWait(700);
    QCOMPARE(harness->count("translationChanged"), 1);
}

void TestGoogleTranslatorViewQt::sameResultTwice_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("translation");

    QTest::newRow("the same text twice") << "hello\nworld"
                                         << "hello\nworld"
                                         << "hallo\nwelt";
    // Both texts split into "hello", an empty line and "world", so the page's result box holds the
    // same content after each. The second result must be reported although nothing in the box
    // differs from the first.
    QTest::newRow("two texts with one translation") << "hello\r\nworld"
                                                    << "hello\n\nworld"
                                                    << "hallo\n\nwelt";
}

void TestGoogleTranslatorViewQt::sameResultTwice()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, translation);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    engine->translate(first);
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), translation);

    // The second request gets its own result and makes the engine ready.
    harness->clearCalls();
    // With the calls cleared just before, a count of 1 can only come from this request. The empty
    // translation checked next shows that the matching text further down is not left over from the
    // first one.
    engine->translate(second);
    QCOMPARE(engine->translation(), QString());
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), translation);
    QCOMPARE(harness->calls().last(), QString("ready(true)"));
    QCOMPARE(harness->count("failed"), 0);
}

void TestGoogleTranslatorViewQt::newRequestSupersedesRunningOne_data()
{
    QTest::addColumn<int>("secondAt");
    // Value 3 is reported with the first line and value 5 with the last of the three.
    QTest::newRow("while the first is being fed") << 3;
    QTest::newRow("after the first is fed, before its click") << 5;
}

void TestGoogleTranslatorViewQt::newRequestSupersedesRunningOne()
{
    QFETCH(int, secondAt);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // The second request comes from the event loop during the first one's
    // wait, as command 2026 can.
    bool started = false;
    // The zero timer starts the second request from the event loop that the first one is waiting
    // in, not from inside its progress report. The flag is needed because "good morning" has one
    // line and so reaches 1 + 2 = 3 itself. Without it, the row for value 3 would start request
    // after request.
    harness->progressHook = [engine, secondAt, &started](int value) {
        if (value == secondAt && !started) {
            started = true;
            QTimer::singleShot(0, engine, [engine] { engine->translate("good morning"); });
        }
    };
    engine->translate("hello\nworld\ncat");
    QVERIFY(started);

    // Only the last request's text is in the page, clicked once, and only
    // its result is reported.
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("guten morgen"));
    // The box holds no word of the first text, so the superseded request neither left its lines
    // behind nor went on feeding after the second had begun.
    QCOMPARE(harness->evaluate("standIn.seen").toString(), fedText({ "good morning" }));
    QTest::qWait(700);
    QCOMPARE(harness->evaluate("standIn.clicks").toInt(), 1);
    QCOMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(harness->count("failed"), 0);
    QCOMPARE(harness->calls().last(), QString("ready(true)"));
}

void TestGoogleTranslatorViewQt::requestBeforeThePageIsUsableWaits_data()
{
    QTest::addColumn<bool>("duringSwitch");
    QTest::newRow("while the blank page loads") << false;
    QTest::newRow("while the switch reloads the page") << true;
}

void TestGoogleTranslatorViewQt::requestBeforeThePageIsUsableWaits()
{
    QFETCH(bool, duringSwitch);
    TranslatorHarness &harness = *m_harness;
    GoogleTranslatorViewQt *engine = harness.engine();

    // The request is made as soon as the switch asks for the page again.
    int readyBefore = -1;
    // The server outlives the test while the lambda refers to local variables. With the engine as
    // context the connection ends when cleanup() destroys the harness, so a later test cannot run
    // it.
    connect(&m_server, &LoopbackHttpServer::requestReceived, engine, [&](const QString &target) {
        if (duringSwitch && target == "/?eotf=0" && readyBefore < 0) {
            // Counted before translate(), which runs the event loop and may return only after the
            // page has become ready. Setting it also keeps the condition above from holding a
            // second time.
            readyBefore = harness.count("ready(true)");
            engine->translate("good morning");
        }
    });
    engine->setLanguages("en", "de");
    if (!duringSwitch) {
        readyBefore = harness.count("ready(true)");
        engine->translate("good morning");
    }

    QTRY_COMPARE_WITH_TIMEOUT(harness.count("translationChanged"), 1, OutcomeTimeoutMs);
    // Zero proves that the request was really made before the engine was ready. The starting value
    // of -1 would mean that the switch was never seen and no request made.
    QCOMPARE(readyBefore, 0);
    QCOMPARE(engine->translation(), QString("guten morgen"));
    QCOMPARE(harness.calls().last(), QString("ready(true)"));
    QCOMPARE(harness.count("failed"), 0);
    QCOMPARE(harness.evaluate("standIn.interactive").toBool(), false);
    // One click in the page that is finally shown: the request was held back and fed once, not fed
    // into an earlier page and repeated.
    QCOMPARE(harness.evaluate("standIn.clicks").toInt(), 1);
}

void TestGoogleTranslatorViewQt::slowAnswer_data()
{
    QTest::addColumn<int>("answerDelay");
    QTest::addColumn<bool>("answered");
    // The delays are 2500 / 4 = 625 ms and 2500 * 2 = 5000 ms against an answer wait of 2500 ms.
    QTest::newRow("an answer within the wait is the result") << AnswerWaitMs / 4 << true;
    QTest::newRow("an answer after the wait comes too late") << AnswerWaitMs * 2 << false;
}

void TestGoogleTranslatorViewQt::slowAnswer()
{
    QFETCH(int, answerDelay);
    QFETCH(bool, answered);
    TranslationPageServer::PageOptions options;
    options.answerDelayMs = answerDelay;
    // Set before the page is loaded, because settled() makes the engine fetch it with these
    // options.
    m_server.setPageOptions(options);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    engine->translate("hello");
    // Waits for whichever outcome comes first, so a wrong one is seen at once and does not use up
    // the whole timeout.
    QTRY_VERIFY_WITH_TIMEOUT(harness->count("translationChanged") + harness->count("failed") > 0, OutcomeTimeoutMs);
    if (answered) {
        QCOMPARE(engine->translation(), QString("hallo"));
        QCOMPARE(harness->calls().last(), QString("ready(true)"));
        return;
    }

    // Ready again first, then the failure, the request's last call.
    QCOMPARE(harness->calls().mid(harness->calls().size() - 2), QStringList({ "ready(true)", "failed" }));
    QCOMPARE(harness->failures(), QStringList({ "The translation page did not answer in time." }));
    // The late answer belongs to no request.
    QTRY_VERIFY_WITH_TIMEOUT(!harness->evaluate("document.getElementById('result_box').innerHTML").toString().isEmpty(),
                             OutcomeTimeoutMs);
    // The box has been filled by now; this gives the page's polling time to pick the text up and
    // pass it on, which must lead to no report.
    QTest::qWait(700);
    QCOMPARE(harness->count("translationChanged"), 0);
    QCOMPARE(engine->translation(), QString());
}

void TestGoogleTranslatorViewQt::pageRendersNothing()
{
    TranslationPageServer::PageOptions options;
    // The page takes the text and the click but never shows a result, so only the end of the
    // answer wait can finish the request.
    options.renderNothing = true;
    m_server.setPageOptions(options);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    engine->translate("hello\nworld");
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("failed"), 1, OutcomeTimeoutMs);
    QCOMPARE(harness->calls().mid(harness->calls().size() - 2), QStringList({ "ready(true)", "failed" }));
    QCOMPARE(harness->count("translationChanged"), 0);
    QCOMPARE(engine->translation(), QString());

    // The engine takes the next request normally.
    harness->evaluate("config.renderNothing = false;");
    harness->clearCalls();
    engine->translate("hello");
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("hallo"));
}

void TestGoogleTranslatorViewQt::resultOutsideARequestIsDropped_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("the page shows a result as it loads") << "load";
    QTest::newRow("the page pushes a result before the first request") << "before";
    QTest::newRow("the page pushes a result after a request ended") << "after";
    QTest::newRow("the page pushes a result after a request failed") << "failed";
}

void TestGoogleTranslatorViewQt::resultOutsideARequestIsDropped()
{
    QFETCH(QString, when);
    // Built like a real result, with the ten dots in front and a br between lines, so it can be
    // refused only for its timing and not for its form.
    const QString pushed = ".......... Unasked<br>text";
    // This is also a check: QtTest fails the test if the announced message does not appear. It has
    // to be announced before the page can push anything, which in the "load" row is during the
    // first load.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("translation of the page outside a request dropped"));
    TranslatorHarness &harness = *m_harness;
    GoogleTranslatorViewQt *engine = harness.engine();
    QString before;

    if (when == "load") {
        TranslationPageServer::PageOptions options;
        options.initialResult = pushed;
        m_server.setPageOptions(options);
        engine->setLanguages("en", "de");
        // settle() would forget the reports of the load, and a wrongly reported translation among
        // them would go unnoticed. This wait keeps them for the check below.
        QVERIFY(harness.waitUntilSettled());
    } else {
        QVERIFY(settled());
        if (when == "after") {
            engine->translate("hello");
            QTRY_COMPARE(harness.count("translationChanged"), 1);
            // What translation() must still return after the push: the last real result, which the
            // dropped text may not overwrite. In the other rows there is none and it stays empty.
            before = "hallo";
        } else if (when == "failed") {
            harness.evaluate("config.renderNothing = true;");
            engine->translate("hello");
            QTRY_COMPARE_WITH_TIMEOUT(harness.count("failed"), 1, OutcomeTimeoutMs);
            harness.evaluate("config.renderNothing = false;");
        }
        harness.clearCalls();
        harness.evaluate(QString("pushResult('%1');").arg(pushed));
    }

    // Two polls of the page later: nothing reached the handler.
    QTRY_COMPARE(harness.evaluate("translatedText").toString(), pushed);
    QTest::qWait(700);
    QVERIFY2(!harness.calls().contains("translationChanged"), qPrintable(harness.calls().join(' ')));
    QCOMPARE(engine->translation(), before);

    // The next request still gets its own result.
    harness.clearCalls();
    engine->translate("cat");
    QTRY_COMPARE(harness.count("translationChanged"), 1);
    QCOMPARE(engine->translation(), QString("katze"));
    QCOMPARE(harness.calls().last(), QString("ready(true)"));
}

void TestGoogleTranslatorViewQt::cancelDuringFeeding_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QStringList>("fedLines");
    // Each report is one round of translationChanged, transliterationChanged and ready(true). A
    // cancel seen at two places gives two rounds.
    QTest::addColumn<int>("reports");
    QTest::addColumn<int>("copies");

    // Noticed by the line loop and again before the click.
    QTest::newRow("after the first line") << 3 << QStringList({ "hello", "world" }) << 2 << 0;
    // Feeding is complete; only the check before the click sees it.
    QTest::newRow("during the last line's wait") << 5 << QStringList({ "hello", "world", "cat" }) << 1 << 1;
}

void TestGoogleTranslatorViewQt::cancelDuringFeeding()
{
    QFETCH(int, cancelAt);
    QFETCH(QStringList, fedLines);
    QFETCH(int, reports);
    QFETCH(int, copies);

    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // Cancel while the engine waits after the given progress step.
    harness->progressHook = [engine, cancelAt](int value) {
        if (value == cancelAt)
            QTimer::singleShot(0, engine, [engine] { engine->cancel(); });
    };
    engine->translate("hello\nworld\ncat");

    // For a cancel at value 3 this makes 4 + 1 + 2 * 3 = 11 calls, and for one at value 5 it makes
    // 4 + 3 + 3 = 10. In the first case "world" is still fed, but no value(4) is reported for it.
    QStringList expected({ "ready(false)", "max(5)", "value(1)", "value(2)" });
    for (int value = 3; value <= cancelAt; ++value)
        expected << QString("value(%1)").arg(value);
    const QStringList cancelled({ "translationChanged", "transliterationChanged", "ready(true)" });
    for (int i = 0; i < reports; ++i)
        expected += cancelled;
    const QStringList calls = harness->calls();
    QCOMPARE(calls, expected);
    QCOMPARE(engine->translation(), QString());
    QCOMPARE(engine->transliteration(), QString());

    // Each report ends with ready after a wait of 3 ms.
    const QVector<qint64> times = harness->callTimes();
    // The call before each ready(true) is transliterationChanged, as the comparison above has
    // established, so index i - 1 exists and the difference is the wait itself.
    for (int i = 0; i < calls.size(); ++i) {
        if (calls.at(i) == "ready(true)")
            QVERIFY(times.at(i) - times.at(i - 1) >= 3);
    }

    // The line after the cancel was still fed; no click, no result.
    QCOMPARE(harness->evaluate("document.getElementById('source').textContent").toString(), fedText(fedLines));
    QTest::qWait(700);
    // The clipboard event belongs to the end of feeding, so it is there only when the cancel came
    // during the last line's wait.
    QCOMPARE(harness->evaluate("standIn.copies").toInt(), copies);
    QCOMPARE(harness->evaluate("standIn.clicks").toInt(), 0);
    QCOMPARE(harness->count("translationChanged"), reports);

    // The next request is taken normally, and a cancel after it has been fed
    // is not looked at: the click follows and the result is taken.
    harness->progressHook = nullptr;
    harness->clearCalls();
    engine->translate("cat");
    engine->cancel();
    QTRY_COMPARE(harness->count("translationChanged"), 1);
    QCOMPARE(harness->count("transliterationChanged"), 0);
    QCOMPARE(engine->translation(), QString("katze"));
}

void TestGoogleTranslatorViewQt::emptyText()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);

    harness->engine()->translate(QString());
    // No lines means no maximum and no progress values, unlike other requests. The click below
    // still follows, without a clipboard event before it.
    QCOMPARE(harness->calls(), QStringList({ "ready(false)" }));
    QCOMPARE(harness->evaluate("document.getElementById('source').textContent").toString(), QString());

    QTRY_COMPARE(harness->evaluate("standIn.clicks").toInt(), 1);
    QCOMPARE(harness->evaluate("standIn.copies").toInt(), 0);
    QTest::qWait(700);
    // Well after the click the request is still open, as the answer wait of 2500 ms has not run
    // out. An empty result box alone does not end it.
    QCOMPARE(harness->calls(), QStringList({ "ready(false)" }));
    QCOMPARE(harness->engine()->translation(), QString());

    // The page shows nothing for nothing: once the answer wait is over the
    // request ends with an empty translation, not a failure.
    QTRY_COMPARE_WITH_TIMEOUT(harness->calls(), QStringList({ "ready(false)", "translationChanged", "ready(true)" }),
                              OutcomeTimeoutMs);
    QCOMPARE(harness->engine()->translation(), QString());
}

void TestGoogleTranslatorViewQt::sameCodeDoesNothing_data()
{
    QTest::addColumn<bool>("source");
    QTest::newRow("source") << true;
    QTest::newRow("target") << false;
}

void TestGoogleTranslatorViewQt::sameCodeDoesNothing()
{
    QFETCH(bool, source);
    TranslatorHarness *harness = settled("en", "de");
    QVERIFY(harness);
    watchCookieDeletions(harness);

    if (source)
        harness->engine()->setSourceLanguage("en");
    else
        harness->engine()->setTargetLanguage("de");
    // Nothing is expected to happen, so there is nothing to poll for. The pause gives a wrongly
    // started load the time to reach the server.
    QTest::qWait(400);

    QCOMPARE(harness->calls(), QStringList());
    QCOMPARE(m_server.requests(), QStringList());
    // Still empty, so the page's cookies were left alone. The name outlives a page, so even a
    // deletion followed by a reload would be visible here.
    QCOMPARE(harness->evaluate("window.name").toString(), QString());
}

void TestGoogleTranslatorViewQt::newCodeLoadsPageDirectly()
{
    TranslatorHarness *harness = settled("en", "de");
    QVERIFY(harness);
    watchCookieDeletions(harness);

    harness->engine()->setTargetLanguage("fr");
    // The cookies of the page shown until now are deleted before it goes.
    QCOMPARE(harness->evaluate("window.name").toString(), QString("deleted"));
    // One ready(false) where setLanguages() gives two, because no blank page is loaded in between.
    QCOMPARE(harness->calls(), QStringList({ "ready(false)" }));

    QTRY_COMPARE(harness->count("ready(true)"), 1);
    // The exact list also shows that no switch was requested again: the page stays out of
    // translate-as-you-type from the first load on.
    QCOMPARE(m_server.pageRequests(), QStringList({ "/?hl=en&sl=en&tl=fr" }));
    QVERIFY(!harness->replies().contains("qrc:/scripts/clear.html"));
    QCOMPARE(harness->engine()->targetLanguage(), QString("fr"));

    harness->engine()->translate("Hello world");
    QTRY_COMPARE(harness->engine()->translation(), QString("Bonjour monde"));
}

void TestGoogleTranslatorViewQt::newCodeDeletesPageCookies()
{
    TranslatorHarness *harness = settled("en", "de");
    QVERIFY(harness);
    QNetworkCookieJar *jar = harness->engine()->page()->networkAccessManager()->cookieJar();
    // The jar is asked for the root path. The first cookie names that path, and the second names
    // none and takes it from the page's address, so both are found.
    const QUrl page = m_server.baseUrl().resolved(QUrl("/"));

    // The page keeps its pair in cookies. They are expired for the page's
    // host, which must not carry the port of the address.
    harness->evaluate("document.cookie = 'pair=en-de; path=/'; document.cookie = 'mode=0';");
    QCOMPARE(jar->cookiesForUrl(page).size(), 2);

    harness->engine()->setSourceLanguage("fr");
    // Checked without waiting: the cookies must be gone by the time the setter returns, before the
    // new page is loaded.
    QCOMPARE(jar->cookiesForUrl(page).size(), 0);
}

void TestGoogleTranslatorViewQt::setLanguagesWithSamePairReloads()
{
    TranslatorHarness *harness = settled("en", "de");
    QVERIFY(harness);

    // Unlike the setters for a single code, this call loads the page even when nothing changes,
    // and it goes through the blank page again. It does not need another switch, so the server
    // sees one page request.
    harness->engine()->setLanguages("en", "de");
    QCOMPARE(harness->calls(), QStringList({ "ready(false)" }));
    QTRY_COMPARE(m_server.pageRequests(), QStringList({ "/?hl=en&sl=en&tl=de" }));
    QTRY_COMPARE(harness->count("ready(true)"), 1);
    QCOMPARE(harness->calls(), QStringList({ "ready(false)", "ready(false)", "ready(true)" }));
    QCOMPARE(harness->replies().first(), QString("qrc:/scripts/clear.html"));
}

void TestGoogleTranslatorViewQt::queryValuesAreEncoded_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("request");

    QTest::newRow("plain codes") << "de"
                                 << "fr"
                                 << "/?hl=en&sl=de&tl=fr";
    // Hyphens need no encoding, so "--" and the region code stay readable in the address.
    QTest::newRow("region code and detection") << "--"
                                               << "zh-CN"
                                               << "/?hl=en&sl=--&tl=zh-CN";
    // Left raw, the ampersand would add a second tl parameter, and everything from "#" on would be
    // a fragment, which is not sent to a server at all.
    QTest::newRow("delimiters") << "a&tl=x"
                                << "b=c#d"
                                << "/?hl=en&sl=a%26tl%3Dx&tl=b%3Dc%23d";
    // A plus in a query is often read as a blank, so a real plus becomes %2B and a blank becomes
    // %20. The percent sign turns into %25, which makes "%2" into "%252" and keeps it from looking
    // like the start of an escape.
    QTest::newRow("blank, plus, percent") << "a b"
                                          << "+%2"
                                          << "/?hl=en&sl=a%20b&tl=%2B%252";
    // The letter is two bytes in UTF-8, C3 and BC, and each is escaped separately.
    QTest::newRow("non-ASCII") << QString::fromUtf8("ü") << "/"
                               << "/?hl=en&sl=%C3%BC&tl=%2F";
}

void TestGoogleTranslatorViewQt::queryValuesAreEncoded()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, request);

    m_harness->engine()->setLanguages(source, target);
    // The switch may already have added a second request when this is polled, so the test waits
    // for at least one and compares the first.
    QTRY_VERIFY(!m_server.pageRequests().isEmpty());
    QCOMPARE(m_server.pageRequests().first(), request);
    // The page receives exactly the codes it was given.
    QTRY_COMPARE(m_harness->count("ready(true)"), 1);
    QCOMPARE(m_harness->evaluate("standIn.sourceLanguage").toString(), source);
    QCOMPARE(m_harness->evaluate("standIn.targetLanguage").toString(), target);
}

void TestGoogleTranslatorViewQt::unreachablePageIsRetried_data()
{
    // A column of this type, and QFETCH for it, work only because the type is declared as a
    // metatype at the top.
    QTest::addColumn<TranslationPageServer::Mode>("mode");
    QTest::newRow("connection refused") << TranslationPageServer::Refuse;
    QTest::newRow("service unavailable") << TranslationPageServer::Fail;
    // Here the browser does get something to show, so the engine cannot rely on an empty page to
    // tell that the load went wrong.
    QTest::newRow("an error page with a body") << TranslationPageServer::ErrorPage;
}

void TestGoogleTranslatorViewQt::unreachablePageIsRetried()
{
    QFETCH(TranslationPageServer::Mode, mode);
    m_server.setMode(mode);
    TranslatorHarness &harness = *m_harness;

    harness.engine()->setLanguages("en", "de");
    // Six replies are three full rounds, enough to show that retrying does not stop after the
    // first or second attempt.
    QTRY_VERIFY_WITH_TIMEOUT(harness.replies().size() >= 6, 10000);

    // Blank page and translation page alternate, never ready.
    const QStringList replies = harness.replies();
    // Even positions hold the blank page and odd ones the translation page. Only the start of the
    // odd addresses is compared, as far as the first query value.
    for (int i = 0; i < 6; ++i) {
        if (i % 2 == 0)
            QCOMPARE(replies.at(i), QString("qrc:/scripts/clear.html"));
        else
            QVERIFY2(replies.at(i).startsWith(m_server.baseUrl().toString() + "/?hl=en"), qPrintable(replies.at(i)));
    }
    QCOMPARE(harness.count("ready(true)"), 0);
    // Each load reports ready(false). The bound is a minimum because another round may have begun
    // since the six replies were counted.
    QVERIFY(harness.count("ready(false)") >= 6);
    // A refused connection never reaches the server, so in that mode there are no requests to
    // count.
    if (mode != TranslationPageServer::Refuse)
        QVERIFY(m_server.pageRequests().size() >= 3);

    // Once the page can be reached again the engine gets ready by itself.
    m_server.setMode(TranslationPageServer::Serve);
    QVERIFY(harness.waitUntilSettled());
}

void TestGoogleTranslatorViewQt::hangingLoadIsRetried()
{
    m_server.setMode(TranslationPageServer::Hang);
    TranslatorHarness &harness = *m_harness;

    harness.engine()->setLanguages("en", "de");
    QTRY_COMPARE(m_server.pageRequests().size(), 1);
    // The load limit ends the load; the blank page and the page follow.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.pageRequests().size(), 2, OutcomeTimeoutMs);
    QCOMPARE(harness.count("ready(true)"), 0);
    // One blank page before each of the two attempts, so the retry starts over from it and does
    // not simply repeat the address.
    QCOMPARE(harness.replies().count("qrc:/scripts/clear.html"), 2);

    // A request made meanwhile waits for the page, but not for ever.
    harness.engine()->translate("hello");
    QTRY_COMPARE_WITH_TIMEOUT(harness.count("failed"), 1, OutcomeTimeoutMs);
    QCOMPARE(harness.failures(), QStringList({ "The translation page could not be loaded." }));
    // This request failed before any page was usable, so no ready(true) goes with the failure, in
    // contrast to a request that fails on a loaded page.
    QCOMPARE(harness.count("ready(true)"), 0);

    // Once the page answers again the engine gets ready by itself.
    m_server.setMode(TranslationPageServer::Serve);
    QVERIFY(harness.waitUntilSettled(OutcomeTimeoutMs));
    QCOMPARE(m_server.pageRequests().first(), QString("/?hl=en&sl=en&tl=de"));
    harness.engine()->translate("hello");
    QTRY_COMPARE(harness.engine()->translation(), QString("hallo"));
}

void TestGoogleTranslatorViewQt::frameInsideThePageIsNoReload()
{
    TranslationPageServer::PageOptions options;
    // The answer takes 625 ms, which leaves the frame time to load while the request is still
    // open.
    options.answerDelayMs = AnswerWaitMs / 4;
    m_server.setPageOptions(options);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();

    // The page loads a frame of its own while the request waits for its
    // answer.
    engine->translate("hello");
    // The frame's load runs in the same page as the request. If its end were taken for the end of
    // a page load, the request would fail as reloaded or the engine would report ready once more.
    harness->evaluate("var frame = document.createElement('iframe'); frame.src = '/standin.css';"
                      "document.body.appendChild(frame);");
    QTRY_COMPARE_WITH_TIMEOUT(harness->count("translationChanged"), 1, OutcomeTimeoutMs);
    QCOMPARE(engine->translation(), QString("hallo"));
    // Proves that the frame was really fetched; without that the test would pass with nothing to
    // disturb the request.
    QVERIFY(m_server.requests().contains("/standin.css"));
    QCOMPARE(harness->count("failed"), 0);
    QCOMPARE(harness->count("ready(true)"), 1);
}

void TestGoogleTranslatorViewQt::pageOfAnotherSiteGetsNothing()
{
    TranslationPageServer::PageOptions options;
    options.navigateOnLoad = m_elsewhere.baseUrl().toString() + "/elsewhere";
    m_server.setPageOptions(options);
    TranslatorHarness &harness = *m_harness;

    harness.engine()->setLanguages("en", "de");
    // The other site reports in this address what its page finds in place of the engine's host
    // object. "undefined" means that the callbacks were not put into it.
    QTRY_VERIFY_WITH_TIMEOUT(m_elsewhere.requests().contains("/probe?host=undefined"), OutcomeTimeoutMs);
    // The engine goes back and tries again; the other site never becomes
    // the translation page.
    QTRY_VERIFY_WITH_TIMEOUT(m_elsewhere.requests().count("/elsewhere") >= 2, OutcomeTimeoutMs);
    for (const QString &request : m_elsewhere.requests()) {
        QVERIFY2(!request.startsWith("/leak") && !request.contains("host=object"), qPrintable(request));
    }
    QCOMPARE(harness.count("ready(true)"), 0);

    // The default options stop the page from navigating, so the next retry stays on it and the
    // engine gets ready without a new call.
    m_server.setPageOptions(TranslationPageServer::PageOptions());
    QVERIFY(harness.waitUntilSettled(OutcomeTimeoutMs));
}

void TestGoogleTranslatorViewQt::pageLeftDuringRequest()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();
    const QString elsewhere = m_elsewhere.baseUrl().toString() + "/elsewhere";

    // The page goes to another site while the text is being fed.
    harness->progressHook = [harness, elsewhere](int value) {
        if (value == 3)
            harness->evaluate(QString("window.location.href = '%1';").arg(elsewhere));
    };
    engine->translate("hello\nsecret words\nand more\nand the end");
    // The request at the end of this test has one line and reaches value 3 too; with the hook
    // still set it would send the page away again.
    harness->progressHook = nullptr;

    QTRY_COMPARE_WITH_TIMEOUT(harness->count("failed"), 1, OutcomeTimeoutMs);
    // The reason tells this case from a timeout: the request ends because its page is gone, not
    // because the wait ran out.
    QCOMPARE(harness->failures(), QStringList({ "The translation page was reloaded before it answered." }));
    QTRY_VERIFY(m_elsewhere.requests().contains("/elsewhere"));
    // Time for a request that the other page might send late, so the loop below looks at the
    // complete list.
    QTest::qWait(300);
    for (const QString &request : m_elsewhere.requests()) {
        QVERIFY2(!request.startsWith("/leak") && !request.contains("host=object"), qPrintable(request));
    }

    // Back on the translation page, requests work again.
    QVERIFY(harness->waitUntilSettled(OutcomeTimeoutMs));
    engine->translate("hello");
    QTRY_COMPARE(engine->translation(), QString("hallo"));
}

void TestGoogleTranslatorViewQt::pageOpensNoDialog()
{
    TranslationPageServer::PageOptions options;
    options.dialogs = true;
    m_server.setPageOptions(options);

    // Whatever modal box comes up is counted and closed.
    QStringList boxes;
    // A modal box runs its own event loop, in which this timer still fires. Without it an opened
    // box would block the test for good. Being declared after the list, the timer is destroyed
    // first and cannot write to it afterwards.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&boxes] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            boxes << modal->windowTitle();
            modal->close();
        }
    });
    // Started before the page is loaded, because the page calls its dialogs during the load.
    watcher.start(50);
    // Each of the two loads (the page, then its switch) logs its alert.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("page alert ignored: .*Welcome to the stand-in page"));

    QVERIFY(settled());
    QCOMPARE(boxes, QStringList());
    // The page is told no, and gets nothing typed into its prompt.
    QCOMPARE(m_harness->evaluate("standIn.confirmed").toBool(), false);
    // prompt() returns null when it is dismissed and an empty string when it is accepted without
    // input, so the comparison is with null exactly.
    QCOMPARE(m_harness->evaluate("standIn.prompted === null").toBool(), true);
}

void TestGoogleTranslatorViewQt::pageHasNoAccessBeyondItsBox_data()
{
    // Kept as a plain int, which QtTest can store without a metatype declaration, and cast back to
    // the attribute when it is tested.
    QTest::addColumn<int>("attribute");
    QTest::newRow("no local files") << int(QWebSettings::LocalContentCanAccessFileUrls);
    // Our own page reaches the web API through the engine, not by itself.
    QTest::newRow("no remote addresses for local content") << int(QWebSettings::LocalContentCanAccessRemoteUrls);
    QTest::newRow("no WebGL") << int(QWebSettings::WebGLEnabled);
}

void TestGoogleTranslatorViewQt::pageHasNoAccessBeyondItsBox()
{
    QFETCH(int, attribute);
    // The settings belong to the page object, so the harness made by init() is enough and no page
    // needs to be loaded.
    QWebSettings *settings = m_harness->engine()->page()->settings();
    QVERIFY(!settings->testAttribute(QWebSettings::WebAttribute(attribute)));
}

void TestGoogleTranslatorViewQt::destroyedDuringRequest_data()
{
    // The progress value at which the owner goes. Progress starts at 1, so 0 selects a timer
    // instead, and -1 matches no value and leaves the destruction to the translation hook.
    QTest::addColumn<int>("atValue");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("during the dots") << 0 << false;
    QTest::newRow("during a line's wait") << 3 << false;
    QTest::newRow("during the last line's wait") << 5 << false;
    QTest::newRow("during the wait after a cancel") << -1 << true;
}

void TestGoogleTranslatorViewQt::destroyedDuringRequest()
{
    QFETCH(int, atValue);
    QFETCH(bool, cancelled);
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();
    QPointer<GoogleTranslatorViewQt> watched(engine);

    // The owner goes (its window is closed) from the event loop while the
    // engine waits.
    auto destroyOwner = [this] { QTimer::singleShot(0, this, [this] { m_harness.reset(); }); };
    if (atValue == 0)
        QTimer::singleShot(40, this, [this] { m_harness.reset(); });
    harness->progressHook = [engine, atValue, cancelled, destroyOwner](int value) {
        if (cancelled && value == 3)
            QTimer::singleShot(0, engine, [engine] { engine->cancel(); });
        else if (value == atValue)
            destroyOwner();
    };
    // A cancel reports translationChanged first and ready(true) after a short wait. Destroying
    // from that first report therefore lands inside the wait.
    if (cancelled)
        harness->translationHook = destroyOwner;

    // The engine is deleted while this call is still running, and the call must return all the
    // same. Afterwards the raw pointers to harness and engine may not be used, only the guarded
    // one and the owning one.
    engine->translate("hello\nworld\ncat");
    QVERIFY(!watched);
    QVERIFY(!m_harness);
    // Nothing of the engine's is left to fire.
    QTest::qWait(300);
    m_harness.reset(new TranslatorHarness);
}

void TestGoogleTranslatorViewQt::interactiveModeCanBeTurnedOn()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);
    GoogleTranslatorViewQt *engine = harness->engine();
    QVERIFY(!engine->isInteractive());

    // The mode is already off, so no page is loaded, just as with a language code that does not
    // change.
    engine->setInteractive(false);
    QTest::qWait(300);
    QCOMPARE(m_server.pageRequests(), QStringList());

    engine->setInteractive(true);
    // The flag changes at once, before the page has been reloaded in the new mode.
    QVERIFY(engine->isInteractive());
    QTRY_COMPARE(m_server.pageRequests(), QStringList({ "/?eotf=1" }));
    QTRY_COMPARE(harness->count("ready(true)"), 1);
    // The whole list is one ready(true): this switch does not announce itself with ready(false).
    QCOMPARE(harness->calls(), QStringList({ "ready(true)" }));
    QCOMPARE(harness->evaluate("standIn.interactive").toBool(), true);

    // The page now answers by itself, without a request, and that counts.
    harness->evaluate("pushResult('.......... Hallo');");
    // The same kind of push is dropped when the mode is off. The leading dots and the blank are
    // removed, as they are from a requested result.
    QTRY_COMPARE(harness->engine()->translation(), QString("Hallo"));
    // Skips the ready(true) of the switch and leaves the two reports of the pushed result.
    QCOMPARE(harness->calls().mid(1), QStringList({ "translationChanged", "ready(true)" }));
}

void TestGoogleTranslatorViewQt::hostOffersOnlyResultCallbacks()
{
    TranslatorHarness *harness = settled();
    QVERIFY(harness);

    QCOMPARE(harness->evaluate("typeof qtHost.onTranslationChanged").toString(), QString("function"));
    QCOMPARE(harness->evaluate("typeof qtHost.onTransliterationChanged").toString(), QString("function"));
    // QtWebKit shows a page the public slots and properties of an object it is given. If the
    // engine itself were that object, close() and others would be reachable, so the page has to be
    // given something narrower.
    for (const char *member : { "translate", "setLanguages", "setUrl", "cancel", "parent", "page", "close" })
        QVERIFY2(harness->evaluate(QString("typeof qtHost.%1").arg(member)).toString() == "undefined", member);

    // Every Qt object shows the page deleteLater(); it must not take the
    // callbacks away, on this page or the next.
    harness->evaluate("qtHost.deleteLater()");
    QTest::qWait(50);
    // deleteLater() only posts an event. Delivering it by force makes sure that a deletion would
    // already have taken effect when the callbacks are used below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A report from the page outside a request is dropped; the callbacks
    // still serve the next request on this page.
    harness->evaluate("qtHost.onTranslationChanged('.......... Hallo<br>Welt')");
    QCOMPARE(harness->engine()->translation(), QString());
    QCOMPARE(harness->calls(), QStringList());
    harness->engine()->translate("hello\nworld");
    QTRY_COMPARE(harness->engine()->translation(), QString("hallo\nwelt"));

    harness->engine()->setLanguages("en", "fr");
    // The first ready(true) is from the request above and the second from this load, as settled()
    // had cleared the count.
    QTRY_COMPARE(harness->count("ready(true)"), 2);
    harness->engine()->translate("cat");
    QTRY_COMPARE(harness->engine()->translation(), QString("chat"));
}

void TestGoogleTranslatorViewQt::pageWithoutTransliterationBox()
{
    TranslatorHarness *harness = settled("en", "ru");
    QVERIFY(harness);
    // The poll stops with a script error right after reporting the translation.
    harness->evaluate("var box = document.getElementById('res-translit'); box.parentNode.removeChild(box);");
    harness->engine()->translate("Hello world");
    // The Russian page normally has a transliteration as well. Its loss must not cost the
    // translation, which is reported before the script stops.
    QTRY_COMPARE(harness->engine()->translation(), QString::fromUtf8("Привет мир"));
    QCOMPARE(harness->engine()->transliteration(), QString());
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestGoogleTranslatorViewQt)
#include "TestGoogleTranslatorViewQt.moc"
