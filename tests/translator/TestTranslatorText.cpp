// The engine's text handling: how lines are escaped for the page's script,
// how result markup becomes plain text, where the page lives, and that the
// scripts are compiled in.

#include "translator/GoogleTranslatorViewQt.h"
#include "translator/RVTranslatorText.h"

#include "omx/Settings.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

namespace {

// The engine's waits and resource reads, as its own code uses them.
class EngineProbe : public GoogleTranslatorViewQt
{
public:
    using GoogleTranslatorViewQt::GoogleTranslatorViewQt;
    using GoogleTranslatorViewQt::readResourceText;
    using GoogleTranslatorViewQt::waitFor;
};

} // namespace

class TestTranslatorText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void escapeJavaScript_data();
    void escapeJavaScript();

    void cleanResult_data();
    void cleanResult();

    void urlTemplate_data();
    void urlTemplate();

    void retryPause_data();
    void retryPause();

    void engineIsItsOwnWidget();
    void scriptResources();
    void waitForKeepsEventsFlowing();
};

void TestTranslatorText::initTestCase()
{
    QCoreApplication::setOrganizationName("Rilvane");
    QCoreApplication::setApplicationName("TestTranslatorText");
}

void TestTranslatorText::escapeJavaScript_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain") << "Hello world"
                           << "Hello world";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("double quote") << "say \"hi\""
                                  << "say \\\"hi\\\"";
    QTest::newRow("single quote stays") << "it's"
                                        << "it's";
    QTest::newRow("backslash") << "C:\\temp"
                               << "C:\\\\temp";
    QTest::newRow("backslash before quote") << "\\\""
                                            << "\\\\\\\"";
    QTest::newRow("backspace") << "a\bb"
                               << "a\\bb";
    QTest::newRow("form feed") << "a\fb"
                               << "a\\fb";
    QTest::newRow("tab") << "a\tb"
                         << "a\\tb";
    QTest::newRow("line feed") << "a\nb"
                               << "a\\nb";
    QTest::newRow("carriage return") << "a\rb"
                                     << "a\\rb";
    QTest::newRow("at sign") << "me@example.org"
                             << "me (at) example.org";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                    << "a\\u2028b";
    QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b"
                                         << "a\\u2029b";
    QTest::newRow("non-ASCII stays") << QString::fromUtf8("Grüße, привет 😀") << QString::fromUtf8("Grüße, привет 😀");
    QTest::newRow("script text stays text") << "\");alert(1);(\""
                                            << "\\\");alert(1);(\\\"";
}

void TestTranslatorText::escapeJavaScript()
{
    QFETCH(QString, line);
    QFETCH(QString, escaped);
    QCOMPARE(RVTranslatorText::escapeJavaScript(line), escaped);
}

void TestTranslatorText::cleanResult_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("dots, blank, two lines") << ".......... Hello<br><span>World</span>"
                                            << "Hello\nWorld";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no dots keeps its start") << "Hello<br>World"
                                             << "Hello\nWorld";
    QTest::newRow("nine dots stay") << "......... Hello"
                                    << "......... Hello";
    QTest::newRow("eleven dots lose ten") << "........... Hello"
                                          << ". Hello";
    QTest::newRow("trailing breaks trimmed") << ".......... Hallo<br>Welt<br><br>"
                                             << "Hallo\nWelt";
    QTest::newRow("empty line inside kept") << "a<br><br>b"
                                            << "a\n\nb";
    QTest::newRow("upper-case break does not split") << "a<BR>b"
                                                     << "ab";
    QTest::newRow("self-closing break does not split") << "a<br/>b"
                                                       << "ab";
    QTest::newRow("tags with attributes") << "<span title=\"Hello\" class=\"hps\">Hallo</span> <b>Welt</b>"
                                          << "Hallo Welt";
    QTest::newRow("upper-case tags") << "<SPAN>Hallo</SPAN>"
                                     << "Hallo";
    QTest::newRow("white space trimmed") << "\t  Hallo \n"
                                         << "Hallo";
    QTest::newRow("encoded ampersand decoded") << "Tom &amp; Jerry"
                                               << "Tom & Jerry";
    QTest::newRow("encoded brackets are text") << "&lt;b&gt;bold&lt;/b&gt;"
                                               << "<b>bold</b>";
    QTest::newRow("double encoding decoded once") << "&amp;lt;"
                                                  << "&lt;";
    QTest::newRow("non-breaking space") << "a&nbsp;b" << QString("a") + QChar(0x00a0) + "b";
    QTest::newRow("numeric references") << "&#34;&#x41;&#X1F600;" << QString::fromUtf8("\"A😀");
    QTest::newRow("unknown and broken references stay") << "&bogus; &#0; &amp"
                                                        << "&bogus; &#0; &amp";
    QTest::newRow("dots behind a tag") << "<span>..........</span> Hallo"
                                       << "Hallo";
}

void TestTranslatorText::cleanResult()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(RVTranslatorText::cleanResult(html), text);
}

