// The network translator against a loopback stand-in of the service's web API.

#include "support/AllocationProbe.h"
#include "support/TranslationApiServer.h"

#include "omx/NetworkPreferencePage.h"
#include "omx/Settings.h"
#include "omx/web/GoogleTranslator.h"

#include <QLineEdit>
#include <QNetworkProxy>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Sends translations through omx::GoogleTranslator to a TranslationApiServer and checks both ends:
// what the server received and which signal, text or reason the translator gives back. For each
// test, init starts a new server and stores its address in the settings, where the translator
// finds it. A test attaches its signal spies, calls translate and lets the event loop run until an
// outcome arrives. Reply parsing, text splitting and the choice of address are also tested
// directly through static functions, without a request.
Q_DECLARE_METATYPE(TranslationApiServer::Mode)

namespace {

// The translator as rilvane-classic uses it: with the romanisation.
class RomanisingTranslator : public omx::GoogleTranslator
{
public:
    // Returning true adds a second "dt" value, "rm", to the request and lets transliteration() be
    // filled; the base class asks for "t" alone.
    bool wantsTransliteration() const override { return true; }
};

// A long text of sentences and lines, none of them near the request limit.
QString longText(int length)
{
    // Each sentence ends in a full stop, an exclamation mark or a question mark, and
    // longTextIsSplitAndJoined relies on that to recognise a cut at a sentence end.
    static const char *const sentences[] = { "The quick brown fox jumps over the lazy dog.",
                                             "Pack my box with five dozen liquor jugs!",
                                             "How vexingly quick daft zebras jump?",
                                             "Sphinx of black quartz, judge my vow." };
    QString text;
    // Every seventh sentence is followed by a line end, the others by a space. As there are four
    // sentences, the line ends fall after different ones in turn. The loop stops once the length
    // is reached, so the text may run over by less than one sentence.
    for (int i = 0; text.size() < length; ++i)
        text += QString::fromLatin1(sentences[i % 4]) + (i % 7 == 6 ? "\n" : " ");
    // Without the last separator the text ends exactly where its last piece ends, which the
    // position check in longTextIsSplitAndJoined needs.
    return text.trimmed();
}

} // namespace

class TestGoogleTranslator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void translatesOneText_data();
    void translatesOneText();
    void automaticDetectionIsTheServiceCode();
    void textArrivesUnchanged();
    void readsTheOlderReplyForm_data();
    void readsTheOlderReplyForm();
    void parseReply_data();
    void parseReply();
    void longTextIsSplitAndJoined();
    void textWithoutBreaksIsCutUnderTheLimit();
    void splitKeepsEveryCharacter_data();
    void splitKeepsEveryCharacter();
    void failureEndsWithAReason_data();
    void failureEndsWithAReason();
    void failureHalfWayThroughALongText();
    void unknownHostIsSaidPlainly();
    void newRequestSupersedesTheRunningOne();
    void everyRequestEndsInOneOutcome();
    void compressedReplyIsHeldWithinTheCap();
    void requestAfterAFailureStartsAfresh();
    void blankTextNeedsNoRequest();
    void serviceAddressMustBeHttp_data();
    void serviceAddressMustBeHttp();
    void goesThroughTheProxyOfTheNetworkPage();

private:
    QTemporaryDir m_home;
    // The order of these members matters: they are destroyed from last to first, so the settings
    // go before the store they were built on, and the store before the folder that holds its file.
    QScopedPointer<QSettings> m_store;
    QScopedPointer<omx::Settings> m_settings;
    QScopedPointer<TranslationApiServer> m_server;
};

void TestGoogleTranslator::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // An INI file in the temporary folder keeps the test's values out of the user's own settings.
    m_store.reset(new QSettings(m_home.filePath("settings.ini"), QSettings::IniFormat));
    m_settings.reset(new omx::Settings(m_store.data()));
    // The translator is given no settings object, so the values set in these tests reach it
    // through the registered instance.
    omx::Settings::registerInstance(m_settings.data());
}

