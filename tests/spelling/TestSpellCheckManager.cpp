/*
 * Checks the manager that hands out one RVSpellChecker per language code and owns them. The cases
 * use managers built on the spot as well as the shared instance, and work on real files: the
 * installed dictionaries and a user dictionary folder under the application support path. Checkers
 * write their learned words when their manager is deleted, so several cases end a manager's life
 * by a scope or by reset() and let a second manager stand for the next run of the program.
 */
#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include "omx/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtTest>

#include <memory>

class TestSpellCheckManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameCodeSameChecker();
    void missingDictionaryKeepsInvalidChecker_data();
    void missingDictionaryKeepsInvalidChecker();
    void deletingSavesEveryValidChecker();
    void createsTheWholeUserFolderPath();
    void instanceAndSetInstance();

private:
    QString m_supportFolder;
    QString m_userDictionaries;
};

void TestSpellCheckManager::initTestCase()
{
    // The support folder's path is built from this name, so it has to be set first. init() deletes
    // that folder with all its content, and the check of its ending makes sure beforehand that it
    // is the test's own.
    QCoreApplication::setApplicationName(QStringLiteral("TestSpellCheckManager"));
    m_supportFolder = omx::FileUtils::userApplicationSupportFolder(false);
    QVERIFY(m_supportFolder.endsWith(QLatin1String("/TestSpellCheckManager/")));
    m_userDictionaries = m_supportFolder + QStringLiteral("Dictionaries");
    QCOMPARE(RVSpellCheckManager::userDictionariesPath(), m_userDictionaries);
    QCOMPARE(RVSpellCheckManager::dictionariesPath(),
             omx::FileUtils::applicationResourceFolder() + QStringLiteral("/Dictionaries"));
    QVERIFY(QFile::exists(RVSpellCheckManager::dictionariesPath() + QStringLiteral("/en.aff")));
}

void TestSpellCheckManager::init()
{
    QDir(m_supportFolder).removeRecursively();
    QVERIFY(QDir().mkpath(m_supportFolder));
}

void TestSpellCheckManager::cleanup()
{
    RVSpellCheckManager::setInstance(nullptr);
}

void TestSpellCheckManager::sameCodeSameChecker()
{
    RVSpellCheckManager manager;
    RVSpellChecker *english = manager.checker(QStringLiteral("en"));
    QVERIFY(english);
    QVERIFY(english->isValid());
    QCOMPARE(english->parent(), &manager);
    QCOMPARE(manager.checker(QStringLiteral("en")), english);
    RVSpellChecker *german = manager.checker(QStringLiteral("de"));
    QVERIFY(german->isValid());
    QVERIFY(german != english);

    // A word learned through one request is known to every other.
    manager.checker(QStringLiteral("en"))->learnWord(QStringLiteral("Rilvane"));
    // spell() gives 1 for the learned word and a value below 1 for an unknown one. Learning stays
    // within the language, so the German checker still rejects the word.
    QCOMPARE(english->spell(QStringLiteral("Rilvane")), 1);
    QVERIFY(german->spell(QStringLiteral("Rilvane")) < 1);
}

void TestSpellCheckManager::missingDictionaryKeepsInvalidChecker_data()
{
    QTest::addColumn<QString>("lang");
    // The process id keeps the code unique among running tests, as this row copies files of that
    // name into the dictionaries folder.
    QTest::newRow("code without dictionary") << QStringLiteral("zz%1").arg(QCoreApplication::applicationPid());
    QTest::newRow("empty code") << QString();
}

