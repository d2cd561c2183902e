#include "omx/TranslationServiceProvider.h"
#include "omx/WebLanguage.h"
#include "omx/WebLanguageManager.h"
#include "omx/WebLanguagePair.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QtTest>

class TestLanguageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void lookUp_data();
    void lookUp();
    void registration();
    void orderedByName();
    void supportsFeature_data();
    void supportsFeature();
    void populatePopup_data();
    void populatePopup();
    void variantRoundTrip();
    void flagForEveryCode();

private:
    omx::WebLanguageManager *m_manager = nullptr;
};

void TestLanguageCatalogue::initTestCase()
{
    m_manager = new omx::WebLanguageManager;
    omx::WebLanguageManager::registerInstance(m_manager);
}

void TestLanguageCatalogue::cleanupTestCase()
{
    delete m_manager;
}

void TestLanguageCatalogue::lookUp_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isoCode");

    QTest::newRow("english") << "en"
                             << "English"
                             << "en";
    QTest::newRow("german") << "de"
                            << "German"
                            << "de";
    QTest::newRow("name with parentheses") << "my"
                                           << "Myanmar (Burmese)"
                                           << "my";
    QTest::newRow("detection") << "--"
                               << "Detect language"
                               << "--";
    // Whatever comes from a file must not come back as a code.
    QTest::newRow("unknown") << "xx" << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("upper case") << "EN" << QString() << QString();
    QTest::newRow("path") << "../../etc/passwd" << QString() << QString();
    QTest::newRow("url") << "en&tl=de" << QString() << QString();
    QTest::newRow("name instead of code") << "English" << QString() << QString();
}

void TestLanguageCatalogue::lookUp()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, isoCode);

    const omx::WebLanguage language = omx::WebLanguageManager::instance()->languageWithISOCode(code);
    QCOMPARE(language.name(), name);
    QCOMPARE(language.isoCode(), isoCode);
    QCOMPARE(language.isNull(), isoCode.isEmpty());
    QCOMPARE(language.icon().isNull(), isoCode.isEmpty() || isoCode == QLatin1String("--"));
}

void TestLanguageCatalogue::registration()
{
    QCOMPARE(omx::WebLanguageManager::instance(), m_manager);
    {
        omx::WebLanguageManager other;
        omx::WebLanguageManager::registerInstance(&other);
        QCOMPARE(omx::WebLanguageManager::instance(), &other);
    }
    // A destroyed manager leaves nothing dangling behind.
    QCOMPARE(omx::WebLanguageManager::instance(), static_cast<omx::WebLanguageManager *>(nullptr));
    omx::WebLanguageManager::registerInstance(m_manager);
}

void TestLanguageCatalogue::orderedByName()
{
    const QMap<QString, omx::WebLanguage> languages = m_manager->google()->supportedLanguages();
    QCOMPARE(languages.size(), m_manager->google()->isoCodes().size());
    QVERIFY(languages.size() > 50);
    QVERIFY(!languages.contains(QStringLiteral("Detect language")));

    QStringList names;
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        QCOMPARE(it.key(), it.value().name());
        names.append(it.value().name());
    }
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    QCOMPARE(names.first(), QStringLiteral("Afrikaans"));
    QCOMPARE(names.last(), QStringLiteral("Zulu"));
    // "Filipino" (tl) sorts by its name, not its code.
    QVERIFY(names.indexOf(QStringLiteral("Filipino")) < names.indexOf(QStringLiteral("Finnish")));
}

void TestLanguageCatalogue::supportsFeature_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("feature");
    QTest::addColumn<bool>("supported");

    QTest::newRow("russian") << "ru" << 1 << true;
    QTest::newRow("japanese") << "ja" << 1 << true;
    QTest::newRow("hindi") << "hi" << 1 << true;
    QTest::newRow("english") << "en" << 1 << false;
    QTest::newRow("german") << "de" << 1 << false;
    QTest::newRow("detection") << "--" << 1 << false;
    QTest::newRow("unknown code") << "xx" << 1 << false;
    QTest::newRow("unknown feature") << "ru" << 2 << false;
    QTest::newRow("no feature") << "ru" << 0 << false;
}

