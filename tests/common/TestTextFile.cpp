/*
 * Checks that a failed read or write keeps the text and the file as they were, that the error is
 * worded by the edition the file object was made with, and that encoded text begins with a UTF-8
 * byte order mark. The edition test takes one file through a missing read, a good write, a refused
 * write and a good read.
 */
#include "common/RVTextFile.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QTest carries row values in a QVariant, which needs this for the enum.
Q_DECLARE_METATYPE(RVEdition)

// The text files of both programs' panes; the pane tests cover reading and
// writing through rilvane's pane.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void failuresAreWordedByEdition_data();
    void failuresAreWordedByEdition();
    void writesTheByteOrderMarkFirst();

private:
    QTemporaryDir m_dir;
};

void TestTextFile::failuresAreWordedByEdition_data()
{
    QTest::addColumn<RVEdition>("edition");
    QTest::addColumn<QString>("readMessage");
    QTest::addColumn<QString>("saveMessage");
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
    // Both rows share m_dir, so the file left by the row before must go.
    QFile::remove(path);
    RVTextFile file(edition);
    QString text = QStringLiteral("kept");
    QVERIFY(!file.read(path, text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(file.error().message, readMessage);
    QCOMPARE(file.error().hint, QStringLiteral("No such file or directory"));

    QVERIFY(file.write(path, QStringLiteral("old")));
    {
        const FileSizeLimit limit(1024);
        // 4096 characters exceed the limit of 1024, so this write has to fail.
        QVERIFY(!file.write(path, QString(4096, QLatin1Char('x'))));
    }
    QCOMPARE(file.error().message, saveMessage);
    QCOMPARE(file.error().hint, QStringLiteral("File too large"));
    QVERIFY(file.read(path, text));
    QCOMPARE(text, QStringLiteral("old"));
    // A successful read clears the error of the failed write.
    QVERIFY(file.error().isNull());
}

void TestTextFile::writesTheByteOrderMarkFirst()
{
    QCOMPARE(RVTextFile::encode(QString::fromUtf8("é\n")), QByteArray("\xEF\xBB\xBF\xC3\xA9\n"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
