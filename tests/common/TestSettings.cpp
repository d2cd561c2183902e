#include "common/RVSettings.h"

#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// RVSettings over a store of the test's own.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void roundTrip_data();
    void roundTrip();
    void fontSetterRules_data();
    void fontSetterRules();
    void editorFont();
    void storedValueOfAnotherType();
    void destructorSyncs();
    void instanceReplacesPlainSettings();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QSettings> m_store;
    QScopedPointer<RVSettings> m_settings;
};

void TestSettings::init()
{
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new QSettings(m_dir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    m_settings.reset(new RVSettings(m_store.data()));
}

void TestSettings::cleanup()
{
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

void TestSettings::defaults()
{
    QCOMPARE(m_settings->sourceLanguageIsoCode(), QStringLiteral("--"));
    QCOMPARE(m_settings->targetLanguageIsoCode(), QStringLiteral("de"));
    QCOMPARE(m_settings->layoutOrientation(), int(Qt::Vertical));
    QCOMPARE(m_settings->editorFontSize(), 11);
    QCOMPARE(m_settings->editorFontFamily(), QStringLiteral("Calibri"));
    QVERIFY(m_settings->syncOpenDialog());
    QVERIFY(m_settings->confirmOnQuit());
    QVERIFY(m_settings->spellCheck());
    QVERIFY(m_settings->showIntroductionAtStart());
    QVERIFY(m_settings->isFirstRun());
    // Reading never writes a default into the store.
    QVERIFY(m_store->allKeys().isEmpty());
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("source") << "/pref/sourceLanguageIsoCode" << QVariant(QStringLiteral("fr"));
    QTest::newRow("target") << "/pref/targetLanguageIsoCode" << QVariant(QStringLiteral("ja"));
    QTest::newRow("orientation") << "/pref/layoutOrientation" << QVariant(int(Qt::Horizontal));
    QTest::newRow("font size") << "/pref/editorFontSize" << QVariant(17);
    QTest::newRow("font family") << "/pref/editorFontFamily" << QVariant(QStringLiteral("DejaVu Serif"));
    QTest::newRow("sync open dialog") << "/pref/syncOpenDialog" << QVariant(false);
    QTest::newRow("confirm on quit") << "/pref/confirmOnQuit" << QVariant(false);
    QTest::newRow("spell check") << "/pref/spellCheck" << QVariant(false);
    QTest::newRow("introduction") << "/app/showIntroductionAtStart" << QVariant(false);
    QTest::newRow("first run") << "/app/isFirstRun" << QVariant(false);
}

// Each setter writes its own key at once, and its getter reads it back before
// any sync.
void TestSettings::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    RVSettings *s = m_settings.data();
    const QHash<QString, std::function<void()>> setters = {
        { "/pref/sourceLanguageIsoCode", [&] { s->setSourceLanguageIsoCode(value.toString()); } },
        { "/pref/targetLanguageIsoCode", [&] { s->setTargetLanguageIsoCode(value.toString()); } },
        { "/pref/layoutOrientation", [&] { s->setLayoutOrientation(value.toInt()); } },
        { "/pref/editorFontSize", [&] { s->setEditorFontSize(value.toInt()); } },
        { "/pref/editorFontFamily", [&] { s->setEditorFontFamily(value.toString()); } },
        { "/pref/syncOpenDialog", [&] { s->setSyncOpenDialog(value.toBool()); } },
        { "/pref/confirmOnQuit", [&] { s->setConfirmOnQuit(value.toBool()); } },
        { "/pref/spellCheck", [&] { s->setSpellCheck(value.toBool()); } },
        { "/app/showIntroductionAtStart", [&] { s->setShowIntroductionAtStart(value.toBool()); } },
        { "/app/isFirstRun", [&] { s->setIsFirstRun(value.toBool()); } },
    };
    const QHash<QString, std::function<QVariant()>> getters = {
        { "/pref/sourceLanguageIsoCode", [&] { return QVariant(s->sourceLanguageIsoCode()); } },
        { "/pref/targetLanguageIsoCode", [&] { return QVariant(s->targetLanguageIsoCode()); } },
        { "/pref/layoutOrientation", [&] { return QVariant(s->layoutOrientation()); } },
        { "/pref/editorFontSize", [&] { return QVariant(s->editorFontSize()); } },
        { "/pref/editorFontFamily", [&] { return QVariant(s->editorFontFamily()); } },
        { "/pref/syncOpenDialog", [&] { return QVariant(s->syncOpenDialog()); } },
        { "/pref/confirmOnQuit", [&] { return QVariant(s->confirmOnQuit()); } },
        { "/pref/spellCheck", [&] { return QVariant(s->spellCheck()); } },
        { "/app/showIntroductionAtStart", [&] { return QVariant(s->showIntroductionAtStart()); } },
        { "/app/isFirstRun", [&] { return QVariant(s->isFirstRun()); } },
    };

    setters.value(key)();
    QCOMPARE(m_store->allKeys(), QStringList() << key.mid(1));
    QCOMPARE(m_store->value(key), value);
    QCOMPARE(getters.value(key)(), value);
}

void TestSettings::fontSetterRules_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("storedFamily");
    QTest::addColumn<int>("storedSize");

    QTest::newRow("both valid") << "DejaVu Sans" << 14 << "DejaVu Sans" << 14;
    QTest::newRow("empty family keeps the family") << "" << 14 << "Liberation Serif" << 14;
    QTest::newRow("size 0 keeps the size") << "DejaVu Sans" << 0 << "DejaVu Sans" << 9;
    QTest::newRow("negative size keeps the size") << "DejaVu Sans" << -1 << "DejaVu Sans" << 9;
}

