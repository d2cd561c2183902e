/*
 * Writes values through omx::Settings, flushes them with sync() and reads them back through a
 * second QSettings opened on the same file name in INI format. The shared instance and the
 * application store outlive a single test, so init() empties them before each data row runs. The
 * last two tests delete both and change the organisation or application name, which makes the next
 * call build a store on another file. The damaged-value test also edits the file's bytes between
 * writing and opening it, so its order of steps matters.
 */
#include "omx/Settings.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

// The framework's one store: what goes in comes back out, also from a fresh
// store over the same file, as after a restart.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emptyStore();
    void recentFiles_data();
    void recentFiles();
    void lastFileDirectory_data();
    void lastFileDirectory();
    void geometryAndState();
    void instanceRegistration();
    void storeWithoutOrganisation();
    void damagedValueReadsAsMissing_data();
    void damagedValueReadsAsMissing();
};

void TestSettingsStore::initTestCase()
{
    // These names decide which file the store uses, so they are set here, before init() first asks
    // for the instance.
    QCoreApplication::setOrganizationName(QStringLiteral("RilvaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TestSettingsStore"));
}

void TestSettingsStore::init()
{
    // The file outlives the process, so values from an earlier run or row would otherwise make
    // emptyStore() fail.
    omx::Settings::instance()->settings()->clear();
    omx::Settings::instance()->sync();
}

void TestSettingsStore::emptyStore()
{
    omx::Settings *settings = omx::Settings::instance();
    QCOMPARE(settings->settings(), omx::Settings::applicationStore());
    QVERIFY(settings->mainWindowGeometry().isEmpty());
    QVERIFY(settings->mainWindowState().isEmpty());
    QVERIFY(settings->lastFileDirectory().isEmpty());
    QVERIFY(settings->recentFiles().isEmpty());
}

void TestSettingsStore::recentFiles_data()
{
    QTest::addColumn<QStringList>("files");

    // An empty list must come back empty, not as a list holding one empty string.
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList { QStringLiteral("/home/ada/a.rvd") };
    // A single entry with a comma must not split into two.
    QTest::newRow("one with comma") << QStringList { QStringLiteral("/home/ada/notes, draft.rvd") };
    // The paths are in no alphabetical order, so a store that sorted them would be noticed.
    QTest::newRow("order kept") << QStringList { QStringLiteral("/b/second.rvd"), QStringLiteral("/a/first.rvd"),
                                                 QStringLiteral("/c/third.txt") };
    QTest::newRow("unicode and quotes") << QStringList { QStringLiteral("/home/zoë/Übersetzung \"1\".rvd"),
                                                         QStringLiteral("/tmp/日本語.rvd") };
}

void TestSettingsStore::recentFiles()
{
    QFETCH(QStringList, files);

    omx::Settings *settings = omx::Settings::instance();
    settings->setRecentFiles(files);
    // The same object must return the list even before sync() has been called.
    QCOMPARE(settings->recentFiles(), files);
    settings->sync();

    QSettings reopened(settings->settings()->fileName(), QSettings::IniFormat);
    omx::Settings fresh(&reopened);
    QCOMPARE(fresh.recentFiles(), files);
}

void TestSettingsStore::lastFileDirectory_data()
{
    QTest::addColumn<QString>("directory");
    // A null and an empty QString compare equal, so either one satisfies this row.
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << "/home/ada/Documents";
    QTest::newRow("spaces and unicode") << "/home/ada/Meine Übersetzungen";
}

void TestSettingsStore::lastFileDirectory()
{
    QFETCH(QString, directory);

    omx::Settings *settings = omx::Settings::instance();
    // init() has cleared the store, so an empty directory would read back as empty even if it were
    // never stored. Setting another value first makes the "empty" row show that it replaces what
    // was there.
    settings->setLastFileDirectory(QStringLiteral("/somewhere/else"));
    settings->setLastFileDirectory(directory);
    settings->sync();

    QSettings reopened(settings->settings()->fileName(), QSettings::IniFormat);
    QCOMPARE(omx::Settings(&reopened).lastFileDirectory(), directory);
}

