#include "common/RVI18NSupport.h"
#include "common/RVLanguageManager.h"

#include "omx/TranslationServiceProvider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTranslator>
#include <QtTest>

Q_DECLARE_METATYPE(RVEdition)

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
    void namesSortWithTheInterfaceCollation_data();
    void namesSortWithTheInterfaceCollation();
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

void TestInterfaceTranslations::namesSortWithTheInterfaceCollation_data()
{
    QTest::addColumn<RVEdition>("edition");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("rilvane in German: Dänisch before Deutsch")
        << RVEdition::Current << "de" << QString::fromUtf8("Dänisch") << "Deutsch";
    QTest::newRow("rilvane-classic in German: Dänisch before Deutsch")
        << RVEdition::Classic << "de" << QString::fromUtf8("Dänisch") << "Deutsch";
    QTest::newRow("in English: Danish before German") << RVEdition::Current << "en"
                                                      << "Danish"
                                                      << "German";
}

// The language pop-ups and the pair menus list the names as the interface
// language sorts them, not by code point.
void TestInterfaceTranslations::namesSortWithTheInterfaceCollation()
{
    QFETCH(RVEdition, edition);
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);

    RVI18NSupport support(edition);
    support.setSystemLanguage(language);
    support.init();
    omx::I18NSupport::registerInstance(&support);
    // The catalogue takes its names in the interface language when it is made.
    RVLanguageManager manager(edition);

    QComboBox popup;
    manager.populatePopup(&popup, true);
    QVERIFY(popup.findText(first) > 0);
    QVERIFY2(popup.findText(first) < popup.findText(second), qPrintable(first + " after " + second));

    QMenu menu;
    manager.populateLanguageMenu(&menu, &menu);
    QStringList titles;
    for (QAction *action : menu.actions())
        titles << action->text();
    QVERIFY(titles.indexOf(first) >= 0);
    QVERIFY2(titles.indexOf(first) < titles.indexOf(second), qPrintable(first + " after " + second));
    // And the entries of a sub-menu in the same order.
    QStringList entries;
    for (QAction *action : menu.actions().at(0)->menu()->actions())
        entries << action->text();
    QVERIFY2(entries.indexOf(first) < entries.indexOf(second), qPrintable(first + " after " + second));
}

QTEST_MAIN(TestInterfaceTranslations)
#include "TestInterfaceTranslations.moc"