void TestSettings::fontSetterRules()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QString, storedFamily);
    QFETCH(int, storedSize);

    m_settings->setEditorFontFamily(QStringLiteral("Liberation Serif"));
    m_settings->setEditorFontSize(9);

    m_settings->setEditorFontFamily(family);
    m_settings->setEditorFontSize(pointSize);
    QCOMPARE(m_settings->editorFontFamily(), storedFamily);
    QCOMPARE(m_settings->editorFontSize(), storedSize);
}

void TestSettings::editorFont()
{
    m_settings->setEditorFontFamily(QStringLiteral("Liberation Serif"));
    m_settings->setEditorFontSize(9);
    QFont font = m_settings->editorFont();
    QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(font.pointSize(), 9);

    // A pixel-sized font has no point size: the family is stored, the size stays.
    QFont pixelFont(QStringLiteral("DejaVu Sans"));
    pixelFont.setPixelSize(20);
    QCOMPARE(pixelFont.pointSize(), -1);
    m_settings->setEditorFont(pixelFont);
    QCOMPARE(m_settings->editorFontFamily(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(m_settings->editorFontSize(), 9);

    font = QFont(QStringLiteral("DejaVu Serif"), 16);
    m_settings->setEditorFont(font);
    QCOMPARE(m_settings->editorFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(m_settings->editorFont().pointSize(), 16);
}

void TestSettings::storedValueOfAnotherType()
{
    m_store->setValue(QStringLiteral("/pref/editorFontSize"), QStringLiteral("large"));
    QCOMPARE(m_settings->editorFontSize(), 0);
}

void TestSettings::destructorSyncs()
{
    const QString path = m_store->fileName();
    m_settings->setTargetLanguageIsoCode(QStringLiteral("it"));
    QVERIFY(!QFile::exists(path));
    m_settings.reset();
    QSettings reread(path, QSettings::IniFormat);
    QCOMPARE(reread.value(QStringLiteral("/pref/targetLanguageIsoCode")).toString(), QStringLiteral("it"));
}

void TestSettings::instanceReplacesPlainSettings()
{
    m_store->setValue(QStringLiteral("/pref/targetLanguageIsoCode"), QStringLiteral("fi"));
    omx::Settings::registerInstance(new omx::Settings(m_store.data()));
    RVSettings *settings = RVSettings::instance();
    QVERIFY(settings);
    QCOMPARE(omx::Settings::instance(), static_cast<omx::Settings *>(settings));
    QCOMPARE(settings->settings(), m_store.data());
    QCOMPARE(settings->targetLanguageIsoCode(), QStringLiteral("fi"));
    QCOMPARE(RVSettings::instance(), settings);
    delete settings;
}

QTEST_GUILESS_MAIN(TestSettings)
#include "TestSettings.moc"