// Runs before every test and every data row, so the server's lists of requests start empty and
// tests can count from zero. Writing the address again also undoes a test that pointed the
// translator elsewhere.
void TestGoogleTranslator::init()
{
    m_server.reset(new TranslationApiServer);
    QVERIFY(m_server->start());
    m_settings->setValue(omx::GoogleTranslator::ServiceUrlKey, m_server->baseUrl().toString());
}

void TestGoogleTranslator::cleanup()
{
    m_server.reset();
    // The application proxy is global to the process. Resetting it here, which Qt Test does even
    // after a failed test, keeps one test's proxy from carrying the next test's requests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TestGoogleTranslator::translatesOneText_data()
{
    QTest::addColumn<bool>("romanising");
    QTest::newRow("the classic translator asks for the romanisation") << true;
    QTest::newRow("the plain translator asks for the translation only") << false;
}

void TestGoogleTranslator::translatesOneText()
{
    QFETCH(bool, romanising);
    QScopedPointer<omx::GoogleTranslator> translator(romanising ? new RomanisingTranslator : new omx::GoogleTranslator);
    // The spies are attached before translate is called, so that no signal can be missed.
    QSignalSpy finished(translator.data(), &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(translator.data(), &omx::GoogleTranslator::notifyErrorOccured);

    const QString text = "Good morning. How are you?";
    translator->translate(text, "en", "de");
    // translate only starts the request. The reply can arrive only once the event loop runs, which
    // happens inside the QTRY_COMPARE below.
    QVERIFY(translator->isRunning());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!translator->isRunning());
    QCOMPARE(translator->translation(), TranslationApiServer::translationOf(text));
    QCOMPARE(translator->transliteration(), romanising ? TranslationApiServer::transliterationOf(text) : QString());

    QCOMPARE(m_server->queries().size(), 1);
    QVERIFY(m_server->requests().first().startsWith("/translate_a/single?"));
    const QUrlQuery query = m_server->queries().first();
    QCOMPARE(query.queryItemValue("client"), QString("gtx"));
    QCOMPARE(query.queryItemValue("sl"), QString("en"));
    QCOMPARE(query.queryItemValue("tl"), QString("de"));
    QCOMPARE(query.queryItemValue("hl"), QString("en"));
    // Full decoding is needed to compare with the original text, since the default form may leave
    // some characters percent-encoded.
    QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), text);
    // The key "dt" may occur twice, and queryItemValue would return only its first value. The
    // comparison also fixes the order, "t" before "rm".
    QStringList details = query.allQueryItemValues("dt");
    QCOMPARE(details, romanising ? QStringList({ "t", "rm" }) : QStringList({ "t" }));
}

void TestGoogleTranslator::automaticDetectionIsTheServiceCode()
{
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    // The language code "--" stands for automatic detection on the caller's side and must become
    // "auto" in the query.
    translator.translate("Bonjour", "--", "en");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_server->queries().first().queryItemValue("sl"), QString("auto"));
}

void TestGoogleTranslator::textArrivesUnchanged()
{
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    // Sent unencoded, "&" would begin another parameter, "#" would end the query, and the literal
    // "%20" would be taken for a space. The last character lies outside the basic plane, so it is
    // a surrogate pair in the QString.
    const QString text = QString::fromUtf8("a&q=b+c d%20e #f?g ü 日本 \xF0\x9F\x98\x80");
    // The language code must be encoded as well: pasted in as it is, it would add a second "tl" to
    // the query. The checks below therefore expect the whole string in "sl" and exactly one "tl".
    translator.translate(text, "en&tl=fr", "de");
    QTRY_COMPARE(finished.count(), 1);
    const QUrlQuery query = m_server->queries().first();
    QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), text);
    QCOMPARE(query.allQueryItemValues("q").size(), 1);
    QCOMPARE(query.queryItemValue("sl", QUrl::FullyDecoded), QString("en&tl=fr"));
    QCOMPARE(query.allQueryItemValues("tl"), QStringList("de"));
    QCOMPARE(translator.translation(), TranslationApiServer::translationOf(text));
}