void TestSpellCheckManager::missingDictionaryKeepsInvalidChecker()
{
    QFETCH(QString, lang);

    RVSpellCheckManager manager;
    RVSpellChecker *first = manager.checker(lang);
    QVERIFY(first);
    QVERIFY(!first->isValid());

    // A dictionary that appears later is not searched for again in this run.
    const QString base = RVSpellCheckManager::dictionariesPath() + QLatin1Char('/') + lang;
    if (!lang.isEmpty()) {
        QVERIFY(QFile::copy(RVSpellCheckManager::dictionariesPath() + QStringLiteral("/en.aff"), base + ".aff"));
        QVERIFY(QFile::copy(RVSpellCheckManager::dictionariesPath() + QStringLiteral("/en.dic"), base + ".dic"));
    }
    RVSpellChecker *second = manager.checker(lang);
    // The invalid checker from the first request is kept as the answer for this code, files or
    // not. A new manager starts without such memory and loads the pair.
    QCOMPARE(second, first);
    QVERIFY(!second->isValid());
    if (!lang.isEmpty()) {
        RVSpellCheckManager nextRun;
        QVERIFY(nextRun.checker(lang)->isValid());
        QFile::remove(base + ".aff");
        QFile::remove(base + ".dic");
    }
}

void TestSpellCheckManager::deletingSavesEveryValidChecker()
{
    std::unique_ptr<RVSpellCheckManager> manager(new RVSpellCheckManager);
    manager->checker(QStringLiteral("en"))->learnWord(QStringLiteral("Rilvane"));
    manager->checker(QStringLiteral("de"));
    manager->checker(QStringLiteral("zz"));
    manager.reset();

    QDir folder(m_userDictionaries);
    // "zz" has no dictionary, so its checker writes no file, while German writes a bare count of 0
    // though nothing was learned.
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), (QStringList { "de.dic", "en.dic" }));
    QFile english(folder.filePath(QStringLiteral("en.dic")));
    QVERIFY(english.open(QIODevice::ReadOnly));
    QCOMPARE(english.readAll(), QByteArray("1\nRilvane\n"));
    QFile german(folder.filePath(QStringLiteral("de.dic")));
    QVERIFY(german.open(QIODevice::ReadOnly));
    QCOMPARE(german.readAll(), QByteArray("0\n"));

    RVSpellCheckManager nextRun;
    QCOMPARE(nextRun.checker(QStringLiteral("en"))->spell(QStringLiteral("Rilvane")), 1);
}

void TestSpellCheckManager::createsTheWholeUserFolderPath()
{
    QVERIFY(!QFileInfo::exists(m_userDictionaries));
    {
        RVSpellCheckManager manager;
        QVERIFY(QFileInfo(m_userDictionaries).isDir());
    }

    // A fresh profile: not even the application-support folder exists.
    QVERIFY(QDir(m_supportFolder).removeRecursively());
    {
        RVSpellCheckManager manager;
        QVERIFY(QFileInfo(m_userDictionaries).isDir());
        // Learned words reach the disk at the end of this scope, in a folder the constructor had
        // to create with its parents.
        manager.checker(QStringLiteral("en"))->learnWord(QStringLiteral("Rilvane"));
    }
    RVSpellCheckManager nextRun;
    QCOMPARE(nextRun.checker(QStringLiteral("en"))->spell(QStringLiteral("Rilvane")), 1);
}

void TestSpellCheckManager::instanceAndSetInstance()
{
    RVSpellCheckManager *first = RVSpellCheckManager::instance();
    QVERIFY(first);
    QCOMPARE(RVSpellCheckManager::instance(), first);
    QVERIFY(!first->parent());

    QPointer<RVSpellCheckManager> watched(first);
    // Setting the instance that is already set must not delete it; setting another one does, which
    // the QPointer shows by turning null.
    RVSpellCheckManager::setInstance(first);
    QVERIFY(watched);

    RVSpellCheckManager *second = new RVSpellCheckManager;
    RVSpellCheckManager::setInstance(second);
    QVERIFY(!watched);
    QCOMPARE(RVSpellCheckManager::instance(), second);

    // Once deleted, the instance is built afresh on the next request.
    delete second;
    // The stored pointer must have noticed the deletion, or this call would hand out a manager
    // that no longer exists.
    RVSpellCheckManager *third = RVSpellCheckManager::instance();
    QVERIFY(third);
    QVERIFY(third->checker(QStringLiteral("en"))->isValid());
}

QTEST_GUILESS_MAIN(TestSpellCheckManager)

#include "TestSpellCheckManager.moc"
