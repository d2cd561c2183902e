/*
 * Checks RVFileDialog as tests use it: answers are queued first, each dialog call takes the next
 * one, and a Request left behind tells what was asked for. Queue and requests are static state
 * shared by the whole program, so cleanup() empties them between cases. The last test is about
 * startFolder() instead and steers it through the remembered folder in omx::Settings and a
 * temporary home folder.
 */
#include "common/RVFileDialog.h"

#include "omx/Settings.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and data row, failed ones included, so an answer
    // left unused can't be taken by the next case.
    void cleanup() { RVFileDialog::reset(); }

    void answersInTheOrderQueued();
    void emptyAnswerIsCancel();
    void unansweredDialogIsCancelledOnceTestsAnswer();
    void preparedDialogIsRecordedNotShown();
    void startsInTheRememberedFolderOrTheDocuments_data();
    void startsInTheRememberedFolderOrTheDocuments();
};

void TestFileDialog::answersInTheOrderQueued()
{
    RVFileDialog::setNextFileName(QStringLiteral("/tmp/a.rvd"));
    // Several names given in one call are one answer, so the count is 2 here and not 3.
    RVFileDialog::setNextFileNames({ QStringLiteral("/tmp/b.rvd"), QStringLiteral("/tmp/c.rvd") });
    QCOMPARE(RVFileDialog::pendingAnswers(), 2);

    QCOMPARE(RVFileDialog::getSaveFileName(nullptr, "Save", "/tmp", "Any (*)"), QStringLiteral("/tmp/a.rvd"));
    QCOMPARE(RVFileDialog::getOpenFileNames(nullptr, "Open", "/home", "Docs (*.rvd)"),
             QStringList({ QStringLiteral("/tmp/b.rvd"), QStringLiteral("/tmp/c.rvd") }));
    QCOMPARE(RVFileDialog::pendingAnswers(), 0);

    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).caption, QStringLiteral("Open"));
    QCOMPARE(requests.at(1).directory, QStringLiteral("/home"));
    QCOMPARE(requests.at(1).filter, QStringLiteral("Docs (*.rvd)"));
}

void TestFileDialog::emptyAnswerIsCancel()
{
    RVFileDialog::setNextFileName(QString());
    // An empty name still takes a place in the queue. That sets a prepared cancel apart from a
    // dialog nobody prepared, which warns.
    QCOMPARE(RVFileDialog::pendingAnswers(), 1);
    QVERIFY(RVFileDialog::getOpenFileName(nullptr, "Open", QString(), QString()).isEmpty());
    QCOMPARE(RVFileDialog::pendingAnswers(), 0);
}

void TestFileDialog::unansweredDialogIsCancelledOnceTestsAnswer()
{
    RVFileDialog::setNextFileName(QStringLiteral("/tmp/one.txt"));
    RVFileDialog::getOpenFileName(nullptr, "Open", QString(), QString());
    // The one answer is used up by now. The expected warning has to be announced before the call
    // that gives it, and the test fails if it doesn't come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a prepared answer"));
    QVERIFY(RVFileDialog::getOpenFileName(nullptr, "Again", QString(), QString()).isEmpty());
    QCOMPARE(RVFileDialog::requests().size(), 2);
}

void TestFileDialog::preparedDialogIsRecordedNotShown()
{
    QTemporaryDir folder;
    QFileDialog dialog(nullptr, QStringLiteral("Save as"));
    dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
    dialog.setDirectory(folder.path());
    dialog.selectFile(QStringLiteral("notes"));
    RVFileDialog::setNextFileName(folder.filePath("notes.txt"));

    QCOMPARE(RVFileDialog::exec(dialog, QStringLiteral("notes")), QStringList(folder.filePath("notes.txt")));
    QVERIFY(!dialog.isVisible());
    // value(0) gives a default Request when nothing was recorded, so the comparisons fail where
    // at(0) would assert.
    const RVFileDialog::Request request = RVFileDialog::requests().value(0);
    QCOMPARE(request.caption, QStringLiteral("Save as"));
    QCOMPARE(request.directory, QDir(folder.path()).absolutePath());
    QCOMPARE(request.proposedFile, QStringLiteral("notes"));
    QCOMPARE(request.filter, QStringLiteral("Text File (*.txt)"));
}

void TestFileDialog::startsInTheRememberedFolderOrTheDocuments_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("documentsExist");
    QTest::addColumn<QString>("start");
    // Folders are named relative to the temporary home, and an empty start means home itself. The
    // test doesn't create "gone".
    QTest::newRow("the remembered folder") << "work" << true << "work";
    QTest::newRow("nothing remembered: the documents folder") << "" << true << "Documents";
    QTest::newRow("a remembered folder that is gone: the documents folder") << "gone" << true << "Documents";
    QTest::newRow("nothing remembered, no documents folder: home") << "" << false << "";
}

void TestFileDialog::startsInTheRememberedFolderOrTheDocuments()
{
    QFETCH(QString, remembered);
    QFETCH(bool, documentsExist);
    QFETCH(QString, start);
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // No user-dirs.dirs there: the documents folder is home's Documents.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QDir(home.path()).mkdir(QStringLiteral("work"));
    if (documentsExist)
        QDir(home.path()).mkdir(QStringLiteral("Documents"));
    omx::Settings *settings = omx::Settings::instance();
    const QString before = settings->lastFileDirectory();
    // An empty name must not go through filePath(), which would make the home folder the
    // remembered one.
    settings->setLastFileDirectory(remembered.isEmpty() ? QString() : home.filePath(remembered));

    const QString folder = RVFileDialog::startFolder();
    // Settings and environment are put back before the comparison, because a failing QCOMPARE
    // returns from the function at once.
    settings->setLastFileDirectory(before);
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(QDir(folder).absolutePath(), QDir(start.isEmpty() ? home.path() : home.filePath(start)).absolutePath());
}

QTEST_MAIN(TestFileDialog)
#include "TestFileDialog.moc"
