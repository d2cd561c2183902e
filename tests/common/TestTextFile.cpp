/*
 * Checks how text files and documents are read, written and refused, and that each failure carries
 * the wording of its edition along with a hint at the cause. The size tests are table-driven: a
 * row names a reader function, a file size and the expected error, and one test body makes a file
 * of that size and runs the reader on it. Refusals are provoked with real files in one shared
 * temporary directory, so tests clear away what would disturb the next row. Hints contain
 * formatted sizes, which depend on the default locale, so the tests that compare them set it
 * themselves.
 */
#include "common/RVDocumentFile.h"
#include "common/RVI18NSupport.h"
#include "common/RVOpenCheck.h"
#include "common/RVTextFile.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// QtTest keeps column values in a QVariant, which needs the type declared before it is used in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(RVEdition)

namespace {

// One way a file reaches a pane; its failure.
using Reader = std::function<RVFileError(const QString &path, RVEdition edition)>;

// Returns the error only if the read failed and left the text alone. Otherwise it returns a
// default-made error, so a row that expects a message fails in both cases.
RVFileError readText(const QString &path, RVEdition edition)
{
    RVTextFile file(edition);
    QString text = QStringLiteral("kept");
    if (file.read(path, text) || text != QLatin1String("kept"))
        return RVFileError();
    return file.error();
}

// The result of the read is not looked at: a refusal shows in the error, which the row compares.
RVFileError readDocument(const QString &path, RVEdition edition)
{
    RVDocumentFile file(edition);
    RVDocumentState state;
    file.read(path, state);
    return file.error();
}

// A file of the size without its bytes on disk.
bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Reader)

// The text files of both programs' panes; the pane tests cover reading and
// writing through rilvane's pane.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void failuresAreWordedByEdition_data();
    void failuresAreWordedByEdition();
    void writesTheByteOrderMarkFirst();
    void refusesAFileLargerThanAPaneShows_data();
    void refusesAFileLargerThanAPaneShows();
    void checksATextFileWithoutReadingIt();
    void saysInGermanThatAFileIsTooLarge();

private:
    // One directory for all tests and rows, deleted with the test object. Files left by one row
    // are still there for the next.
    QTemporaryDir m_dir;
};

void TestTextFile::failuresAreWordedByEdition_data()
{
    QTest::addColumn<RVEdition>("edition");
    QTest::addColumn<QString>("readMessage");
    QTest::addColumn<QString>("saveMessage");
    // The same failure in both editions: only the message differs, while the hints compared in the
    // test are the same for both.
    QTest::newRow("rilvane") << RVEdition::Current << "Could not read file \"text.txt\"."
                             << "Could not save file \"text.txt\".";
    QTest::newRow("rilvane-classic") << RVEdition::Classic << "Sorry, cannot read file \"text.txt\"."
                                     << "Sorry, cannot save file \"text.txt\".";
}