void TestSettingsStore::geometryAndState()
{
    // Holds each byte value from 0 to 255 once, so zeros, line ends, quotes and backslashes all
    // have to survive the text format.
    QByteArray geometry;
    for (int i = 0; i < 256; ++i)
        geometry.append(char(i));
    // The length is given because the data starts with zero bytes, where a constructor without one
    // would stop. Four bytes, the six of " state" and the literal's closing zero make 11.
    const QByteArray state = QByteArray("\x00\x00\x00\xff state", 11);

    omx::Settings *settings = omx::Settings::instance();
    settings->setMainWindowGeometry(geometry);
    settings->setMainWindowState(state);
    // This key lies below the one that holds the geometry itself, so "geometry" has to work as a
    // value and as a group at once.
    settings->setValue(QStringLiteral("/mainwindow/geometry/maximized"), true);
    settings->sync();

    QSettings reopened(settings->settings()->fileName(), QSettings::IniFormat);
    omx::Settings fresh(&reopened);
    QCOMPARE(fresh.mainWindowGeometry(), geometry);
    QCOMPARE(fresh.mainWindowState(), state);
    QCOMPARE(fresh.value(QStringLiteral("/mainwindow/geometry/maximized")).toBool(), true);
    // Geometry and state are separate values.
    QVERIFY(fresh.mainWindowGeometry() != fresh.mainWindowState());
}

void TestSettingsStore::instanceRegistration()
{
    omx::Settings *plain = omx::Settings::instance();
    QSettings other(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("RilvaneTests"),
                    QStringLiteral("TestSettingsStoreOther"));
    {
        // The inner block ends the registered instance's life, while the QSettings it wraps is
        // declared outside and outlives it.
        omx::Settings registered(&other);
        omx::Settings::registerInstance(&registered);
        QCOMPARE(omx::Settings::instance(), &registered);
        QCOMPARE(omx::Settings::instance()->settings(), &other);
    }
    // A destroyed instance is not handed out; a plain one takes its place.
    omx::Settings *replacement = omx::Settings::instance();
    QVERIFY(replacement);
    QCOMPARE(replacement->settings(), omx::Settings::applicationStore());
    // If instance() still hands out the same object, it must stay alive; it is deleted here just
    // when another one has replaced it.
    if (replacement != plain)
        delete plain;
}

void TestSettingsStore::storeWithoutOrganisation()
{
    // rilvane-classic sets no organisation name; its store must still be a
    // working file of its own.
    delete omx::Settings::instance();
    // The wrapper goes first because it refers to this store. With both gone, the next calls build
    // them from the names set by then.
    delete omx::Settings::applicationStore();
    QCoreApplication::setOrganizationName(QString());

    QSettings *store = omx::Settings::applicationStore();
    QCOMPARE(store->status(), QSettings::NoError);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The application name serves as folder and as file name: with /home/ada/.config this is
    // /home/ada/.config/TestSettingsStore/TestSettingsStore.conf.
    QCOMPARE(store->fileName(), config + QStringLiteral("/TestSettingsStore/TestSettingsStore.conf"));

    omx::Settings::instance()->setRecentFiles({ QStringLiteral("/classic/a.rvd") });
    omx::Settings::instance()->sync();
    // The status is checked again because a file that cannot be written shows up at sync(), not
    // when the store is created.
    QCOMPARE(store->status(), QSettings::NoError);
    QSettings reopened(store->fileName(), QSettings::IniFormat);
    QCOMPARE(omx::Settings(&reopened).recentFiles(), QStringList { QStringLiteral("/classic/a.rvd") });
}

// The data stream of a QStringList value that claims 2^31 entries.
static QByteArray hugeListStream()
{
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    // No entry follows the count, so reading the list runs out of data.
    out << quint32(QVariant::StringList) << quint8(0) << quint32(0x80000000u);
    return stream;
}