void TestGoogleTranslator::readsTheOlderReplyForm_data()
{
    // This column holds the Mode itself, which the metatype declaration at the top makes possible.
    QTest::addColumn<TranslationApiServer::Mode>("mode");
    QTest::newRow("the current form with its nulls left out") << TranslationApiServer::ServeSparse;
    QTest::newRow("the older form with a romanisation in each sentence") << TranslationApiServer::ServeOlder;
}

void TestGoogleTranslator::readsTheOlderReplyForm()
{
    QFETCH(TranslationApiServer::Mode, mode);
    m_server->setMode(mode);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    // Commas, brackets and quotes also give the reply its structure, so a reader that cut the
    // reply at such characters would fail here.
    const QString text = "One, two. [Three], \"four\".";
    translator.translate(text, "en", "ru");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(translator.translation(), TranslationApiServer::translationOf(text));
    QCOMPARE(translator.transliteration(), TranslationApiServer::transliterationOf(text));
}

void TestGoogleTranslator::parseReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("transliteration");

    // A segment with nulls in its first two places carries the romanisation in the third. It
    // belongs to the whole text and must not be added to the translation.
    QTest::newRow("the current form takes the romanisation from its own segment")
        << QByteArray(R"([[["Привет, мир!","Hello, world!",null,null,10],[null,null,"Privet, mir!",null]],)"
                      R"(null,"en",null,null,null,1,[],[["en"],null,[1],["en"]]])")
        << true << QString::fromUtf8("Привет, мир!") << "Privet, mir!";
    QTest::newRow("the current form without a romanisation has none")
        << QByteArray(R"([[["Hallo Welt","Hello world",null,null,10]],null,"en"])") << true << "Hallo Welt"
        << "";
    // The third item of a sentence romanises the translation, the fourth the source text, and only
    // the third is wanted. The ",," leaves a place empty, which strict JSON forbids, so the reader
    // must accept it.
    QTest::newRow("the older form keeps the romanisation in the sentence")
        << QByteArray(R"([[["вік живи , вік учись","век живи , век учись","vik zhyvy , vik uchysʹ",)"
                      R"("vek zhivi , vek uchisʹ"]],,"ru"])")
        << true << QString::fromUtf8("вік живи , вік учись") << QString::fromUtf8("vik zhyvy , vik uchysʹ");
    QTest::newRow("the older form for a language of Latin letters has no romanisation")
        << QByteArray(R"([[["Hallo Welt","Hello world","",""]],,"en"])") << true << "Hallo Welt"
        << "";
    // "fr" appears twice outside the segments, and a search for strings anywhere in the reply
    // would pick it up.
    QTest::newRow("the detected language is part of neither text")
        << QByteArray(R"([[["Hallo","Bonjour",null,null,1]],null,"fr",null,null,null,0.9,[],)"
                      R"([["fr"],null,[0.9],["fr"]]])")
        << true << "Hallo"
        << "";
    QTest::newRow("the current form joins several sentences")
        << QByteArray(R"([[["Доброе утро. ","Good morning. ",null,null,10],["Как дела?","How are you?",null,null,10],)"
                      R"([null,null,"Dobroye utro. Kak dela?","Good morning. How are you?"]],null,"en"])")
        << true << QString::fromUtf8("Доброе утро. Как дела?") << "Dobroye utro. Kak dela?";
    QTest::newRow("the older form joins the sentences' romanisations")
        << QByteArray(R"([[["Доброго ранку. ","Доброе утро. ","Dobroho ranku. ","Dobroye utro. "],)"
                      R"(["Як справи?","Как дела?","Yak spravy?","Kak dela?"]],,"ru"])")
        << true << QString::fromUtf8("Доброго ранку. Як справи?") << "Dobroho ranku. Yak spravy?";
    // Here the romanisations lack the space that ends the translated sentence. Joined as they are
    // they would read "Dobroho ranku.Yak spravy?", so the separator must come from the sentence.
    // The row before has the space in both, and it must not be doubled.
    QTest::newRow("the older form parts romanisations as their sentences are parted")
        << QByteArray(R"([[["Доброго ранку. ","Доброе утро. ","Dobroho ranku.","Dobroye utro."],)"
                      R"(["Як справи?","Как дела?","Yak spravy?","Kak dela?"]],,"ru"])")
        << true << QString::fromUtf8("Доброго ранку. Як справи?") << "Dobroho ranku. Yak spravy?";
    QTest::newRow("the current form keeps line breaks")
        << QByteArray(R"([[["Привет\n","Hello\n",null,null,10],["мир","world",null,null,10],)"
                      R"([null,null,"Privet\nmir","Hello\nworld"]],null,"en"])")
        << true << QString::fromUtf8("Привет\nмир") << "Privet\nmir";
    // The separator between sentences can be a line end, and it must stay one in both texts
    // instead of becoming a space.
    QTest::newRow("the older form keeps line breaks")
        << QByteArray(R"([[["Привіт\n","Привет\n","Pryvit\n","Privet\n"],["світ","мир","svit","mir"]],,"ru"])") << true
        << QString::fromUtf8("Привіт\nсвіт") << "Pryvit\nsvit";
    // parseReply returns true here with both texts empty, so its result alone does not tell a
    // caller that there is a translation.
    QTest::newRow("a reply with no segments is an empty one") << QByteArray(R"([null,null,"en"])") << true << ""
                                                              << "";
    // This is well-formed JSON, but the outermost value has to be an array.
    QTest::newRow("an object is no reply") << QByteArray(R"({"sentences":[]})") << false << ""
                                           << "";
    QTest::newRow("a page is no reply") << QByteArray("<html>unusual traffic</html>") << false << ""
                                        << "";
    // The outer arrays are right, but the segment is the bare string "Hallo" where an array is
    // expected. The whole reply is then refused, not just that segment.
    QTest::newRow("a segment that is no array makes no reply") << QByteArray(R"([["Hallo"],null,"en"])") << false << ""
                                                               << "";
}

