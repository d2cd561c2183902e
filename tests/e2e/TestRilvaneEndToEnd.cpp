// rilvane from start to end as a person uses it: the real program, each
// start a process of its own in a home of its own, on the stand-in
// translation page on loopback, driven with real key presses and mouse
// clicks on the X server (xdotool).

#include "controller/RVController.h"
#include "controller/RVToolBarProvider.h"
#include "editor/RVEditorView.h"

#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"
#include "support/ProgramHome.h"
#include "support/TranslationApiServer.h"
#include "support/TranslationPageServer.h"
#include "translator/GoogleTranslatorViewQt.h"

#include "omq/QtMainWindow.h"
#include "omx/web/GoogleTranslator.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int StepTimeoutMs = 20000;
constexpr int ExitTimeoutMs = 20000;
const char ProductName[] = "ombrel Rilvane 2016";
// The background of the transliteration picture.
const QRgb PictureColor = qRgb(255, 252, 208);

// Runs xdotool; its output, trimmed.
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(StepTimeoutMs))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The visible windows whose name matches the pattern; of one process only
// when its id is given.
QStringList windowsNamed(const QString &pattern, qint64 pid = 0)
{
    QStringList arguments({ "search", "--all", "--onlyvisible" });
    if (pid > 0)
        arguments << "--pid" << QString::number(pid);
    arguments << "--name" << pattern;
    const QString found = xdotool(arguments);
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

QString waitForWindow(const QString &pattern, qint64 pid = 0)
{
    QString window;
    const bool found = QTest::qWaitFor(
        [&] {
            window = windowsNamed(pattern, pid).value(0);
            return !window.isEmpty();
        },
        StepTimeoutMs);
    Q_UNUSED(found);
    return window;
}

// Input goes to the window as a person's would: focus, then keys.
void focus(const QString &window)
{
    xdotool({ "windowfocus", "--sync", window });
    QTest::qWait(200);
}

void keys(const QString &sequence)
{
    xdotool({ "key", "--clearmodifiers", sequence });
    QTest::qWait(150);
}

void type(const QString &text)
{
    xdotool({ "type", "--delay", "30", text });
    QTest::qWait(150);
}

// The file dialog ("Save as" unless named) has the focus in its file name:
// replace it and accept.
bool answerFileDialog(const QString &path, const QString &title = QStringLiteral("^Save as$"))
{
    const QString dialog = waitForWindow(title);
    if (dialog.isEmpty())
        return false;
    focus(dialog);
    keys(QStringLiteral("ctrl+a"));
    type(path);
    keys(QStringLiteral("Return"));
    return QTest::qWaitFor([&] { return windowsNamed(title).isEmpty(); }, StepTimeoutMs);
}

// The error box, titled with the program's name alone: OK closes it.
bool dismissErrorBox()
{
    const QString title = QStringLiteral("^") + QLatin1String(ProductName) + QStringLiteral("$");
    const QString box = waitForWindow(title);
    if (box.isEmpty())
        return false;
    focus(box);
    keys(QStringLiteral("Return"));
    return QTest::qWaitFor([&] { return windowsNamed(title).isEmpty(); }, StepTimeoutMs);
}

bool screenShows(QRgb color)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    for (int y = 0; y < shot.height(); y += 2) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if ((line[x] & 0xffffff) == (color & 0xffffff))
                return true;
        }
    }
    return false;
}

RVDocumentState readDocument(const QString &path)
{
    RVDocumentState state;
    RVDocumentFile().read(path, state);
    return state;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where things sit in rilvane's first window.
struct WindowLayout {
    QPoint transliterationBox;
    QPoint fileMenu;
};

// A window laid out as rilvane's first window is, never mapped.
WindowLayout firstWindowLayout()
{
    omq::QtMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RVController *controller = new RVController(&window);
    QFile sheet(QStringLiteral(RV_SOURCE_DIR "/resources/styles/style_win10.css"));
    if (sheet.open(QIODevice::ReadOnly))
        window.setStyleSheet(QString::fromUtf8(sheet.readAll()).simplified());
    window.setCentralWidget(controller->editorView());
    window.addToolBar(controller->toolBarProvider()->createToolBar(&window));
    window.setGeometry(200, 100, 800, 600);
    window.show();
    QCoreApplication::processEvents();
    QCheckBox *box = window.findChild<QCheckBox *>(QStringLiteral("transliterationCheckBox"));
    QMenuBar *bar = window.menuBar();
    const WindowLayout layout { box->mapTo(&window, QPoint(8, box->height() / 2)),
                                bar->mapTo(&window, bar->actionGeometry(bar->actions().first()).center()) };
    window.hide();
    return layout;
}

void click(const QString &window, const QPoint &point)
{
    xdotool({ "mousemove", "--window", window, QString::number(point.x()), QString::number(point.y()), "click", "1" });
    QTest::qWait(300);
}

// Save As has no key on every platform: File, then its seventh entry.
void chooseSaveAs(const QString &window, const WindowLayout &layout)
{
    focus(window);
    click(window, layout.fileMenu);
    for (int entry = 0; entry < 6; ++entry)
        keys(QStringLiteral("Down"));
    keys(QStringLiteral("Return"));
}

} // namespace

class TestRilvaneEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void translatesWithTheSettingsAsTheyCome();
    void personUsesRilvane();
    void firstSaveOnAFreshProfileGoesToTheDocuments();

private:
    void start(QProcess &process, const QStringList &arguments);
    void start(QProcess &process, const ProgramHome &home, const QStringList &arguments,
               const QProcessEnvironment &extra = QProcessEnvironment());
    void writeSettings(const ProgramHome &home);

    TranslationPageServer m_server;
    QScopedPointer<RVLanguageManager> m_languages;
    QTemporaryDir m_dir;
    QScopedPointer<ProgramHome> m_home;
    QList<QProcess *> m_processes;
};

void TestRilvaneEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.start());
    m_languages.reset(new RVLanguageManager);
    omx::WebLanguageManager::registerInstance(m_languages.data());
    RVSettings::instance()->setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());

    m_home.reset(new ProgramHome(m_dir.filePath(QStringLiteral("home"))));
    writeSettings(*m_home);
}

void TestRilvaneEndToEnd::writeSettings(const ProgramHome &home)
{
    QSettings settings(home.root() + QStringLiteral("/config/ombrel/") + QLatin1String(ProductName)
                           + QStringLiteral(".conf"),
                       QSettings::IniFormat);
    settings.setValue(GoogleTranslatorViewQt::ServiceUrlKey, m_server.baseUrl().toString());
    settings.setValue(QStringLiteral("/app/isFirstRun"), false);
    settings.setValue(QStringLiteral("/app/showIntroductionAtStart"), false);
    settings.setValue(QStringLiteral("/pref/sourceLanguageIsoCode"), QStringLiteral("en"));
    settings.setValue(QStringLiteral("/pref/targetLanguageIsoCode"), QStringLiteral("ru"));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestRilvaneEndToEnd::cleanupTestCase()
{
    for (QProcess *process : qAsConst(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    qDeleteAll(m_processes);
}

void TestRilvaneEndToEnd::start(QProcess &process, const QStringList &arguments)
{
    start(process, *m_home, arguments, QProcessEnvironment());
}

void TestRilvaneEndToEnd::start(QProcess &process, const ProgramHome &home, const QStringList &arguments,
                                const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = home.environment();
    environment.insert(extra);
    // The real X server of the test, for real input.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rilvane"), arguments);
    QVERIFY(process.waitForStarted());
}

// A new user's first start: nothing set but the web API's address, which
// our own translation page asks; it is on loopback here.
void TestRilvaneEndToEnd::translatesWithTheSettingsAsTheyCome()
{
    TranslationApiServer api;
    QVERIFY(api.start());
    const ProgramHome home(m_dir.filePath(QStringLiteral("new-user")));
    QSettings settings(home.root() + QStringLiteral("/config/ombrel/") + QLatin1String(ProductName)
                           + QStringLiteral(".conf"),
                       QSettings::IniFormat);
    settings.setValue(QLatin1String(omx::GoogleTranslator::ServiceUrlKey), api.baseUrl().toString());
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
    const QString document = m_dir.filePath(QStringLiteral("first.rvd"));
    const WindowLayout layout = firstWindowLayout();

    QProcess *process = new QProcess;
    m_processes << process;
    start(*process, home, {});
    // The first start shows Getting Started over the window.
    const QString introduction = waitForWindow(QStringLiteral("^Getting Started$"), process->processId());
    QVERIFY2(!introduction.isEmpty(), "no Getting Started dialog");
    focus(introduction);
    keys(QStringLiteral("Escape"));
    const QString window = waitForWindow(QLatin1String(ProductName), process->processId());
    QVERIFY2(!window.isEmpty(), "no main window");

    // Type, Translate: the service is asked as rilvane-classic asks it.
    focus(window);
    type(QStringLiteral("hello world"));
    keys(QStringLiteral("ctrl+t"));
    QTRY_COMPARE_WITH_TIMEOUT(api.texts(), QStringList({ QStringLiteral("hello world") }), StepTimeoutMs);
    const QUrlQuery query = api.queries().first();
    QCOMPARE(query.queryItemValue(QStringLiteral("sl")), QStringLiteral("auto"));
    QCOMPARE(query.queryItemValue(QStringLiteral("tl")), QStringLiteral("de"));

    // The translation is in the window's document once it has come.
    chooseSaveAs(window, layout);
    QVERIFY(answerFileDialog(document));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(document), StepTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT((focus(window), keys(QStringLiteral("ctrl+s")),
                               readDocument(document).value(QStringLiteral("editor.target.text")).toString()),
                              TranslationApiServer::translationOf(QStringLiteral("hello world")), StepTimeoutMs);
    QCOMPARE(readDocument(document).value(QStringLiteral("editor.source.text")).toString(),
             QStringLiteral("hello world"));

    // A failing service is reported in a box of the window.
    api.setMode(TranslationApiServer::InternalError);
    const int windows = windowsNamed(QStringLiteral(".*"), process->processId()).size();
    focus(window);
    keys(QStringLiteral("ctrl+t"));
    QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral(".*"), process->processId()).size() > windows, StepTimeoutMs);
    QCOMPARE(api.texts().size(), 2);
    keys(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral(".*"), process->processId()).size(), windows, StepTimeoutMs);

    // The failure changed nothing of the saved document: it quits without
    // a question.
    focus(window);
    keys(QStringLiteral("ctrl+q"));
    QCOMPARE(ProgramHome::waitForExit(*process, ExitTimeoutMs), 0);
}

