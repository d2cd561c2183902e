#include "common/RVDocumentFile.h"
#include "common/RVLegacyDocumentReader.h"
#include "common/RVSettings.h"
#include "support/AllocationProbe.h"
#include "support/BrokenDocuments.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

Q_DECLARE_METATYPE(RVEdition)
Q_DECLARE_METATYPE(RVDocumentState)

namespace {

QString fixture(const QString &fileName)
{
    return QStringLiteral(RV_TEST_DATA_DIR "/documents/") + fileName;
}

RVDocumentState letter()
{
    return RVDocumentState(QStringLiteral("en"), QStringLiteral("Dear reader,\nthe weather is fine."),
                           QStringLiteral("de"), QString::fromUtf8("Liebe Leserin,\ndas Wetter ist schön."));
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesTheDocumentByteForByte();
    void rewritesAreByteIdentical();
    void writesWhatQDataStreamWrites_data();
    void writesWhatQDataStreamWrites();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void readsBrokenDocuments_data();
    void readsBrokenDocuments();
    void legacyRecordsWithoutBytesTakeTheirDefaults();
    void legacyReaderPutsNothingIntoTheMapOnFailure();
    void missingEntriesTakeTheSettingsAtThatMoment();
    void presentButEmptyEntriesAreUsedAsTheyAre();
    void writeErrorKeepsTheOldFile_data();
    void writeErrorKeepsTheOldFile();
    void unwritableDestinationIsReported_data();
    void unwritableDestinationIsReported();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDocumentFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestDocumentFile::writesTheDocumentByteForByte()
{
    const QString path = m_dir->filePath(QStringLiteral("letter.rvd"));
    RVDocumentFile file;
    QVERIFY(file.write(path, letter()));
    QVERIFY(file.error().isNull());
    const QByteArray bytes = contentsOf(path);
    QCOMPARE(bytes.left(8).toHex(' '), QByteArray("4f 47 52 56 00 00 07 d0"));
    // The fixture's bytes come from an independent encoder (make-fixtures.py).
    QCOMPARE(bytes, contentsOf(fixture(QStringLiteral("letter.rvd"))));
    QCOMPARE(RVDocumentFile::encode(letter()), bytes);
}

void TestDocumentFile::rewritesAreByteIdentical()
{
    const QString first = m_dir->filePath(QStringLiteral("first.rvd"));
    const QString second = m_dir->filePath(QStringLiteral("second.rvd"));
    QVERIFY(RVDocumentFile().write(first, letter()));

    // The same content, entered in another order, into a file that held more.
    RVDocumentState reordered;
    reordered.insert(RVDocumentState::TargetTextKey, letter().targetText());
    reordered.insert(RVDocumentState::SourceIsoKey, QStringLiteral("en"));
    reordered.insert(RVDocumentState::TargetIsoKey, QStringLiteral("de"));
    reordered.insert(RVDocumentState::SourceTextKey, letter().sourceText());
    QVERIFY(RVDocumentFile().write(second, RVDocumentState(QStringLiteral("xx"), QString(5000, QLatin1Char('a')),
                                                            QStringLiteral("yy"), QString())));
    QVERIFY(RVDocumentFile().write(second, reordered));
    QCOMPARE(contentsOf(second), contentsOf(first));

    RVDocumentState state;
    QVERIFY(RVDocumentFile().read(first, state));
    QVERIFY(RVDocumentFile().write(second, state));
    QCOMPARE(contentsOf(second), contentsOf(first));
}

void TestDocumentFile::writesWhatQDataStreamWrites_data()
{
    QTest::addColumn<RVDocumentState>("state");
    QTest::newRow("a letter") << letter();
    QTest::newRow("an empty map") << RVDocumentState();
    RVDocumentState odd(QString(), QStringLiteral(""), QStringLiteral("de"), QString(300001, QChar(0xE9)));
    odd.insert(QStringLiteral("editor.unknown"), QVariant());
    QTest::newRow("null and empty strings, an invalid value, a text longer than a write") << odd;
    RVDocumentState number = letter();
    number.insert(QStringLiteral("editor.zoom"), 3);
    QTest::newRow("a value that is not a string") << number;
}

void TestDocumentFile::writesWhatQDataStreamWrites()
{
    QFETCH(RVDocumentState, state);
    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    stream << qint32(0x4F475256) << qint32(2000);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << static_cast<const QMap<QString, QVariant> &>(state);
    QCOMPARE(RVDocumentFile::encode(state), expected);
    const QString path = m_dir->filePath(QStringLiteral("document.rvd"));
    QVERIFY(RVDocumentFile().write(path, state));
    QCOMPARE(contentsOf(path), expected);
}

void TestDocumentFile::readsBackWhatItWrote_data()
{
    QTest::addColumn<RVDocumentState>("state");
    QTest::newRow("a letter with umlauts") << letter();
    QTest::newRow("empty texts and codes") << RVDocumentState(QString(), QString(), QString(), QString());
    QTest::newRow("text beyond the basic plane, tabs and an object replacement character")
        << RVDocumentState(QStringLiteral("--"), QString::fromUtf8("\xF0\x9F\x98\x80\tline\r\nnext"),
                           QStringLiteral("zh-CN"), QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD\n\xEF\xBF\xBC"));
    QTest::newRow("a megabyte of text")
        << RVDocumentState(QStringLiteral("en"), QString(1 << 20, QChar(0x263A)), QStringLiteral("de"), QString());
}

void TestDocumentFile::readsBackWhatItWrote()
{
    QFETCH(RVDocumentState, state);
    const QString path = m_dir->filePath(QStringLiteral("document.rvd"));
    QVERIFY(RVDocumentFile().write(path, state));
    RVDocumentState read;
    RVDocumentFile file;
    QVERIFY(file.read(path, read));
    QVERIFY(file.error().isNull());
    QCOMPARE(read, state);
    QVERIFY(!QApplication::overrideCursor());
}

void TestDocumentFile::readsBrokenDocuments_data()
{
    BrokenDocument::addRows();
}

void TestDocumentFile::readsBrokenDocuments()
{
    QFETCH(BrokenDocument, document);
    for (const RVEdition edition : {RVEdition::Current, RVEdition::Classic}) {
        RVDocumentFile file(edition);
        RVDocumentState state;
        bool read = false;
        {
            AllocationProbe probe;
            read = file.read(document.path(), state);
            QVERIFY2(probe.largestRequest() <= AllocationProbe::allowanceFor(document.size()),
                     QByteArray::number(qulonglong(probe.largestRequest())));
            QVERIFY2(probe.peakGrowth() <= AllocationProbe::allowanceFor(document.size()),
                     QByteArray::number(qulonglong(probe.peakGrowth())));
        }
        QCOMPARE(read, document.outcome == BrokenDocument::Outcome::Opens);
        QCOMPARE(file.error().message, document.expectedMessage(edition));
        QCOMPARE(file.error().hint, document.expectedHint(edition));
        QCOMPARE(state, document.state);
        QVERIFY(!QApplication::overrideCursor());
    }
}

void TestDocumentFile::legacyRecordsWithoutBytesTakeTheirDefaults()
{
    RVDocumentState state;
    QVERIFY(RVDocumentFile().read(fixture(QStringLiteral("legacy-zero-lengths.rvd")), state));
    QCOMPARE(state.size(), 4);
    QCOMPARE(state.sourceIsoCode(), QStringLiteral("--"));
    // The entry is there, so the settings' target language does not apply.
    QVERIFY(state.contains(RVDocumentState::TargetIsoKey));
    QCOMPARE(state.targetIsoCode(), QString());
    QCOMPARE(state.sourceText(), QString());
    QCOMPARE(state.targetText(), QString());
}

void TestDocumentFile::legacyReaderPutsNothingIntoTheMapOnFailure()
{
    RVDocumentState state;
    state.insert(QStringLiteral("kept"), 1);
    const RVDocumentState before = state;
    QVERIFY(!RVLegacyDocumentReader().read(fixture(QStringLiteral("legacy-record-overruns.rvd")), state));
    QVERIFY(!RVLegacyDocumentReader().read(m_dir->filePath(QStringLiteral("missing.rvd")), state));
    QCOMPARE(state, before);
    QVERIFY(RVLegacyDocumentReader().read(fixture(QStringLiteral("legacy-inner-zero.rvd")), state));
    QCOMPARE(state.sourceIsoCode(), QStringLiteral("de"));
}

void TestDocumentFile::missingEntriesTakeTheSettingsAtThatMoment()
{
    RVSettings *settings = RVSettings::instance();
    settings->setSourceLanguageIsoCode(QStringLiteral("fr"));
    settings->setTargetLanguageIsoCode(QStringLiteral("fi"));
    RVDocumentState state;
    state.insert(QStringLiteral("editor.unknown"), QStringLiteral("ignored"));
    QCOMPARE(state.sourceIsoCode(), QStringLiteral("fr"));
    QCOMPARE(state.targetIsoCode(), QStringLiteral("fi"));
    QCOMPARE(state.sourceText(), QString());
    settings->setTargetLanguageIsoCode(QStringLiteral("it"));
    QCOMPARE(state.targetIsoCode(), QStringLiteral("it"));
}

void TestDocumentFile::presentButEmptyEntriesAreUsedAsTheyAre()
{
    RVSettings::instance()->setTargetLanguageIsoCode(QStringLiteral("fi"));
    const RVDocumentState state(QString(), QStringLiteral("text"), QString(), QString());
    QCOMPARE(state.sourceIsoCode(), QString());
    QCOMPARE(state.targetIsoCode(), QString());
}

void TestDocumentFile::writeErrorKeepsTheOldFile_data()
{
    QTest::addColumn<RVEdition>("edition");
    QTest::addColumn<QString>("message");
    QTest::newRow("rilvane") << RVEdition::Current << QStringLiteral("Could not save file \"full.rvd\".");
    QTest::newRow("rilvane-classic") << RVEdition::Classic << QStringLiteral("Sorry, cannot save file \"full.rvd\".");
}

void TestDocumentFile::writeErrorKeepsTheOldFile()
{
    QFETCH(RVEdition, edition);
    QFETCH(QString, message);
    const QString path = m_dir->filePath(QStringLiteral("full.rvd"));
    QVERIFY(RVDocumentFile().write(path, letter()));
    const QByteArray before = contentsOf(path);

    RVDocumentFile file(edition);
    const RVDocumentState large(QStringLiteral("en"), QString(200000, QLatin1Char('x')), QStringLiteral("de"), QString());
    {
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(!file.write(path, large));
    }
    QCOMPARE(file.error().message, message);
    QCOMPARE(file.error().hint, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(contentsOf(path), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("full.rvd")});
    QVERIFY(!QApplication::overrideCursor());
}

void TestDocumentFile::unwritableDestinationIsReported_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("a folder that does not exist") << QStringLiteral("missing/letter.rvd");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder.rvd");
}

void TestDocumentFile::unwritableDestinationIsReported()
{
    QFETCH(QString, relativePath);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.rvd")));
    const QString path = m_dir->filePath(relativePath);
    RVDocumentFile file;
    QVERIFY(!file.write(path, letter()));
    QCOMPARE(file.error().message, QStringLiteral("Could not save file \"%1\".").arg(QFileInfo(path).fileName()));
    QVERIFY(!file.error().hint.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestDocumentFile)
#include "TestDocumentFile.moc"