void TestGoogleTranslator::parseReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, readable);
    QFETCH(QString, translation);
    QFETCH(QString, transliteration);
    QString translated;
    QString romanised;
    QCOMPARE(omx::GoogleTranslator::parseReply(reply, &translated, &romanised), readable);
    // After a refused reply the two output strings are not looked at, so this test promises
    // nothing about their content.
    if (!readable)
        return;
    QCOMPARE(translated, translation);
    QCOMPARE(romanised, transliteration);
}

void TestGoogleTranslator::longTextIsSplitAndJoined()
{
    // The 500 characters beyond three full requests force a fourth piece, which also takes what
    // the cuts at sentence ends leave over from the first three.
    const QString text = longText(3 * omx::GoogleTranslator::MaxRequestLength + 500);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    QSignalSpy progressed(&translator, &omx::GoogleTranslator::notifyPieceTranslated);
    translator.translate(text, "en", "de");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);

    const QStringList pieces = m_server->texts();
    QCOMPARE(pieces.size(), 4);
    // Every piece but the last tells that the next one is asked for.
    QCOMPARE(progressed.count(), 3);
    // The search for each piece starts where the previous one ended. The text repeats its
    // sentences, and this keeps a piece from being matched with an earlier place.
    int position = 0;
    for (const QString &piece : pieces) {
        QVERIFY(piece.size() <= omx::GoogleTranslator::MaxRequestLength);
        QVERIFY2(piece.endsWith('.') || piece.endsWith('!') || piece.endsWith('?'), qPrintable(piece.right(20)));
        // In order, and nothing left out between them but white space.
        const int found = text.indexOf(piece, position);
        QVERIFY(found >= 0);
        // What lies between two pieces was not sent, so it may only be white space.
        QVERIFY(text.mid(position, found - position).trimmed().isEmpty());
        position = found + piece.size();
    }
    QCOMPARE(position, text.size());
    // The comparison covers the whole text, so the white space left out between the requests must
    // be back in the joined translation.
    QCOMPARE(translator.translation(), TranslationApiServer::translationOf(text));
}