void TestRilvaneEndToEnd::personUsesRilvane()
{
    const QString document = m_dir.filePath(QStringLiteral("letter.rvd"));
    const QString copy = m_dir.filePath(QStringLiteral("copy.rvd"));
    const QString exported = m_dir.filePath(QStringLiteral("translation.txt"));
    const QString other = m_dir.filePath(QStringLiteral("other.rvd"));
    const WindowLayout layout = firstWindowLayout();

    // Type, translate, ask for the transliteration.
    QProcess *first = new QProcess;
    m_processes << first;
    start(*first, {});
    QString window = waitForWindow(QLatin1String(ProductName));
    QVERIFY2(!window.isEmpty(), "no main window");
    QVERIFY(!screenShows(PictureColor));
    focus(window);
    type(QStringLiteral("hello world"));
    keys(QStringLiteral("ctrl+t"));
    click(window, layout.transliterationBox);
    QTRY_VERIFY_WITH_TIMEOUT(screenShows(PictureColor), StepTimeoutMs);

    // Save as a document, then quit.
    chooseSaveAs(window, layout);
    QVERIFY(answerFileDialog(document));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(document), StepTimeoutMs);
    RVDocumentState state = readDocument(document);
    QCOMPARE(state.value(QStringLiteral("editor.source.text")).toString(), QStringLiteral("hello world"));
    QVERIFY2(state.value(QStringLiteral("editor.target.text")).toString().startsWith(QStringLiteral("привет мир")),
             qPrintable(state.value(QStringLiteral("editor.target.text")).toString()));
    QCOMPARE(state.value(QStringLiteral("editor.target.iso")).toString(), QStringLiteral("ru"));
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({ "getwindowname", window }),
                              QLatin1String(ProductName) + QStringLiteral(" - letter.rvd"), StepTimeoutMs);
    focus(window);
    keys(QStringLiteral("ctrl+q"));
    QCOMPARE(ProgramHome::waitForExit(*first, ExitTimeoutMs), 0);

    // A new start with the document: the texts and the languages are back.
    QProcess *second = new QProcess;
    m_processes << second;
    start(*second, { document });
    window = waitForWindow(QStringLiteral(" - letter.rvd$"));
    QVERIFY2(!window.isEmpty(), "the document's window did not open");
    chooseSaveAs(window, layout);
    QVERIFY(answerFileDialog(copy));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), StepTimeoutMs);
    const RVDocumentState reopened = readDocument(copy);
    for (const char *key : { "editor.source.iso", "editor.source.text", "editor.target.iso", "editor.target.text" })
        QCOMPARE(reopened.value(QLatin1String(key)), state.value(QLatin1String(key)));

    // The translation exported as UTF-8 with a byte-order mark.
    focus(window);
    keys(QStringLiteral("ctrl+alt+s"));
    QVERIFY(answerFileDialog(exported));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(exported), StepTimeoutMs);
    QVERIFY(fileBytes(exported).startsWith(QByteArray("\xEF\xBB\xBF") + QStringLiteral("привет мир").toUtf8()));

    // Ctrl+S saves the changed document once: nothing is left to save after it.
    focus(window);
    keys(QStringLiteral("End"));
    type(QStringLiteral(" again"));
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({ "getwindowname", window }).endsWith(QLatin1Char('*')), StepTimeoutMs);
    keys(QStringLiteral("ctrl+s"));
    QTRY_COMPARE_WITH_TIMEOUT(readDocument(copy).value(QStringLiteral("editor.source.text")).toString(),
                              QStringLiteral("hello world again"), StepTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(xdotool({ "getwindowname", window }),
                              QLatin1String(ProductName) + QStringLiteral(" - copy.rvd"), StepTimeoutMs);

    // A later start hands its file to the running instance, which opens it
    // in a window of its own.
    RVDocumentState otherState;
    otherState.insert(QStringLiteral("editor.source.text"), QStringLiteral("good morning"));
    QVERIFY(RVDocumentFile().write(other, otherState));
    QProcess third;
    start(third, { other });
    QCOMPARE(ProgramHome::waitForExit(third, ExitTimeoutMs), 0);
    const QString otherWindow = waitForWindow(QStringLiteral(" - other.rvd$"));
    QVERIFY2(!otherWindow.isEmpty(), "the forwarded document did not open");
    QVERIFY(otherWindow != window);
    QCOMPARE(windowsNamed(QLatin1String(ProductName)).size(), 2);

    // Closing with unsaved changes asks; Cancel keeps the window.
    focus(otherWindow);
    type(QStringLiteral("!"));
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({ "getwindowname", otherWindow }).endsWith(QLatin1Char('*')), StepTimeoutMs);
    const QStringList before = windowsNamed(QStringLiteral(".*"));
    keys(QStringLiteral("ctrl+w"));
    QStringList question;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(question = windowsNamed(QStringLiteral(".*"))).isEmpty() && question.size() > before.size(), StepTimeoutMs);
    keys(QStringLiteral("Escape"));
    QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral(".*")).size(), before.size(), StepTimeoutMs);
    QTest::qWait(500);
    QCOMPARE(windowsNamed(QStringLiteral(" - other.rvd\\*$")), QStringList(otherWindow));
    QCOMPARE(second->state(), QProcess::Running);

    // A failed open leaves the windows as they were: Open... with a damaged
    // document while the window holds changes, then a later start with it
    // and many missing files, which share one box.
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.rvd"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("4f475256000007d000000005"));
    }
    const QStringList shown = windowsNamed(QStringLiteral(".*"));
    focus(otherWindow);
    keys(QStringLiteral("ctrl+o"));
    QVERIFY(answerFileDialog(damaged, QStringLiteral("^Open Documents$")));
    QVERIFY2(dismissErrorBox(), "no error box for the damaged document");
    QTest::qWait(500);
    QCOMPARE(windowsNamed(QStringLiteral(".*")).size(), shown.size());

    QStringList batch { damaged };
    for (int i = 0; i < 100; ++i)
        batch << m_dir.filePath(QStringLiteral("missing-%1.rvd").arg(i));
    QProcess fourth;
    start(fourth, batch);
    QCOMPARE(ProgramHome::waitForExit(fourth, ExitTimeoutMs), 0);
    QVERIFY2(dismissErrorBox(), "no error box for the forwarded files");
    QTest::qWait(500);
    QCOMPARE(windowsNamed(QStringLiteral(".*")).size(), shown.size());
    QVERIFY(windowsNamed(QLatin1String(ProductName)).size() == 2);
    QCOMPARE(second->state(), QProcess::Running);
}