void TestSettingsStore::damagedValueReadsAsMissing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::newRow("the recent files claim 2^31 entries") << "/app/recentFiles" << QVariant(QStringList());
    // The default is true because a failed conversion to a flag would give false, which this row
    // can then tell apart.
    QTest::newRow("a flag that is a damaged list reads as its default") << "/pref/spellCheck" << QVariant(true);
}

void TestSettingsStore::damagedValueReadsAsMissing()
{
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);

    // A store of its own, written before the program starts.
    delete omx::Settings::instance();
    delete omx::Settings::applicationStore();
    // The preceding test leaves the organisation name empty, so it is set again.
    QCoreApplication::setOrganizationName(QStringLiteral("RilvaneTests"));
    // The hash of the row's name gives each row an application name, and so a file, of its own.
    QCoreApplication::setApplicationName(
        QStringLiteral("TestSettingsDamaged-%1").arg(qHash(QByteArray(QTest::currentDataTag()))));
    const QVariantMap map { { QStringLiteral("a"), 1 }, { QStringLiteral("b"), QStringLiteral("two") } };
    // Four raw bytes and the eight letters of "geometry" make 12.
    const QByteArray geometry("\x01\x02\xd9\xd0geometry", 12);
    QString fileName;
    {
        // Built from the same names as the application store, so that both use one file. The end
        // of the block destroys this object, which writes its values out before the file is edited
        // below.
        QSettings written(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                          QCoreApplication::applicationName());
        fileName = written.fileName();
        written.clear();
        written.setValue(QStringLiteral("/app/lastFileDirectory"), QStringLiteral("/home/ada, notes"));
        written.setValue(QStringLiteral("/mainwindow/geometry"), geometry);
        written.setValue(QStringLiteral("/good/map"), map);
        // A QByteArray is stored as text tagged @ByteArray, so changing the tag is enough to have
        // the same bytes read as a stream.
        written.setValue(key, hugeListStream());
    }
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The raw stream becomes the value's own stream.
    const int at = text.indexOf("=@ByteArray(", text.indexOf(key.mid(key.lastIndexOf('/') + 1).toLatin1() + '='));
    // The geometry is a @ByteArray too, so the search starts at the key's last part:
    // "/app/recentFiles" looks for "recentFiles=" first.
    QVERIFY(at > 0);
    // The 12 characters of "=@ByteArray(" give way to a shorter tag; the escaped bytes and the
    // closing bracket stay.
    text.replace(at, 12, "=@Variant(");
    // The new text is two characters shorter, so without Truncate the old end of the file would
    // remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    // The test fails if no such warning comes, so this also demands that the damaged key is
    // reported. The leading slash is cut off: "/app/recentFiles" is expected as "app/recentFiles".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(key.mid(1))));
    omx::Settings *settings = omx::Settings::instance();
    QCOMPARE(settings->value(key, defaultValue), defaultValue);
    QCOMPARE(settings->lastFileDirectory(), QStringLiteral("/home/ada, notes"));
    QCOMPARE(settings->mainWindowGeometry(), geometry);
    QCOMPARE(settings->value(QStringLiteral("/good/map")).toMap(), map);

    // Nothing else is lost when the store is written.
    settings->setRecentFiles({ QStringLiteral("/home/ada/b.rvd") });
    settings->sync();
    QSettings reopened(fileName, QSettings::IniFormat);
    // These reads go through a plain QSettings, so they check the stored values without the help
    // of omx::Settings.
    QCOMPARE(reopened.value(QStringLiteral("/app/lastFileDirectory")).toString(), QStringLiteral("/home/ada, notes"));
    QCOMPARE(reopened.value(QStringLiteral("/mainwindow/geometry")).toByteArray(), geometry);
    QCOMPARE(reopened.value(QStringLiteral("/good/map")).toMap(), map);
    QCOMPARE(reopened.value(QStringLiteral("/app/recentFiles")).toStringList(),
             QStringList { QStringLiteral("/home/ada/b.rvd") });
}

QTEST_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