void TestLanguageCatalogue::supportsFeature()
{
    QFETCH(QString, code);
    QFETCH(int, feature);
    QFETCH(bool, supported);
    QCOMPARE(m_manager->google()->supportsFeature(code, feature), supported);
}

void TestLanguageCatalogue::populatePopup_data()
{
    QTest::addColumn<bool>("withDetection");
    QTest::newRow("source") << true;
    QTest::newRow("target") << false;
}

void TestLanguageCatalogue::populatePopup()
{
    QFETCH(bool, withDetection);

    QComboBox popup;
    popup.addItem(QStringLiteral("left over"));
    m_manager->google()->populatePopup(&popup, withDetection);

    const QMap<QString, omx::WebLanguage> languages = m_manager->google()->supportedLanguages();
    const int offset = withDetection ? 1 : 0;
    QCOMPARE(popup.count(), languages.size() + offset);
    if (withDetection) {
        QCOMPARE(popup.itemText(0), QStringLiteral("Detect language"));
        const auto detection = popup.itemData(0, Qt::UserRole).value<omx::WebLanguage>();
        QCOMPARE(detection.isoCode(), QStringLiteral("--"));
    }

    int row = offset;
    for (const omx::WebLanguage &language : languages) {
        QCOMPARE(popup.itemText(row), language.name());
        const QVariant data = popup.itemData(row, Qt::UserRole);
        QVERIFY(data.canConvert<omx::WebLanguage>());
        const auto stored = data.value<omx::WebLanguage>();
        QCOMPARE(stored.name(), language.name());
        QCOMPARE(stored.isoCode(), language.isoCode());
        QVERIFY(!popup.itemIcon(row).isNull());
        ++row;
    }
    // Finding an entry by its visible text, as the preference page does.
    QCOMPARE(popup.findText(QStringLiteral("German"), Qt::MatchExactly | Qt::MatchCaseSensitive),
             offset + std::distance(languages.begin(), languages.find(QStringLiteral("German"))));
}

void TestLanguageCatalogue::variantRoundTrip()
{
    QVERIFY(QMetaType::type("omx::WebLanguage") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("omx::WebLanguagePair") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("omx::WebLanguage"), qMetaTypeId<omx::WebLanguage>());
    QCOMPARE(QMetaType::type("omx::WebLanguagePair"), qMetaTypeId<omx::WebLanguagePair>());

    const omx::WebLanguage english = m_manager->languageWithISOCode(QStringLiteral("en"));
    const omx::WebLanguage german = m_manager->languageWithISOCode(QStringLiteral("de"));
    const QVariant pairData = QVariant::fromValue(omx::WebLanguagePair(english, german));
    QVERIFY(pairData.canConvert<omx::WebLanguagePair>());
    const auto pair = pairData.value<omx::WebLanguagePair>();
    QCOMPARE(pair.source().isoCode(), QStringLiteral("en"));
    QCOMPARE(pair.target().isoCode(), QStringLiteral("de"));

    // A variant of another type gives an empty pair or language.
    QVERIFY(QVariant(2005).value<omx::WebLanguagePair>().isNull());
    QVERIFY(QVariant::fromValue(english).value<omx::WebLanguagePair>().isNull());
    QVERIFY(QVariant(2005).value<omx::WebLanguage>().isNull());

    // Languages are equal by name.
    QCOMPARE(omx::WebLanguage(QStringLiteral("German"), QStringLiteral("xx")), german);
    QVERIFY(english != german);
    omx::WebLanguage copy;
    copy = german;
    QCOMPARE(copy.isoCode(), german.isoCode());
}

void TestLanguageCatalogue::flagForEveryCode()
{
    const QStringList codes = m_manager->google()->isoCodes();
    QSet<QByteArray> pictures;
    for (const QString &code : codes) {
        const QString path = QStringLiteral(":/omx/web/flags/%1.png").arg(code);
        QCOMPARE(omx::TranslationServiceProvider::flagPath(code), path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(24, 16));
        pictures.insert(bytes);
    }
    // Each language can be told apart by its picture.
    QCOMPARE(pictures.size(), codes.size());
}

QTEST_MAIN(TestLanguageCatalogue)
#include "TestLanguageCatalogue.moc"