void TestGoogleTranslator::textWithoutBreaksIsCutUnderTheLimit()
{
    // With no space or sentence end to cut at, the limit itself decides: two full pieces and one
    // of 10 characters.
    const QString text(2 * omx::GoogleTranslator::MaxRequestLength + 10, QChar('x'));
    omx::GoogleTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    translator.translate(text, "en", "de");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_server->texts().size(), 3);
    // Joined without a separator, the pieces must give the text again. A cut inside a word may
    // neither drop nor add a character.
    QCOMPARE(m_server->texts().join(QString()), text);
    QCOMPARE(translator.translation(), text.toUpper());
}

void TestGoogleTranslator::splitKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("pieces");

    // The outer spaces belong to no piece: the two in front become the lead, the two behind the
    // gap after "Hello world."
    QTest::newRow("a short text is one piece") << "  Hello world.  " << 50 << 1;
    // The pieces are "One two.", "Three four." and "Five six." with 8, 11 and 9 characters; two of
    // them together would exceed 12.
    QTest::newRow("sentences are not cut in the middle") << "One two. Three four. Five six." << 12 << 3;
    // "First line" has 10 characters and "second line" 11. Adding "third" with the two line ends
    // before it would make 18, over the limit of 14.
    QTest::newRow("a line end is a break") << "First line\nsecond line\n\nthird" << 14 << 3;
    // "alpha beta" fills the limit of 10 exactly and is allowed. "gamma delta" would need 11, so
    // each of these words becomes a piece.
    QTest::newRow("words are kept whole without a sentence end") << "alpha beta gamma delta" << 10 << 3;
    // Each character takes two code units, so a cut after three units would split the second one.
    // The cut moves back to two units, which gives three pieces.
    QTest::newRow("a surrogate pair is never cut")
        << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80") << 3 << 3;
}

void TestGoogleTranslator::splitKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, pieces);

    QString lead;
    // White space before the first piece goes to lead, and white space after a piece goes to that
    // piece's gap.
    const QList<omx::GoogleTranslator::Piece> split = omx::GoogleTranslator::splitText(text, limit, &lead);
    QCOMPARE(split.size(), pieces);
    QString joined = lead;
    for (const omx::GoogleTranslator::Piece &piece : split) {
        QVERIFY(piece.text.size() <= limit);
        QVERIFY(!piece.text.isEmpty());
        // No piece may begin or end with white space; it has to be in the lead or a gap, or the
        // joined text would lose track of it.
        QCOMPARE(piece.text, piece.text.trimmed());
        QVERIFY(!piece.text.at(0).isLowSurrogate());
        QVERIFY(!piece.text.at(piece.text.size() - 1).isHighSurrogate());
        joined += piece.text + piece.gap;
    }
    QCOMPARE(joined, text);
}

