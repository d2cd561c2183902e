#include "classic/RVApplication.h"
#include "support/ApplicationTestMain.h"
#include "common/RVFileDialog.h"

#include "omx/FileUtils.h"
#include "omx/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

// The four file-name dialogs of rilvane-classic, answered through the seam.
class TestFileNameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveDialogsAppendTheirSuffix_data();
    void saveDialogsAppendTheirSuffix();
    void cancelledDialogsGiveEmptyNames();
    void dialogsAskWithTheirCaptionsAndFilters();
    void dialogsStartInLastFolderAndRememberIt();
    void savingDocumentBacksUpExistingFile();
};

void TestFileNameDialogs::init()
{
    RVFileDialog::reset();
    omx::Settings::instance()->setLastFileDirectory(QString());
}

void TestFileNameDialogs::cleanup()
{
    RVFileDialog::reset();
}

void TestFileNameDialogs::saveDialogsAppendTheirSuffix_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");

    QTest::newRow("a document name without suffix gets .rvd") << true << "/tmp/report" << "/tmp/report.rvd";
    QTest::newRow("a document name with .rvd stays") << true << "/tmp/report.rvd" << "/tmp/report.rvd";
    QTest::newRow("report.RVD gets .rvd too, the test minds letter case")
        << true << "/tmp/report.RVD" << "/tmp/report.RVD.rvd";
    QTest::newRow("a document named .txt still gets .rvd") << true << "/tmp/notes.txt" << "/tmp/notes.txt.rvd";
    QTest::newRow("a text name without suffix gets .txt") << false << "/tmp/notes" << "/tmp/notes.txt";
    QTest::newRow("a text name with .txt stays") << false << "/tmp/notes.txt" << "/tmp/notes.txt";
    QTest::newRow("notes.TXT gets .txt") << false << "/tmp/notes.TXT" << "/tmp/notes.TXT.txt";
}

void TestFileNameDialogs::saveDialogsAppendTheirSuffix()
{
    QFETCH(bool, document);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    RVFileDialog::setNextFileName(answer);
    const QString chosen = document ? getSaveDocumentFileName(nullptr, QStringLiteral("untitled"))
                                    : getSaveTextFileName(nullptr, QStringLiteral("Save Source as"),
                                                          QStringLiteral("untitled"));
    QCOMPARE(chosen, result);
}

void TestFileNameDialogs::cancelledDialogsGiveEmptyNames()
{
    for (int i = 0; i < 4; ++i)
        RVFileDialog::setNextFileName(QString());
    QVERIFY(getOpenDocumentFileName(nullptr).isEmpty());
    QVERIFY(getOpenTextFileName(nullptr).isEmpty());
    QVERIFY(getSaveDocumentFileName(nullptr, QStringLiteral("report")).isEmpty());
    QVERIFY(getSaveTextFileName(nullptr, QStringLiteral("Save Translation as"), QStringLiteral("report")).isEmpty());
    QCOMPARE(RVFileDialog::pendingAnswers(), 0);
}

void TestFileNameDialogs::dialogsAskWithTheirCaptionsAndFilters()
{
    for (int i = 0; i < 4; ++i)
        RVFileDialog::setNextFileName(QString());
    getOpenDocumentFileName(nullptr);
    getOpenTextFileName(nullptr);
    getSaveDocumentFileName(nullptr, QStringLiteral("report"));
    getSaveTextFileName(nullptr, QStringLiteral("Save Translation as"), QStringLiteral("report"));
    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.at(0).caption, QStringLiteral("Open Translation Document"));
    QCOMPARE(requests.at(0).filter, QStringLiteral("Translation Document (*.rvd)"));
    QCOMPARE(requests.at(1).caption, QStringLiteral("Open Text File"));
    QCOMPARE(requests.at(1).filter, QStringLiteral("Text File (*.txt);;All files (*.*)"));
    QCOMPARE(requests.at(2).caption, QStringLiteral("Save Translation Document as"));
    QCOMPARE(requests.at(2).filter, QStringLiteral("Translation Document (*.rvd)"));
    QCOMPARE(requests.at(3).caption, QStringLiteral("Save Translation as"));
    QCOMPARE(requests.at(3).filter, QStringLiteral("Text File (*.txt)"));
}

void TestFileNameDialogs::dialogsStartInLastFolderAndRememberIt()
{
    QTemporaryDir first;
    QTemporaryDir second;
    omx::Settings::instance()->setLastFileDirectory(first.path());
    RVFileDialog::setNextFileName(second.filePath(QStringLiteral("a.rvd")));
    RVFileDialog::setNextFileName(QString());
    getOpenDocumentFileName(nullptr);
    getSaveDocumentFileName(nullptr, QStringLiteral("report"));
    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    QCOMPARE(requests.at(0).directory, first.path());
    // The save dialog proposes the name in the folder chosen last.
    QCOMPARE(requests.at(1).directory, QDir(second.path()).filePath(QStringLiteral("report")));
    QCOMPARE(omx::Settings::instance()->lastFileDirectory(), second.path());
}

void TestFileNameDialogs::savingDocumentBacksUpExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.rvd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier contents");
    file.close();
    const QString backup = omx::FileUtils::userApplicationSupportFolder(true) + QStringLiteral("Backups/kept.rvd");
    QFile::remove(backup);

    RVFileDialog::setNextFileName(path);
    QCOMPARE(getSaveDocumentFileName(nullptr, QStringLiteral("kept")), path);
    QFile copy(backup);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("earlier contents"));

    // Text files are not backed up.
    const QString text = folder.filePath(QStringLiteral("kept.txt"));
    QVERIFY(QFile::copy(path, text));
    RVFileDialog::setNextFileName(text);
    QCOMPARE(getSaveTextFileName(nullptr, QStringLiteral("Save Source as"), QStringLiteral("kept")), text);
    QVERIFY(!QFile::exists(omx::FileUtils::userApplicationSupportFolder(true) + QStringLiteral("Backups/kept.txt")));
}

RV_APPLICATION_TEST_MAIN(TestFileNameDialogs)
#include "TestFileNameDialogs.moc"
