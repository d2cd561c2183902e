/*
 * Checks the language catalogue and its flag pictures through one omx::WebLanguageManager, which
 * is created and registered before the first test and deleted after the last. The earlier tests
 * look languages up by code, swap the registered manager, and check ordering, features, the filled
 * combo box and storage in QVariant. The later ones load flag images, turn pixels into colour
 * names and compare those names with a table or with another flag. The fixed sample points in the
 * tables assume pictures of 24 x 16 pixels, the size that flagForEveryCode() demands.
 */
#include "omx/TranslationServiceProvider.h"
#include "omx/WebLanguage.h"
#include "omx/WebLanguageManager.h"
#include "omx/WebLanguagePair.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QtTest>

// QtTest finds its work through the meta-object: private slots are run as tests in the order
// declared here, except for the set-up and clean-up slots and those ending in _data, which fill
// the table for the slot of the same name. A test with a table runs once per row. QFETCH reads a
// column by the name given to addColumn, so names and types must agree on both sides.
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
    void flagBands_data();
    void flagBands();
    void flagDesigns_data();
    void flagDesigns();
    void flagsAlikeToldApart_data();
    void flagsAlikeToldApart();

private:
    // Owned from initTestCase() to cleanupTestCase(). registration() expects instance() to return
    // this very object and has to put it back after its swap.
    omx::WebLanguageManager *m_manager = nullptr;
};

void TestLanguageCatalogue::initTestCase()
{
    // Has to be registered before lookUp(), which reaches the manager only through instance().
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
    // Detection is found like a language, with "--" as its code, yet lookUp() expects it to have
    // no icon.
    QTest::newRow("detection") << "--"
                               << "Detect language"
                               << "--";
    // Whatever comes from a file must not come back as a code.
    QTest::newRow("unknown") << "xx" << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    // Codes are matched exactly: "en" is known, "EN" is not.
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
    // An empty expected code stands for "not found". For "xx" the language must therefore be null,
    // with an empty name and no icon.
    QCOMPARE(language.isNull(), isoCode.isEmpty());
    QCOMPARE(language.icon().isNull(), isoCode.isEmpty() || isoCode == QLatin1String("--"));
}

void TestLanguageCatalogue::registration()
{
    QCOMPARE(omx::WebLanguageManager::instance(), m_manager);
    {
        // The inner block ends the life of this second manager, so its destructor has already run
        // when instance() is read again below.
        omx::WebLanguageManager other;
        omx::WebLanguageManager::registerInstance(&other);
        QCOMPARE(omx::WebLanguageManager::instance(), &other);
    }
    // A destroyed manager leaves nothing dangling behind.
    QCOMPARE(omx::WebLanguageManager::instance(), static_cast<omx::WebLanguageManager *>(nullptr));
    // instance() is null at this point, so the shared manager is registered again for whatever
    // runs next.
    omx::WebLanguageManager::registerInstance(m_manager);
}

void TestLanguageCatalogue::orderedByName()
{
    const QMap<QString, omx::WebLanguage> languages = m_manager->google()->supportedLanguages();
    // The map is keyed by name. Two codes sharing a name would collapse into one entry and leave
    // the map smaller than the list of codes.
    QCOMPARE(languages.size(), m_manager->google()->isoCodes().size());
    QVERIFY(languages.size() > 50);
    QVERIFY(!languages.contains(QStringLiteral("Detect language")));

    // QMap iterates in ascending key order, and the loop shows that each key equals the name of
    // its language. The names must therefore already stand as std::sort would leave them; both use
    // QString's operator<, which compares code units and ignores the locale.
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
    // Russian has feature 1, as the first row shows, so the false expected here comes from the
    // feature number and not from the code.
    QTest::newRow("unknown feature") << "ru" << 2 << false;
    // Zero asks for nothing and must still be answered with false; a mask test such as (have &
    // wanted) == wanted would say true.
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
    // Proves that populatePopup() empties the box before filling it: if this entry survived,
    // count() below would be one too high.
    popup.addItem(QStringLiteral("left over"));
    m_manager->google()->populatePopup(&popup, withDetection);

    const QMap<QString, omx::WebLanguage> languages = m_manager->google()->supportedLanguages();
    // Languages start at row 1 when the detection entry is present and at row 0 otherwise. The row
    // of "German" is worked out the same way at the end: if n names sort before it in the map, it
    // is found at row n, or n + 1 with detection.
    const int offset = withDetection ? 1 : 0;
    QCOMPARE(popup.count(), languages.size() + offset);
    if (withDetection) {
        QCOMPARE(popup.itemText(0), QStringLiteral("Detect language"));
        const auto detection = popup.itemData(0, Qt::UserRole).value<omx::WebLanguage>();
        QCOMPARE(detection.isoCode(), QStringLiteral("--"));
    }

    int row = offset;
    // A range-for over a QMap yields the values in key order, so the rows of the popup have to
    // follow the names alphabetically.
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
    // The lookup by name comes before qMetaTypeId(), which registers a declared type by itself.
    // Asked the other way round, the name would be known in any case and the check would prove
    // nothing about the pair type.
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
    // The variant holds a language, which does not convert to a pair, so value() hands back a
    // default-constructed pair.
    QVERIFY(QVariant::fromValue(english).value<omx::WebLanguagePair>().isNull());
    QVERIFY(QVariant(2005).value<omx::WebLanguage>().isNull());

    // Languages are equal by name.
    QCOMPARE(omx::WebLanguage(QStringLiteral("German"), QStringLiteral("xx")), german);
    QVERIFY(english != german);
    // Codes are compared after the assignment because == looks at names alone: "German" with the
    // code "xx" has just counted as equal to german, so a code lost in copying would go unnoticed.
    omx::WebLanguage copy;
    copy = german;
    QCOMPARE(copy.isoCode(), german.isoCode());
}