void TestGoogleTranslator::failureEndsWithAReason_data()
{
    QTest::addColumn<int>("mode");
    // Only a fragment of the message is given, and it is compared without regard to case, so the
    // wording around it may change.
    QTest::addColumn<QString>("reason");

    QTest::newRow("a refused connection") << int(TranslationApiServer::Refuse) << "refused the connection";
    QTest::newRow("a service that never answers") << int(TranslationApiServer::Hang) << "did not answer in time";
    QTest::newRow("a connection dropped without an answer")
        << int(TranslationApiServer::Drop) << "closed the connection";
    QTest::newRow("an HTTP error") << int(TranslationApiServer::ServerError) << "HTTP 503";
    // This failure has a reason of its own, apart from the general one that names the HTTP status.
    QTest::newRow("the rate limit") << int(TranslationApiServer::RateLimit) << "too many requests";
    QTest::newRow("an empty reply") << int(TranslationApiServer::EmptyBody) << "empty reply";
    QTest::newRow("a page instead of the array") << int(TranslationApiServer::Garbage) << "could not be read";
    QTest::newRow("an array without a translation") << int(TranslationApiServer::NoTranslation) << "no translation";
    QTest::newRow("a reply far larger than any translation") << int(TranslationApiServer::Huge) << "far larger";
    QTest::newRow("a redirect loop") << int(TranslationApiServer::RedirectLoop) << "too many redirects";
}

void TestGoogleTranslator::failureEndsWithAReason()
{
    QFETCH(int, mode);
    QFETCH(QString, reason);

    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    // A first, successful translation leaves a result behind, so that the end of the test can show
    // that a failure does not clear it.
    translator.translate("Earlier text.", "en", "de");
    QTRY_COMPARE(finished.count(), 1);

    // Short enough for the silent service, long enough for a loaded machine
    // to see every other failure as it is.
    translator.setTimeout(2000);
    // The server changes its behaviour while it runs, so the same translator meets the failure
    // with its second request.
    m_server->setMode(TranslationApiServer::Mode(mode));
    translator.translate("Hello.", "en", "de");
    // QTRY_COMPARE waits five seconds by default. The translator's timeout has to stay below that,
    // or the row with the silent service would fail before the reason is given.
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY2(failed.first().first().toString().contains(reason, Qt::CaseInsensitive),
             qPrintable(failed.first().first().toString()));
    QVERIFY(!translator.isRunning());
    // The earlier result stays; nothing else is reported.
    QTest::qWait(700);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(translator.translation(), QString("EARLIER TEXT."));
}

void TestGoogleTranslator::failureHalfWayThroughALongText()
{
    // The 1 lets one request be answered properly first, so the failure meets the second piece.
    m_server->setMode(TranslationApiServer::Garbage, 1);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    translator.translate(longText(3 * omx::GoogleTranslator::MaxRequestLength), "en", "de");
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(m_server->texts().size(), 2);
    // Time for a third request to appear; after the failure the remaining pieces must not be sent.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_server->texts().size(), 2);
    // The first piece was translated, but a partial result is not handed out, and there was no
    // earlier one to keep.
    QVERIFY(translator.translation().isEmpty());
}

void TestGoogleTranslator::unknownHostIsSaidPlainly()
{
    // A reserved name that no resolver knows.
    m_settings->setValue(omx::GoogleTranslator::ServiceUrlKey, "http://translate.invalid");
    RomanisingTranslator translator;
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    translator.translate("Nowhere.", "en", "de");
    // A name lookup can take far longer than the default five seconds, depending on the resolver.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QVERIFY2(failed.first().first().toString().contains("could not be found"),
             qPrintable(failed.first().first().toString()));
}

void TestGoogleTranslator::newRequestSupersedesTheRunningOne()
{
    // The delay holds back the first answer, so that request is still open when the second one
    // starts.
    m_server->setDelay(200);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    translator.translate("First text.", "en", "de");
    // Waiting until the server has the first text makes sure that a request truly under way is
    // replaced, not one still being prepared.
    QTRY_COMPARE(m_server->texts().size(), 1);
    translator.translate("Second text.", "en", "fr");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(translator.translation(), QString("SECOND TEXT."));
    // Twice the server's delay: a late answer to the first request would have come in by then and
    // must not change the result.
    QTest::qWait(400);
    QCOMPARE(finished.count(), 1);
    // Being replaced is not an error, so the user sees no failure message for the first text.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(translator.translation(), QString("SECOND TEXT."));
}