// A new user's first Save As: no folder is remembered yet, so the dialog
// starts in the documents folder, and a name typed without a folder lands
// there.
void TestRilvaneEndToEnd::firstSaveOnAFreshProfileGoesToTheDocuments()
{
    const ProgramHome home(m_dir.filePath(QStringLiteral("fresh")));
    writeSettings(home);
    const QString documents = home.root() + QStringLiteral("/user/Documents");
    QVERIFY(QDir().mkpath(documents));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.root() + QStringLiteral("/user"));
    const WindowLayout layout = firstWindowLayout();
    // Only this start's window is on the screen.
    for (QProcess *earlier : qAsConst(m_processes)) {
        earlier->kill();
        earlier->waitForFinished();
    }
    QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QLatin1String(ProductName)).isEmpty(), StepTimeoutMs);

    QProcess *process = new QProcess;
    m_processes << process;
    start(*process, home, {}, environment);
    const QString window = waitForWindow(QLatin1String(ProductName));
    QVERIFY2(!window.isEmpty(), "no main window");
    focus(window);
    type(QStringLiteral("a note"));
    chooseSaveAs(window, layout);
    QVERIFY(answerFileDialog(QStringLiteral("mynote")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(documents + QStringLiteral("/mynote.rvd")), StepTimeoutMs);
    QCOMPARE(
        readDocument(documents + QStringLiteral("/mynote.rvd")).value(QStringLiteral("editor.source.text")).toString(),
        QStringLiteral("a note"));
    focus(window);
    keys(QStringLiteral("ctrl+q"));
    QCOMPARE(ProgramHome::waitForExit(*process, ExitTimeoutMs), 0);
}

QTEST_MAIN(TestRilvaneEndToEnd)
#include "TestRilvaneEndToEnd.moc"