void TestTranslatorText::urlTemplate_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("url");

    QTest::newRow("not set") << QVariant() << "https://page.rilvane.invalid/";
    QTest::newRow("host only") << QVariant("https://translate.example.org") << "https://translate.example.org/";
    QTest::newRow("port kept, path and query dropped")
        << QVariant("http://127.0.0.1:8080/some/path?hl=de#top") << "http://127.0.0.1:8080/";
    QTest::newRow("user info dropped") << QVariant("https://user:secret@example.org") << "https://example.org/";
    QTest::newRow("other scheme") << QVariant("file:///etc/passwd") << "https://page.rilvane.invalid/";
    QTest::newRow("script scheme") << QVariant("javascript:alert(1)") << "https://page.rilvane.invalid/";
    QTest::newRow("no host") << QVariant("https://") << "https://page.rilvane.invalid/";
    QTest::newRow("garbage") << QVariant("not a url at all") << "https://page.rilvane.invalid/";
}

void TestTranslatorText::urlTemplate()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, url);
    if (setting.isValid())
        omx::Settings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, setting);
    else
        omx::Settings::instance()->settings()->remove(GoogleTranslatorViewQt::ServiceUrlKey);
    QCOMPARE(GoogleTranslatorViewQt::urlTemplate().toString(), url);
}

void TestTranslatorText::retryPause_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("limit");
    QTest::addColumn<QList<int>>("pauses");

    QTest::newRow("defaults: from a second, doubling, up to a minute")
        << QVariant() << QVariant() << QList<int>({ 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000 });
    QTest::newRow("settings of their own") << QVariant(100) << QVariant(400) << QList<int>({ 100, 200, 400, 400 });
    QTest::newRow("a limit below the first pause holds the first")
        << QVariant(500) << QVariant(100) << QList<int>({ 500, 500 });
    QTest::newRow("unusable values give the defaults")
        << QVariant("soon") << QVariant(-5) << QList<int>({ 1000, 2000, 4000 });
    QTest::newRow("many failures in a row do not overflow")
        << QVariant(1000) << QVariant(2147483647) << QList<int>({ 1000, 2000, 4000 });
}

void TestTranslatorText::retryPause()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, limit);
    QFETCH(QList<int>, pauses);
    QSettings *store = omx::Settings::instance()->settings();
    const struct {
        const char *key;
        QVariant value;
    } settings[] = { { GoogleTranslatorViewQt::RetryPauseKey, first },
                     { GoogleTranslatorViewQt::RetryPauseLimitKey, limit } };
    for (const auto &setting : settings) {
        if (setting.value.isValid())
            store->setValue(setting.key, setting.value);
        else
            store->remove(setting.key);
    }
    for (int attempt = 1; attempt <= pauses.size(); ++attempt)
        QCOMPARE(GoogleTranslatorViewQt::retryPause(attempt), pauses.at(attempt - 1));
    const int longest = GoogleTranslatorViewQt::retryPause(1000);
    QVERIFY(longest > 0);
    QVERIFY(longest >= pauses.last());
}

void TestTranslatorText::engineIsItsOwnWidget()
{
    QWidget owner;
    GoogleTranslatorViewQt engine(nullptr, &owner);
    RVTranslator *translator = qobject_cast<RVTranslator *>(static_cast<QObject *>(&engine));
    QCOMPARE(translator, static_cast<RVTranslator *>(&engine));
    QVERIFY(engine.qt_metacast("RVTranslator") == translator);
    QCOMPARE(translator->widget(), static_cast<QWidget *>(&engine));
    QCOMPARE(engine.parentWidget(), &owner);
    QCOMPARE(engine.minimumSize(), QSize(1, 1));
    QCOMPARE(engine.maximumSize(), QSize(1, 1));
    QCOMPARE(engine.sizePolicy(), QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum));
}

void TestTranslatorText::scriptResources()
{
    // Reading the scripts also registers the library's resources.
    GoogleTranslatorViewQt engine(nullptr);
    Q_UNUSED(engine);

    QCOMPARE(EngineProbe::readResourceText(":/scripts/clear.html"), QString("<html><body></body></html>\n"));

    const QString jquery = EngineProbe::readResourceText(":/scripts/jquery.min.js");
    QVERIFY(jquery.startsWith("/*! jQuery"));
    QVERIFY(jquery.size() > 10000);

    QFile script(":/scripts/ServiceScriptsQt.js");
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray bytes = script.readAll();
    for (char c : bytes)
        QVERIFY2(uchar(c) < 0x80 && c != '\0', "the page script is plain ASCII");
    for (const char *function :
         { "controlResultBox", "checkTranslationBox", "checkTransliterationBox", "addTranslationText",
           "replaceTranslationText", "clickTranslateText", "triggerClipboardEvent", "turnOnInteractive",
           "turnOffInteractive", "clickLink", "deleteAllCookies", "resetTranslationResult" })
        QVERIFY2(bytes.contains(QByteArray("function ") + function + "("), function);

    // An unreadable script leaves a trace.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("script resource not readable: \":/scripts/missing.js\""));
    QCOMPARE(EngineProbe::readResourceText(":/scripts/missing.js"), QString());
}

void TestTranslatorText::waitForKeepsEventsFlowing()
{
    EngineProbe engine(nullptr);
    bool fired = false;
    QTimer::singleShot(5, this, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    engine.waitFor(37);
    QVERIFY(clock.elapsed() >= 37);
    QVERIFY(fired);
}

QTEST_MAIN(TestTranslatorText)
#include "TestTranslatorText.moc"