void TestLanguageCatalogue::flagForEveryCode()
{
    // The catalogue itself drives the loop, so a language added without a flag picture fails here,
    // with the path in the message.
    const QStringList codes = m_manager->google()->isoCodes();
    for (const QString &code : codes) {
        const QString path = QStringLiteral(":/omx/web/flags/%1.png").arg(code);
        QCOMPARE(omx::TranslationServiceProvider::flagPath(code), path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(path));
        // flagDesigns() depends on this size: its points reach as far as x = 22 and y = 13.
        QCOMPARE(image.size(), QSize(24, 16));
    }
}

namespace {

// A picture that cannot be loaded comes back as a null image. Callers have to notice that
// themselves, with isNull() or by comparing sizes, before they rely on a pixel.
QImage flag(const QString &code)
{
    return QImage(omx::TranslationServiceProvider::flagPath(code)).convertToFormat(QImage::Format_ARGB32);
}

// The name a person gives the colour of a pixel.
QString colourName(QRgb pixel)
{
    const QColor colour(pixel);
    // The order of the tests matters. Hue says little about dark or pale pixels, so those are
    // named first; a pure grey has hsvHue() -1 and would otherwise end up as red below. For
    // example (128, 128, 128) has value 0.5 and saturation 0 and becomes "grey".
    if (colour.valueF() < 0.25)
        return QStringLiteral("black");
    if (colour.hsvSaturationF() < 0.2)
        return colour.valueF() > 0.8 ? QStringLiteral("white") : QStringLiteral("grey");
    const int hue = colour.hsvHue();
    // Red lies on both sides of the zero of the colour wheel, from 340 to 359 and from 0 to 14. By
    // the limits that follow, (255, 136, 62) with hue 23 is "orange" and (255, 206, 0) with hue 48
    // is "yellow".
    if (hue < 15 || hue >= 340)
        return QStringLiteral("red");
    if (hue < 40)
        return QStringLiteral("orange");
    if (hue < 70)
        return QStringLiteral("yellow");
    if (hue < 170)
        return QStringLiteral("green");
    if (hue < 260)
        return QStringLiteral("blue");
    return QStringLiteral("purple");
}

} // namespace

void TestLanguageCatalogue::flagBands_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::Orientation>("orientation");
    // Bands are listed from top to bottom, or from left to right for Qt::Vertical. The length of
    // the list is also the number of bands that flagBands() samples.
    QTest::addColumn<QStringList>("colours");

    QTest::newRow("German is black over red over gold")
        << "de" << Qt::Horizontal << QStringList { "black", "red", "yellow" };
    QTest::newRow("Russian is white over blue over red")
        << "ru" << Qt::Horizontal << QStringList { "white", "blue", "red" };
    QTest::newRow("Dutch is red over white over blue")
        << "nl" << Qt::Horizontal << QStringList { "red", "white", "blue" };
    QTest::newRow("Hungarian is red over white over green")
        << "hu" << Qt::Horizontal << QStringList { "red", "white", "green" };
    // Three equal parts are sampled even where the real bands differ in height. It is enough that
    // rows 2, 8 and 13 of 16 lie in the red, the gold and the lower red.
    QTest::newRow("Spanish is red over gold over red")
        << "es" << Qt::Horizontal << QStringList { "red", "yellow", "red" };
    QTest::newRow("Ukrainian is blue over yellow") << "uk" << Qt::Horizontal << QStringList { "blue", "yellow" };
    QTest::newRow("Polish is white over red") << "pl" << Qt::Horizontal << QStringList { "white", "red" };
    QTest::newRow("Indonesian is red over white") << "id" << Qt::Horizontal << QStringList { "red", "white" };
    QTest::newRow("French is blue, white and red from the hoist")
        << "fr" << Qt::Vertical << QStringList { "blue", "white", "red" };
    QTest::newRow("Italian is green, white and red from the hoist")
        << "it" << Qt::Vertical << QStringList { "green", "white", "red" };
    QTest::newRow("Irish is green, white and orange from the hoist")
        << "ga" << Qt::Vertical << QStringList { "green", "white", "orange" };
    QTest::newRow("Romanian is blue, yellow and red from the hoist")
        << "ro" << Qt::Vertical << QStringList { "blue", "yellow", "red" };
}

