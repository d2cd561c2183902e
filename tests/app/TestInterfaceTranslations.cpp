#include "common/RVI18NSupport.h"

#include "omx/TranslationServiceProvider.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

// Loading the product's interface translation from the resource folder.
class TestInterfaceTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installTranslations_data();
    void installTranslations();
    void initUsesSystemLanguage();
    void catalogueNamesTranslated();
    void classicPrefix();
};

namespace {
QString probeText()
{
    return QCoreApplication::translate("RVPreferencesDialog", "Preferences");
}
}

void TestInterfaceTranslations::initTestCase()
{
    RVI18NSupport support;
    QVERIFY2(QFile::exists(support.languageSupportPath() + QStringLiteral("/Rilvane_de.qm")),
             "the German translation is built into the resource folder");
}

void TestInterfaceTranslations::installTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("text");

    QTest::newRow("german") << "de" << true << "Einstellungen";
    QTest::newRow("german with region falls back to german") << "de_AT" << true << "Einstellungen";
    QTest::newRow("english has no file") << "en" << false << "Preferences";
    QTest::newRow("unknown language") << "xx" << false << "Preferences";
    QTest::newRow("empty language loads nothing") << "" << true << "Preferences";
    // Refused by the framework; cut at its underscore it would name the German
    // file, so this also shows the file is not even looked for.
    QTest::newRow("refused by the base") << "de_x y" << false << "Preferences";
    QTest::newRow("path is refused") << "de/../de" << false << "Preferences";
}

void TestInterfaceTranslations::installTranslations()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QFETCH(QString, text);

    RVI18NSupport support;
    QCOMPARE(support.installTranslations(language), installed);
    QCOMPARE(probeText(), text);
}

void TestInterfaceTranslations::initUsesSystemLanguage()
{
    {
        RVI18NSupport support;
        support.setSystemLanguage(QStringLiteral("de"));
        support.init();
        QCOMPARE(probeText(), QStringLiteral("Einstellungen"));
    }
    // The translator leaves the application with its owner.
    QCOMPARE(probeText(), QStringLiteral("Preferences"));
}

// The catalogue's names come from its file, where no source scanner sees
// them; the German file must still hold every one.
void TestInterfaceTranslations::catalogueNamesTranslated()
{
    RVI18NSupport support;
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("Rilvane_de"), support.languageSupportPath()));
    const omx::TranslationServiceProvider catalogue;
    QStringList names = catalogue.supportedLanguages().keys();
    names << catalogue.detectionLanguage().name();
    QVERIFY(names.size() > 100);
    QStringList untranslated;
    for (const QString &name : qAsConst(names)) {
        if (german.translate("omx::WebLanguageManager", name.toUtf8().constData()).isEmpty())
            untranslated << name;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
    QCOMPARE(german.translate("omx::WebLanguageManager", "German"), QStringLiteral("Deutsch"));
}

void TestInterfaceTranslations::classicPrefix()
{
    RVI18NSupport support(RVEdition::Classic);
    QCOMPARE(support.translationFilePrefix(), QStringLiteral("rv_"));
    // The classic edition's file is not rilvane's.
    if (!QFile::exists(support.languageSupportPath() + QStringLiteral("/rv_de.qm"))) {
        QVERIFY(!support.installTranslations(QStringLiteral("de")));
        QCOMPARE(probeText(), QStringLiteral("Preferences"));
    }
}

QTEST_GUILESS_MAIN(TestInterfaceTranslations)
#include "TestInterfaceTranslations.moc"