// A request superseded by a newer one ends as cancelled, so whoever waits for
// it is released; the newer one ends as usual.
void TestGoogleTranslator::everyRequestEndsInOneOutcome()
{
    m_server->setDelay(200);
    RomanisingTranslator translator;
    // One list for all three signals also records their order, which separate spies could not
    // show.
    QStringList outcomes;
    connect(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished, &translator,
            [&] { outcomes << "finished: " + translator.translation(); });
    connect(&translator, &omx::GoogleTranslator::notifyErrorOccured, &translator,
            [&](const QString &reason) { outcomes << "failed: " + reason; });
    connect(&translator, &omx::GoogleTranslator::notifyTranslationCancelled, &translator,
            [&] { outcomes << "cancelled"; });
    translator.translate("First text.", "en", "de");
    QTRY_COMPARE(m_server->texts().size(), 1);
    translator.translate("Second text.", "en", "fr");
    // Compared without waiting: the cancellation has to be signalled inside the second translate
    // call, before it returns and before the new request can end.
    QCOMPARE(outcomes, QStringList({ "cancelled" }));
    QTRY_COMPARE(outcomes.size(), 2);
    QTest::qWait(400);
    QCOMPARE(outcomes, QStringList({ "cancelled", "finished: SECOND TEXT." }));
    // A request that has ended is not cancelled again.
    translator.translate("Third text.", "en", "de");
    // A third entry that says "cancelled" would mean that translate treated the finished second
    // request as still running.
    QTRY_COMPARE(outcomes.size(), 3);
    QCOMPARE(outcomes.last(), QString("finished: THIRD TEXT."));
}

// Whatever the service's reply claims or is compressed with, the translator
// holds no more than the cap of it.
void TestGoogleTranslator::compressedReplyIsHeldWithinTheCap()
{
    // The body is below 2 MB as it is sent, so memory growth far beyond that must come from
    // unpacking it.
    QVERIFY(TranslationApiServer::inflatingBody().size() < 2 * 1024 * 1024);
    m_server->setMode(TranslationApiServer::CompressedHuge);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    // What serving the body costs the stand-in: a copy in its socket.
    const std::size_t serving = std::size_t(TranslationApiServer::inflatingBody().size()) * 2;
    std::size_t growth = 0;
    {
        // The probe is made after the translator and the spies and lives only in this block, so
        // the measurement stays close to the request itself.
        AllocationProbe probe;
        translator.translate("Hello.", "en", "de");
        // Either outcome ends the wait, so a reply wrongly accepted shows up in the check below
        // and not as a timeout after a minute.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count() + finished.count(), 1, 60000);
        growth = probe.peakGrowth();
    }
    QCOMPARE(finished.count(), 0);
    // The bound is the translator's own cap, plus the cost of serving the body, plus 4 MB for
    // everything else that the request allocates.
    const std::size_t allowance = std::size_t(omx::GoogleTranslator::MaxReplyBytes) + serving + 4 * 1024 * 1024;
    // Shifting by 20 bits divides by 1048576 and turns bytes into megabytes for the message.
    QVERIFY2(growth <= allowance, qPrintable(QString("%1 MB held").arg(growth >> 20)));
}

void TestGoogleTranslator::requestAfterAFailureStartsAfresh()
{
    m_server->setMode(TranslationApiServer::RateLimit);
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    QSignalSpy failed(&translator, &omx::GoogleTranslator::notifyErrorOccured);
    translator.translate("Again.", "en", "de");
    QTRY_COMPARE(failed.count(), 1);
    // The translator is kept and only the server recovers, so state left over from the failure
    // would show in the second request.
    m_server->setMode(TranslationApiServer::Serve);
    translator.translate("Again.", "en", "de");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(translator.translation(), QString("AGAIN."));
    // The same text is asked for twice: the refused request leaves nothing behind that would stop
    // or replace the second one.
    QCOMPARE(m_server->texts(), QStringList({ "Again.", "Again." }));
}

