/*
 * Checks the four functions that ask for a file name: answers are queued in RVFileDialog, the
 * function is called, and then the returned name and the recorded requests are compared. A null
 * QString in the queue plays a cancelled dialog. The queue, the requests and the last folder in
 * omx::Settings are shared state, so each test starts by resetting them. Questions about replacing
 * a file come up as message boxes while the function under test is still running, and a timer
 * answers them.
 */
#include "classic/RVApplication.h"
#include "common/RVFileDialog.h"
#include "support/ApplicationTestMain.h"

#include "omx/FileUtils.h"
#include "omx/Settings.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers each replace question from now on with the next button, and
// records its text.
class ReplaceAnswers : public QObject
{
public:
    // Create the object before the call that may ask, because that call returns only after its
    // message box is closed. The event loop of the box keeps the timer firing, so the click comes
    // from inside the blocked call.
    explicit ReplaceAnswers(const QList<int> &buttons)
        : m_buttons(buttons)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                QMessageBox *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                // The text is recorded before the click, which makes size() - 1 the index of the
                // current question. With buttons { Yes }, the first question reads index 0 and
                // gets Yes; a second would read index 1, past the end, and get No.
                questions << box->windowTitle() + QLatin1Char('|') + box->text();
                box->button(QMessageBox::StandardButton(m_buttons.value(questions.size() - 1, QMessageBox::No)))
                    ->click();
                return;
            }
        });
        m_timer.start(10);
    }

    QStringList questions;

private:
    QList<int> m_buttons;
    QTimer m_timer;
};

} // namespace

// The four file-name dialogs of rilvane-classic, answered through the seam.
class TestFileNameDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each row of its data. A slot
    // ending in _data fills the rows for the slot named without that ending.
    void init();
    void cleanup();
    void saveDialogsAppendTheirSuffix_data();
    void saveDialogsAppendTheirSuffix();
    void cancelledDialogsGiveEmptyNames();
    void dialogsAskWithTheirCaptionsAndFilters();
    void dialogsStartInLastFolderAndRememberIt();
    void dialogsWithoutALastFolderStartInTheDocuments();
    void savingDocumentBacksUpExistingFile();
    void completedNameOfAnExistingFileAsks_data();
    void completedNameOfAnExistingFileAsks();
};

void TestFileNameDialogs::init()
{
    RVFileDialog::reset();
    // An empty folder stands for none remembered. It is cleared each time because choosing a file
    // in a dialog changes this setting.
    omx::Settings::instance()->setLastFileDirectory(QString());
}

void TestFileNameDialogs::cleanup()
{
    RVFileDialog::reset();
}

// The suffix is added at the end and does not replace one already there: /tmp/notes.txt becomes
// /tmp/notes.txt.rvd in the document dialog, yet stays as it is in the text dialog.
void TestFileNameDialogs::saveDialogsAppendTheirSuffix_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");

    QTest::newRow("a document name without suffix gets .rvd") << true << "/tmp/report"
                                                              << "/tmp/report.rvd";
    QTest::newRow("a document name with .rvd stays") << true << "/tmp/report.rvd"
                                                     << "/tmp/report.rvd";
    QTest::newRow("report.RVD gets .rvd too, the test minds letter case") << true << "/tmp/report.RVD"
                                                                          << "/tmp/report.RVD.rvd";
    QTest::newRow("a document named .txt still gets .rvd") << true << "/tmp/notes.txt"
                                                           << "/tmp/notes.txt.rvd";
    QTest::newRow("a text name without suffix gets .txt") << false << "/tmp/notes"
                                                          << "/tmp/notes.txt";
    QTest::newRow("a text name with .txt stays") << false << "/tmp/notes.txt"
                                                 << "/tmp/notes.txt";
    QTest::newRow("notes.TXT gets .txt") << false << "/tmp/notes.TXT"
                                         << "/tmp/notes.TXT.txt";
}

void TestFileNameDialogs::saveDialogsAppendTheirSuffix()
{
    QFETCH(bool, document);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    RVFileDialog::setNextFileName(answer);
    const QString chosen = document
        ? getSaveDocumentFileName(nullptr, QStringLiteral("untitled"))
        : getSaveTextFileName(nullptr, QStringLiteral("Save Source as"), QStringLiteral("untitled"));
    QCOMPARE(chosen, result);
}

// One null answer is queued for each dialog. The empty results show that a cancelled name is not
// completed to a bare suffix, and the final count shows that the dialogs did ask instead of
// returning early.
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

// Cancelling is enough here, because a request is recorded whether or not a name is chosen.
// Requests keep the order of the calls, and their number is checked first because at() needs a
// valid index. Only the text save dialog takes its caption from the caller.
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