// Each band is sampled in its middle, on the fly side of a horizontal flag
// where no emblem stands.
void TestLanguageCatalogue::flagBands()
{
    QFETCH(QString, code);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QStringList, colours);

    const QImage image = flag(code);
    QVERIFY(!image.isNull());
    const int count = colours.size();
    QStringList seen;
    for (int band = 0; band < count; ++band) {
        // The middle of band b out of n lies at (2b + 1) / (2n) of the side. Three bands over 16
        // rows give 16 / 6 = 2, 48 / 6 = 8 and 80 / 6 = 13, in column 24 * 3 / 4 = 18; three
        // upright bands over 24 columns give 4, 12 and 20 in row 8. Multiplying before dividing
        // keeps the rounding loss below one pixel.
        const QPoint middle = orientation == Qt::Horizontal
            ? QPoint(image.width() * 3 / 4, (2 * band + 1) * image.height() / (2 * count))
            : QPoint((2 * band + 1) * image.width() / (2 * count), image.height() / 2);
        seen.append(colourName(image.pixel(middle)));
    }
    QCOMPARE(seen, colours);
}

void TestLanguageCatalogue::flagDesigns_data()
{
    QTest::addColumn<QString>("code");
    // Points are x, y counted from the top left corner. The colour at the same place in the next
    // column belongs to each point, so both lists need the same length.
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<QStringList>("colours");

    QTest::newRow("Japanese is a red disc on white")
        << "ja" << QVector<QPoint> { { 12, 8 }, { 2, 2 }, { 21, 13 }, { 3, 12 } }
        << QStringList { "red", "white", "white", "white" };
    QTest::newRow("English is the union flag: a red cross over a saltire on blue")
        << "en" << QVector<QPoint> { { 12, 8 }, { 2, 8 }, { 12, 2 }, { 8, 1 }, { 3, 4 }, { 22, 12 } }
        << QStringList { "red", "red", "red", "blue", "blue", "blue" };
    // The arms meet at x = 9, left of the middle at 12. The last point, (12, 13), must be blue; a
    // centred cross would make it yellow.
    QTest::newRow("Swedish is a yellow cross nearer the hoist on blue")
        << "sv" << QVector<QPoint> { { 9, 8 }, { 9, 2 }, { 20, 8 }, { 4, 12 }, { 16, 3 }, { 12, 13 } }
        << QStringList { "yellow", "yellow", "yellow", "blue", "blue", "blue" };
    QTest::newRow("Czech is a blue triangle at the hoist, white over red")
        << "cs" << QVector<QPoint> { { 2, 8 }, { 20, 3 }, { 20, 12 } } << QStringList { "blue", "white", "red" };
}

void TestLanguageCatalogue::flagDesigns()
{
    QFETCH(QString, code);
    QFETCH(QVector<QPoint>, points);
    QFETCH(QStringList, colours);

    const QImage image = flag(code);
    // Stops before pixel() is called on an image that did not load.
    QVERIFY(!image.isNull());
    QStringList seen;
    for (const QPoint &point : points)
        seen.append(colourName(image.pixel(point)));
    QCOMPARE(seen, colours);
}

void TestLanguageCatalogue::flagsAlikeToldApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("Slovak shows its arms on the Russian colours") << "ru"
                                                                  << "sk";
    QTest::newRow("Slovenian shows its arms on the Russian colours") << "ru"
                                                                     << "sl";
    QTest::newRow("Slovak and Slovenian arms differ") << "sk"
                                                      << "sl";
    QTest::newRow("Serbian runs red, blue, white") << "ru"
                                                   << "sr";
    QTest::newRow("Polish is white over red, Indonesian red over white") << "pl"
                                                                         << "id";
    QTest::newRow("Norwegian and Icelandic crosses swap their colours") << "no"
                                                                        << "is";
    QTest::newRow("Yiddish is not shown as Hebrew") << "yi"
                                                    << "he";
}

// Flags a person could mix up differ in enough of the picture to be seen.
void TestLanguageCatalogue::flagsAlikeToldApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QImage one = flag(first);
    const QImage other = flag(second);
    QCOMPARE(one.size(), other.size());
    // Out of 24 x 16 = 384 pixels this is about 3 per cent, so a small emblem on otherwise equal
    // bands is enough to pass.
    const int visibleDifference = 12; // pixels
    int differing = 0;
    // Names are compared instead of raw values, so two shades with the same colour name count as
    // equal; each differing pair adds 1. If neither picture loaded, the sizes would match but
    // nothing would be counted, and 0 fails against 12.
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += colourName(one.pixel(x, y)) != colourName(other.pixel(x, y));
    }
    QVERIFY2(differing >= visibleDifference, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

// Supplies main() with a QApplication, which the combo box needs. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLanguageCatalogue)
#include "TestLanguageCatalogue.moc"