void TestGoogleTranslator::blankTextNeedsNoRequest()
{
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    translator.translate(" \n ", "en", "de");
    QTRY_COMPARE(finished.count(), 1);
    // The blank text comes back unchanged, with its line end, and the request still ends with the
    // finished signal, so a caller need not treat it specially.
    QCOMPARE(translator.translation(), QString(" \n "));
    QVERIFY(m_server->requests().isEmpty());
}

void TestGoogleTranslator::serviceAddressMustBeHttp_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");

    // Scheme, host and port are kept from the setting; its path and query are replaced by the
    // fixed path.
    QTest::newRow("https is taken with its port") << "https://api.example:8443/some/path?x=1"
                                                  << "https://api.example:8443/translate_a/single";
    // QUrl turns the scheme into lower case, so capital letters in the setting do no harm.
    QTest::newRow("http is taken") << "HTTP://127.0.0.1:8080"
                                   << "http://127.0.0.1:8080/translate_a/single";
    QTest::newRow("a file address falls back to the default") << "file:///etc/passwd"
                                                              << "https://translate.googleapis.com/translate_a/single";
    QTest::newRow("a script address falls back to the default")
        << "javascript:alert(1)"
        << "https://translate.googleapis.com/translate_a/single";
    // The scheme alone is not enough: without a host the setting is ignored like one with a
    // foreign scheme.
    QTest::newRow("an address without a host falls back to the default")
        << "https://"
        << "https://translate.googleapis.com/translate_a/single";
}

void TestGoogleTranslator::serviceAddressMustBeHttp()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    m_settings->setValue(omx::GoogleTranslator::ServiceUrlKey, configured);
    // serviceUrl is static and reads the setting on each call, so the choice is checked without a
    // translator or a request.
    QCOMPARE(omx::GoogleTranslator::serviceUrl().toString(), expected);
}

void TestGoogleTranslator::goesThroughTheProxyOfTheNetworkPage()
{
    // The service's host does not exist; only the proxy can answer.
    m_settings->setValue(omx::GoogleTranslator::ServiceUrlKey, "http://translate.example");
    {
        // The page lives only in this block. Its proxy must therefore stay in force after the page
        // is gone, as when a preferences dialog is closed.
        omx::NetworkPreferencePage page;
        page.loadSettings();
        // The widgets are found by object name. If one is renamed, findChild returns null and the
        // call on it crashes instead of failing a check.
        page.findChild<QRadioButton *>("m_manualProxyButton")->setChecked(true);
        page.findChild<QLineEdit *>("m_hostEdit")->setText("127.0.0.1");
        // The server that plays the service in the other tests plays the HTTP proxy here.
        page.findChild<QSpinBox *>("m_portSpinBox")->setValue(m_server->port());
        QVERIFY(page.applySettings());
    }
    RomanisingTranslator translator;
    QSignalSpy finished(&translator, &omx::GoogleTranslator::notifyTranslationProcessFinished);
    translator.translate("Through the proxy.", "en", "de");
    QTRY_COMPARE(finished.count(), 1);
    // A client sends a proxy the full address in the request line, but sends only the path to the
    // service itself, as translatesOneText sees it. The host in front proves which way the request
    // went.
    QVERIFY2(m_server->requests().first().startsWith("http://translate.example/translate_a/single?"),
             qPrintable(m_server->requests().first()));
    QCOMPARE(translator.translation(), QString("THROUGH THE PROXY."));
}

// With Qt Widgets in use this creates a QApplication, which the preference page needs for its
// widgets and the translator for its event loop.
QTEST_MAIN(TestGoogleTranslator)
#include "TestGoogleTranslator.moc"
