// Interface-language support: localised file names with their fallback, and
// which language codes are taken.

#include "omx/FileUtils.h"
#include "omx/I18NSupport.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

// Runs omx::I18NSupport against a small tree of help pages in a temporary folder. initTestCase()
// writes that tree first, and localName() asks for one page in it under the languages its table
// supplies. The remaining tests do not use the tree: they look at the result of installing a
// language, at Qt's own texts while an instance lives and after it is gone, and at the folder the
// support object names for translations.
class TestI18NSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void localName_data();
    void localName();
    void installTranslations_data();
    void installTranslations();
    void installsQtsOwnTranslation();
    void translationFilesLieInResourceFolder();

private:
    QTemporaryDir m_dir;
};

void TestI18NSupport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The last folder, "de", lies beside help rather than in it. It makes
    // help/../de/win/intro.html a real file, so the "../de" row cannot pass just because the path
    // is missing.
    for (const char *folder : { "help/en", "help/de", "help/pt_BR", "de" })
        QVERIFY(writeTestFile(m_dir.filePath(QString::fromLatin1(folder) + QStringLiteral("/win/intro.html"))));
}

void TestI18NSupport::localName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expectedFolder");

    QTest::newRow("language with a folder") << "de"
                                            << "de";
    QTest::newRow("region falls back to its language") << "de_AT"
                                                       << "de";
    QTest::newRow("region with a folder of its own") << "pt_BR"
                                                     << "pt_BR";
    QTest::newRow("language without a folder") << "fr"
                                               << "en";
    QTest::newRow("no language") << ""
                                 << "en";
    // The language comes from the settings store; it must not lead out of
    // the help folder even where such a file exists.
    QTest::newRow("path in the language") << "../de"
                                          << "en";
    // help/de/../de/win/intro.html leads back to the existing German page, so a mere test for
    // existence would accept it.
    QTest::newRow("separator in the language") << "de/../de"
                                               << "en";
}

void TestI18NSupport::localName()
{
    QFETCH(QString, language);
    QFETCH(QString, expectedFolder);

    omx::I18NSupport support;
    support.setSystemLanguage(language);
    const QString folder = m_dir.filePath(QStringLiteral("help"));
    // %1 marks the place of the language; the second path is the page expected when no localised
    // one is found. For de_AT there is no help/de_AT, so the result must be
    // help/de/win/intro.html.
    const QString result =
        support.localName(folder + QStringLiteral("/%1/win/intro.html"), folder + QStringLiteral("/en/win/intro.html"));
    QCOMPARE(result, folder + QLatin1Char('/') + expectedFolder + QStringLiteral("/win/intro.html"));
}

void TestI18NSupport::installTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("none") << "" << true;
    QTest::newRow("English") << "en" << true;
    QTest::newRow("English with region") << "en_GB" << true;
    QTest::newRow("German") << "de" << true;
    // A well-formed code counts as accepted even without a Qt catalogue; false is kept for the
    // malformed codes below.
    QTest::newRow("language without Qt catalogue") << "tlh" << true;
    QTest::newRow("path") << "../../etc/passwd" << false;
    QTest::newRow("blank") << "d e" << false;
}

void TestI18NSupport::installTranslations()
{
    QFETCH(QString, language);
    QFETCH(bool, accepted);
    omx::I18NSupport support;
    QCOMPARE(support.installTranslations(language), accepted);
}

void TestI18NSupport::installsQtsOwnTranslation()
{
    const QString catalogue = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(catalogue))
        QSKIP("Qt's German catalogue is not installed");
    // Taken before the translation is installed, because the last check compares with it.
    const QString before = QCoreApplication::translate("QPlatformTheme", "Cancel");
    {
        // On the heap because the test has to end the object's life itself, before the final
        // comparison.
        auto *support = new omx::I18NSupport;
        omx::I18NSupport::registerInstance(support);
        support->setSystemLanguage(QStringLiteral("de"));
        support->init();
        QCOMPARE(omx::I18NSupport::instance(), support);
        QCOMPARE(support->systemLanguage(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        delete support;
    }
    // Deleting the instance takes its translation away again.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), before);
}

void TestI18NSupport::translationFilesLieInResourceFolder()
{
    omx::I18NSupport support;
    QCOMPARE(support.languageSupportPath(), omx::FileUtils::applicationResourceFolder());
}

QTEST_GUILESS_MAIN(TestI18NSupport)
#include "TestI18NSupport.moc"