// The open call starts in first and gets a file in second, which makes second the last folder. The
// save call starts there and is cancelled, and the final check shows that cancelling leaves the
// remembered folder alone.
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

// Covers two cases: the empty setting left by init, and a remembered folder that does not exist.
// HOME points to a temporary folder so that the expected documents folder is known.
void TestFileNameDialogs::dialogsWithoutALastFolderStartInTheDocuments()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    RVFileDialog::setNextFileName(QString());
    RVFileDialog::setNextFileName(QString());
    getOpenTextFileName(nullptr);
    omx::Settings::instance()->setLastFileDirectory(home.filePath(QStringLiteral("gone")));
    getSaveTextFileName(nullptr, QStringLiteral("Save Source as"), QStringLiteral("report"));
    // HOME is restored ahead of the comparisons, because a failing QCOMPARE leaves the function at
    // once and later tests would run with the temporary folder.
    qputenv("HOME", savedHome);
    QCOMPARE(documents, home.filePath(QStringLiteral("Documents")));
    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    QCOMPARE(requests.at(0).directory, documents);
    QCOMPARE(requests.at(1).directory, QDir(documents).filePath(QStringLiteral("report")));
}

// The backup is made while the name is being chosen, before a caller can write to the path: no
// document is saved here, yet the copy exists after the call.
void TestFileNameDialogs::savingDocumentBacksUpExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.rvd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier contents");
    file.close();
    const QString backup = omx::FileUtils::userApplicationSupportFolder(true) + QStringLiteral("Backups/kept.rvd");
    // A copy from an earlier run could let the test pass without a new backup. If there is none,
    // remove() just returns false.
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

void TestFileNameDialogs::completedNameOfAnExistingFileAsks_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("questions");

    using B = QList<int>;
    const QString morning = QStringLiteral("Save Translation Document as|morning.rvd already exists.\nDo you want to "
                                           "replace it?");
    QTest::newRow("Yes replaces the document") << true << "morning.rvd" << QStringList { "morning" }
                                               << B { QMessageBox::Yes } << "morning.rvd" << QStringList { morning };
    // morning completes to morning.rvd, which exists, so No brings the dialog back; evening
    // completes to evening.rvd, which is new, so there is no second question.
    QTest::newRow("No returns to the dialog") << true << "morning.rvd" << QStringList { "morning", "evening" }
                                              << B { QMessageBox::No } << "evening.rvd" << QStringList { morning };
    QTest::newRow("No, then cancelled") << true << "morning.rvd" << QStringList { "morning", "" }
                                        << B { QMessageBox::No } << "" << QStringList { morning };
    QTest::newRow("a text export asks too")
        << false << "notes.txt" << QStringList { "notes" } << B { QMessageBox::Yes } << "notes.txt"
        << QStringList { "Save Source as|notes.txt already exists.\nDo you want to replace it?" };
    QTest::newRow("the name as chosen was the dialog's to ask about")
        << true << "morning.rvd" << QStringList { "morning.rvd" } << B {} << "morning.rvd" << QStringList {};
    QTest::newRow("report.RVD gives report.RVD.rvd, which is new")
        << true << "report.RVD" << QStringList { "report.RVD" } << B {} << "report.RVD.rvd" << QStringList {};
}

void TestFileNameDialogs::completedNameOfAnExistingFileAsks()
{
    QFETCH(bool, document);
    QFETCH(QString, existing);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, result);
    QFETCH(QStringList, questions);
    QTemporaryDir folder;
    QFile file(folder.filePath(existing));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &answer : answers)
        RVFileDialog::setNextFileName(answer.isEmpty() ? QString() : folder.filePath(answer));

    ReplaceAnswers box(buttons);
    const QString chosen = document
        ? getSaveDocumentFileName(nullptr, QStringLiteral("untitled"))
        : getSaveTextFileName(nullptr, QStringLiteral("Save Source as"), QStringLiteral("untitled"));
    QCOMPARE(chosen, result.isEmpty() ? QString() : folder.filePath(result));
    QCOMPARE(box.questions, questions);
    QCOMPARE(RVFileDialog::pendingAnswers(), 0);
    // After No the dialog comes back with the name chosen.
    const QList<RVFileDialog::Request> requests = RVFileDialog::requests();
    // Each answer serves one opening of the dialog, so this count shows that No reopened it and
    // Yes did not.
    QCOMPARE(requests.size(), answers.size());
    // The name proposed again lacks the suffix: morning, not morning.rvd.
    if (requests.size() > 1)
        QCOMPARE(requests.at(1).directory, folder.filePath(answers.first()));
}

RV_APPLICATION_TEST_MAIN(TestFileNameDialogs)
#include "TestFileNameDialogs.moc"