void TestTextFile::failuresAreWordedByEdition()
{
    QFETCH(RVEdition, edition);
    QFETCH(QString, readMessage);
    QFETCH(QString, saveMessage);
    const QString path = m_dir.filePath(QStringLiteral("text.txt"));
    // The row before leaves the file with "old" in it, and the first read has to fail because
    // there is no file.
    QFile::remove(path);
    RVTextFile file(edition);
    QString text = QStringLiteral("kept");
    QVERIFY(!file.read(path, text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(file.error().message, readMessage);
    QCOMPARE(file.error().hint, QStringLiteral("No such file or directory"));

    // Gives the file contents that the failed save below must not destroy.
    QVERIFY(file.write(path, QStringLiteral("old")));
    {
        // Lives only within this block, so that the limit is gone again before the steps that
        // follow. The text of 4096 characters cannot fit into 1024 bytes, so the save fails while
        // writing, not while opening.
        const FileSizeLimit limit(1024);
        QVERIFY(!file.write(path, QString(4096, QLatin1Char('x'))));
    }
    QCOMPARE(file.error().message, saveMessage);
    QCOMPARE(file.error().hint, QStringLiteral("File too large"));
    // Reads back through the same object: the old contents survived the failed save, and a read
    // that succeeds clears the error it left.
    QVERIFY(file.read(path, text));
    QCOMPARE(text, QStringLiteral("old"));
    QVERIFY(file.error().isNull());
}

void TestTextFile::writesTheByteOrderMarkFirst()
{
    // EF BB BF is the byte order mark in UTF-8; C3 A9 is "é". The line feed stays a single byte.
    QCOMPARE(RVTextFile::encode(QString::fromUtf8("é\n")), QByteArray("\xEF\xBB\xBF\xC3\xA9\n"));
}

void TestTextFile::refusesAFileLargerThanAPaneShows_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<RVEdition>("edition");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");

    // Runs the check made before a window exists, which gets just the path and the edition and has
    // to tell documents from text files itself.
    const Reader checkBeforeAnOpen = [](const QString &path, RVEdition edition) {
        return RVOpenCheck::failure(path, edition);
    };
    // Uses the check of the text file alone, without a read after it.
    const Reader checkText = [](const QString &path, RVEdition edition) {
        RVTextFile file(edition);
        file.check(path);
        return file.error();
    };
    // The smallest size to be refused. The hint rounds to one decimal, so the extra byte vanishes
    // and it reads 250.0 MB against at most 250 MB.
    const qint64 overText = RVTextFile::MaximumSize + 1;
    const qint64 overDocument = RVDocumentFile::MaximumSize + 1;
    // Above both limits, so it serves for text files and documents. Sizes are shown in powers of
    // ten: 1200000000 bytes are 1.2 GB.
    const qint64 huge = 1200000000;
    // The function is wrapped in a Reader by hand, because QtTest compares the type of each value
    // with its column and would stop at a bare function pointer.
    QTest::newRow("a text file one byte too large is not read")
        << Reader(readText) << "big.txt" << overText << RVEdition::Current << "Could not read file \"big.txt\"."
        << "The file is too large to be shown: 250.0 MB (at most 250 MB).";
    QTest::newRow("a text file of 1.2 GB is not read")
        << Reader(readText) << "big.txt" << huge << RVEdition::Current << "Could not read file \"big.txt\"."
        << "The file is too large to be shown: 1.2 GB (at most 250 MB).";
    QTest::newRow("a text file of 1.2 GB is not read in classic")
        << Reader(readText) << "big.txt" << huge << RVEdition::Classic << "Sorry, cannot read file \"big.txt\"."
        << "The file is too large to be shown: 1.2 GB (at most 250 MB).";
    QTest::newRow("the check of a text file refuses it")
        << checkText << "big.txt" << huge << RVEdition::Current << "Could not read file \"big.txt\"."
        << "The file is too large to be shown: 1.2 GB (at most 250 MB).";
    // The limit itself is still allowed: no error, so message and hint are empty. With the row of
    // one byte more, this pins the comparison down to the byte.
    QTest::newRow("the check of a text file takes one of the largest size")
        << checkText << "big.txt" << RVTextFile::MaximumSize << RVEdition::Current << ""
        << "";
    QTest::newRow("a forwarded text file of 1.2 GB is refused before a window")
        << checkBeforeAnOpen << "big.txt" << huge << RVEdition::Current << "Could not read file \"big.txt\"."
        << "The file is too large to be shown: 1.2 GB (at most 250 MB).";
    QTest::newRow("a forwarded text file of 1.2 GB is refused before a classic window")
        << checkBeforeAnOpen << "big.txt" << huge << RVEdition::Classic << "Sorry, cannot read file \"big.txt\"."
        << "The file is too large to be shown: 1.2 GB (at most 250 MB).";
    // Documents have a higher limit and their own wording, "open" instead of "read".
    QTest::newRow("a document one byte too large is not read")
        << Reader(readDocument) << "big.rvd" << overDocument << RVEdition::Current
        << "Failed to open file: \"big.rvd\"."
        << "The file is too large to be shown: 1.0 GB (at most 1 GB).";
    QTest::newRow("a forwarded document of 1.2 GB is refused before a classic window")
        << checkBeforeAnOpen << "big.rvd" << huge << RVEdition::Classic << "Sorry, cannot open file \"big.rvd\"."
        << "The file is too large to be shown: 1.2 GB (at most 1 GB).";
}

// Sparse files: none of these bytes is written, nor, when refused, read.
void TestTextFile::refusesAFileLargerThanAPaneShows()
{
    QFETCH(Reader, reader);
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(RVEdition, edition);
    QFETCH(QString, message);
    QFETCH(QString, hint);
    // The size in the hint follows the default locale: with a German one, "1.2 GB" would read "1,2
    // GB" and the rows would fail on a machine set up that way.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString path = m_dir.filePath(fileName);
    // Has to succeed first: without the file, the reader would fail for another reason than its
    // size.
    QVERIFY(makeSparseFile(path, size));
    const RVFileError error = reader(path, edition);
    QCOMPARE(error.message, message);
    QCOMPARE(error.hint, hint);
    QFile::remove(path);
}

// The check before an open leaves the text to the window, which reads it
// once: a file that opens but cannot be read passes the check.
void TestTextFile::checksATextFileWithoutReadingIt()
{
    // On Linux this file opens and reports a size of 0, so it passes a check of the size, but
    // reading from its start fails because nothing is mapped at address 0.
    const QString path = QStringLiteral("/proc/self/mem");
    // Made without an edition, which gives the wording of the current one in the message below.
    RVTextFile file;
    QVERIFY(file.check(path));
    QVERIFY(RVOpenCheck::failure(path, RVEdition::Current).isNull());
    // A read that fails after opening must leave the caller's text alone, just as one that cannot
    // open the file.
    QString text = QStringLiteral("kept");
    QVERIFY(!file.read(path, text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(file.error().message, QStringLiteral("Could not read file \"mem\"."));
}

void TestTextFile::saysInGermanThatAFileIsTooLarge()
{
    // Sets the decimal comma of "1,2 GB"; the sentence around it comes from the translation
    // installed next. The size hint is made directly from two numbers, so no file is needed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RVI18NSupport support;
    QVERIFY(support.installTranslations(QStringLiteral("de")));
    QCOMPARE(RVFileError::tooLargeHint(1200000000, RVTextFile::MaximumSize),
             QString::fromUtf8("Die Datei ist zu groß, um angezeigt zu werden: 1,2 GB (höchstens 250 MB)."));
    // The default locale belongs to the whole process, so it is put back for whatever runs
    // afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Makes a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
