/*
 * Checks the document format at two levels: encode() and decode() on bytes in memory, and write(),
 * read() and check() on paths. Written bytes are compared with a stored fixture and with Qt's own
 * QDataStream, and then read back; damaged and hostile input must fail with the right message, an
 * empty or untouched state and memory use in proportion to the input. init() gives each test
 * function and data row a new temporary folder, but the RVSettings instance is shared, so a test
 * that depends on a language setting sets it itself.
 */
#include "common/RVDocumentFile.h"
#include "common/RVLegacyDocumentReader.h"
#include "common/RVSettings.h"
#include "support/AllocationProbe.h"
#include "support/BrokenDocuments.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QBitArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QLine>
#include <QLocale>
#include <QPolygon>
#include <QRect>
#include <QRegExp>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>

// QTest columns hold their values in a QVariant, so a type used in addColumn() and QFETCH must be
// declared here.
Q_DECLARE_METATYPE(RVEdition)
Q_DECLARE_METATYPE(RVDocumentState)

namespace {

QString fixture(const QString &fileName)
{
    // RV_TEST_DATA_DIR must be defined by the build as a string literal, since it is joined to the
    // next literal at compile time.
    return QStringLiteral(RV_TEST_DATA_DIR "/documents/") + fileName;
}

// The content of the fixture letter.rvd: a change to any of these strings breaks
// writesTheDocumentByteForByte(). It has exactly four entries, which
// passesOverValuesWithoutTrustingTheirCounts() relies on when it patches the entry count.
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
    void checkPassesOverTheTexts_data();
    void checkPassesOverTheTexts();
    void ignoresOtherKeysWhateverTheirType_data();
    void ignoresOtherKeysWhateverTheirType();
    void knownKeysMustHoldStrings();
    void passesOverValuesWithoutTrustingTheirCounts_data();
    void passesOverValuesWithoutTrustingTheirCounts();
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
    // reset() deletes the folder of the previous test with its contents, so the tests can reuse
    // file names.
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
    // Two big-endian 32-bit numbers: the mark 0x4F475256 and then 0x07d0, which is 7 * 256 + 208 =
    // 2000. writesWhatQDataStreamWrites() builds the same header from these numbers.
    QCOMPARE(bytes.left(8).toHex(' '), QByteArray("4f 47 52 56 00 00 07 d0"));
    // The fixture's bytes come from an independent encoder (make-fixtures.py).
    QCOMPARE(bytes, contentsOf(fixture(QStringLiteral("letter.rvd"))));
    // encode() gives the very bytes that write() puts on disk, so the tests that work on encoded
    // bytes speak for files too.
    QCOMPARE(RVDocumentFile::encode(letter()), bytes);
}

void TestDocumentFile::rewritesAreByteIdentical()
{
    const QString first = m_dir->filePath(QStringLiteral("first.rvd"));
    const QString second = m_dir->filePath(QStringLiteral("second.rvd"));
    QVERIFY(RVDocumentFile().write(first, letter()));

    // The same content, entered in another order, into a file that held more.
    RVDocumentState reordered;
    // The state is a QMap, which keeps its keys sorted, so the order of insertion must not show in
    // the file.
    reordered.insert(RVDocumentState::TargetTextKey, letter().targetText());
    reordered.insert(RVDocumentState::SourceIsoKey, QStringLiteral("en"));
    reordered.insert(RVDocumentState::TargetIsoKey, QStringLiteral("de"));
    reordered.insert(RVDocumentState::SourceTextKey, letter().sourceText());
    // Puts 5000 characters, 10000 bytes of UTF-16, into the file first. If the next write did not
    // cut the file, the rest of this text would follow the shorter document.
    QVERIFY(RVDocumentFile().write(
        second,
        RVDocumentState(QStringLiteral("xx"), QString(5000, QLatin1Char('a')), QStringLiteral("yy"), QString())));
    QVERIFY(RVDocumentFile().write(second, reordered));
    QCOMPARE(contentsOf(second), contentsOf(first));

    // Reading must lose or add nothing that would change the bytes of the next write.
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
    // QDataStream marks a null string with the length 0xffffffff and an empty one with 0, so the
    // two must stay apart in the encoding. The last text takes 300001 * 2 = 600002 bytes.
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
    // The version decides how the variants in the map are laid out, so it must be set before the
    // map is streamed. The two integers above look the same in any version.
    stream.setVersion(QDataStream::Qt_4_5);
    // The cast names the QMap base, so the expected bytes come from Qt's operator for maps.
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
    // The four-byte sequence becomes two QChars, a surrogate pair, which must not be split or
    // replaced. The \r\n must come back unchanged, so no step may treat the file as text with line
    // ends to convert.
    QTest::newRow("text beyond the basic plane, tabs and an object replacement character")
        << RVDocumentState(QStringLiteral("--"), QString::fromUtf8("\xF0\x9F\x98\x80\tline\r\nnext"),
                           QStringLiteral("zh-CN"), QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD\n\xEF\xBF\xBC"));
    // 1 << 20 is 1048576 characters, which take 2 MiB as UTF-16 in the file.
    QTest::newRow("a megabyte of text") << RVDocumentState(QStringLiteral("en"), QString(1 << 20, QChar(0x263A)),
                                                           QStringLiteral("de"), QString());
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
    // An override cursor holds for the whole application until it is restored, so none may be left
    // after a read, whether it succeeds or fails.
    QVERIFY(!QApplication::overrideCursor());
}

void TestDocumentFile::readsBrokenDocuments_data()
{
    BrokenDocument::addRows();
}

void TestDocumentFile::readsBrokenDocuments()
{
    QFETCH(BrokenDocument, document);
    // The outcome of a row is the same for both editions; only the message and the hint are looked
    // up by edition.
    for (const RVEdition edition : { RVEdition::Current, RVEdition::Classic }) {
        RVDocumentFile file(edition);
        RVDocumentState state;
        // Declared outside the braces because the result is compared after the probe has gone.
        bool read = false;
        {
            AllocationProbe probe;
            read = file.read(document.path(), state);
            // The allowance depends on the size of the file, so a large count written in a small
            // file cannot justify a large buffer. The largest request catches one huge allocation,
            // the peak growth many small ones that add up.
            QVERIFY2(probe.largestRequest() <= AllocationProbe::allowanceFor(document.size()),
                     QByteArray::number(qulonglong(probe.largestRequest())));
            QVERIFY2(probe.peakGrowth() <= AllocationProbe::allowanceFor(document.size()),
                     QByteArray::number(qulonglong(probe.peakGrowth())));
        }
        QCOMPARE(read, document.outcome == BrokenDocument::Outcome::Opens);
        QCOMPARE(file.error().message, document.expectedMessage(edition));
        QCOMPARE(file.error().hint, document.expectedHint(edition));
        // The state is compared after a failed read as well, so a row also fixes what a refused
        // document leaves behind.
        QCOMPARE(state, document.state);
        QVERIFY(!QApplication::overrideCursor());

        // The check before an open says the same, without the texts.
        RVDocumentFile checked(edition);
        QCOMPARE(checked.check(document.path()), read);
        QCOMPARE(checked.error().message, file.error().message);
        QCOMPARE(checked.error().hint, file.error().hint);
    }
}

void TestDocumentFile::checkPassesOverTheTexts_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::newRow("a document") << false;
    QTest::newRow("a document of the older layout") << true;
}

// The texts are read once, by the window: the check before an open passes
// over their bytes.
void TestDocumentFile::checkPassesOverTheTexts()
{
    QFETCH(bool, legacy);
    // 4 << 20 is 4194304 characters: as many bytes in the UTF-8 of the older layout, twice as many
    // in the UTF-16 of the current one.
    const QString text(4 << 20, QLatin1Char('x'));
    const QString path = m_dir->filePath(QStringLiteral("long.rvd"));
    if (legacy) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The older layout is little-endian: a version, then four records, each a 32-bit length
        // and its bytes, with the two language codes before the two texts. writeRawData() adds no
        // length of its own, so the length is streamed separately.
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << qint32(RVLegacyDocumentReader::Version);
        for (const QByteArray &record : { QByteArray("en"), QByteArray("de"), text.toUtf8(), text.toUtf8() }) {
            stream << qint32(record.size());
            stream.writeRawData(record.constData(), record.size());
        }
        QVERIFY(writeContents(path, bytes));
    } else {
        QVERIFY(RVDocumentFile().write(path, RVDocumentState(QStringLiteral("en"), text, QStringLiteral("de"), text)));
    }
    RVDocumentFile file;
    // Made after the file is written, so that the buffers used for writing do not count.
    AllocationProbe probe;
    QVERIFY(file.check(path));
    QVERIFY(file.error().isNull());
    // The comparison is strict: a buffer for one text of the older layout, exactly 4194304 bytes,
    // would already fail.
    QVERIFY2(probe.largestRequest() < std::size_t(text.size()), QByteArray::number(qulonglong(probe.largestRequest())));
}

void TestDocumentFile::ignoresOtherKeysWhateverTheirType_data()
{
    QTest::addColumn<QVariant>("value");
    // A map holding a list that holds another map, so passing over this value takes three levels
    // of nesting.
    const QVariantMap map { { QStringLiteral("inner"), QVariantList { 1, QStringLiteral("two"), QVariantMap {} } } };
    const QList<QPair<const char *, QVariant>> values = {
        { "bool", true },
        { "int", -2 },
        { "uint", 3u },
        { "qlonglong", qlonglong(-4) },
        { "qulonglong", qulonglong(5) },
        { "double", 6.5 },
        { "QChar", QChar(0xE9) },
        { "QVariantMap, nested", map },
        { "QVariantList", QVariantList { QStringLiteral("a"), QVariant(), 2.5, QByteArray("b") } },
        { "QStringList", QStringList { QStringLiteral("a"), QString() } },
        { "QByteArray", QByteArray("\0bytes", 6) },
        { "null QByteArray", QByteArray() },
        { "QBitArray", QBitArray(13, true) },
        { "QDate", QDate(2020, 1, 2) },
        { "QTime", QTime(1, 2, 3) },
        { "QDateTime", QDateTime(QDate(2020, 1, 2), QTime(1, 2, 3)) },
        { "QUrl", QUrl(QStringLiteral("http://x/y")) },
        { "QLocale", QLocale(QLocale::German) },
        { "QRect", QRect(1, 2, 3, 4) },
        { "QRectF", QRectF(1, 2, 3, 4) },
        { "QSize", QSize(1, 2) },
        { "QSizeF", QSizeF(1, 2) },
        { "QLine", QLine(1, 2, 3, 4) },
        { "QLineF", QLineF(1, 2, 3, 4) },
        { "QPoint", QPoint(1, 2) },
        { "QPointF", QPointF(1, 2) },
        { "QRegExp", QRegExp(QStringLiteral("a+")) },
        { "QVariantHash", QVariantHash { { QStringLiteral("k"), 2 } } },
        { "long", QVariant::fromValue<long>(7) },
        { "short", QVariant::fromValue<short>(8) },
        { "char", QVariant::fromValue<char>('c') },
        { "ulong", QVariant::fromValue<ulong>(9) },
        { "ushort", QVariant::fromValue<ushort>(10) },
        { "uchar", QVariant::fromValue<uchar>(11) },
        { "float", QVariant::fromValue<float>(1.5f) },
        { "signed char", QVariant::fromValue<signed char>(3) },
        { "QColor", QColor(1, 2, 3) },
        { "QPolygon", QPolygon(QVector<QPoint> { QPoint(1, 2), QPoint(3, 4) }) },
    };
    for (const auto &value : values)
        QTest::newRow(value.first) << value.second;
}

// The writer streams any value; the reader ignores it under any key but the
// four, before and after them in the file.
void TestDocumentFile::ignoresOtherKeysWhateverTheirType()
{
    QFETCH(QVariant, value);
    RVDocumentState state = letter();
    state.insert(QStringLiteral("a.before"), value);
    state.insert(QStringLiteral("z.after"), value);
    // This key sorts after z.after, so it is found only if the value before it was passed over to
    // the exact byte. It also shows that a string under an unknown key stays in the state, while
    // the values of other types are dropped.
    state.insert(QStringLiteral("z.text"), QStringLiteral("kept"));
    const QByteArray bytes = RVDocumentFile::encode(state);
    RVDocumentState read;
    QCOMPARE(RVDocumentFile::decode(bytes, read), RVDocumentFile::Content::Document);
    RVDocumentState expected = letter();
    expected.insert(QStringLiteral("z.text"), QStringLiteral("kept"));
    QCOMPARE(read, expected);

    const QString path = m_dir->filePath(QStringLiteral("extra.rvd"));
    QVERIFY(RVDocumentFile().write(path, state));
    // Without this, entries left from decode() could make up for ones that read() missed.
    read.clear();
    QVERIFY(RVDocumentFile().read(path, read));
    QCOMPARE(read, expected);
}

void TestDocumentFile::knownKeysMustHoldStrings()
{
    for (const QString &key : { RVDocumentState::SourceIsoKey, RVDocumentState::SourceTextKey,
                                RVDocumentState::TargetIsoKey, RVDocumentState::TargetTextKey }) {
        RVDocumentState state = letter();
        // insert() replaces the letter's string, so one entry has the wrong type and the other
        // three are sound. The whole document still counts as damaged, and none of the three may
        // reach the state.
        state.insert(key, 3);
        RVDocumentState read;
        QCOMPARE(RVDocumentFile::decode(RVDocumentFile::encode(state), read), RVDocumentFile::Content::Damaged);
        QVERIFY(read.isEmpty());
    }
}

void TestDocumentFile::passesOverValuesWithoutTrustingTheirCounts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("opens");
    // A value: its type, the null flag, its bytes.
    QByteArray nested;
    // Each level is 9 bytes, 4 for the type, 1 for the null flag and 4 for the count of one item,
    // so the value has 900000 bytes. A reader that called itself for every level without a limit
    // could run out of stack.
    for (int i = 0; i < 100000; ++i)
        nested += QByteArray::fromHex("00000009 00 00000001");
    QTest::newRow("a list nested 100000 deep") << nested << false;
    QTest::newRow("a list claiming 2^31 items") << QByteArray::fromHex("00000009 00 80000000") << false;
    QTest::newRow("a string list claiming 2^31 items") << QByteArray::fromHex("0000000b 00 80000000") << false;
    QTest::newRow("a map claiming 2^31 entries") << QByteArray::fromHex("00000008 00 80000000") << false;
    // Rounding this count up to bytes as (n + 7) / 8 in 32 bits would wrap: 2^32 - 1 + 7 becomes
    // 6, and 6 / 8 is 0 bytes.
    QTest::newRow("a bit array of 2^32 - 1 bits") << QByteArray::fromHex("0000000d 00 ffffffff") << false;
    // Two bits need one byte, and bits 0 and 1 of it are in use. 0x21 also sets bit 5, which is
    // refused; 0x03 in the next row sets just the two.
    QTest::newRow("a bit array with an unused bit set") << QByteArray::fromHex("0000000d 00 00000002 21") << false;
    QTest::newRow("a bit array of two bits") << QByteArray::fromHex("0000000d 00 00000002 03") << true;
    // The value claims 0x00100000 = 1048576 bytes but brings one, and the letter's entries that
    // follow are far too short to fill the rest.
    QTest::newRow("a byte array running past the end") << QByteArray::fromHex("0000000c 00 00100000 41") << false;
    QTest::newRow("a type whose layout is unknown")
        << QByteArray::fromHex("0000007f 00 00000006 5155756964 00") << false;
    // These two rows fix the depth limit from both sides. With the empty list at the core, this
    // row has 33 lists inside each other and is refused; the next has 32 and opens.
    QTest::newRow("a list nested 32 deep")
        << QByteArray::fromHex("00000009 00 00000001").repeated(32) + QByteArray::fromHex("00000009 00 00000000")
        << false;
    QTest::newRow("a list nested 31 deep")
        << QByteArray::fromHex("00000009 00 00000001").repeated(31) + QByteArray::fromHex("00000009 00 00000000")
        << true;
}

void TestDocumentFile::passesOverValuesWithoutTrustingTheirCounts()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, opens);
    // One entry "x" holding the value, then the letter's four strings.
    QByteArray bytes = RVDocumentFile::encode(letter());
    // The entry count follows the 8-byte header as a big-endian number in bytes 8 to 11, so its
    // low byte goes from 4 to 5. The new entry then goes in at offset 12, ahead of the others; its
    // key is 2 bytes long, the single character 0078.
    bytes[11] = 5;
    bytes.insert(12, QByteArray::fromHex("00000002 0078") + value);
    RVDocumentState read;
    // Made once the input is complete, so its up to 900000 bytes are not counted as the reader's.
    AllocationProbe probe;
    const RVDocumentFile::Content content = RVDocumentFile::decode(bytes, read);
    QVERIFY2(probe.peakGrowth() <= AllocationProbe::allowanceFor(bytes.size()),
             QByteArray::number(qulonglong(probe.peakGrowth())));
    QCOMPARE(content, opens ? RVDocumentFile::Content::Document : RVDocumentFile::Content::Damaged);
    QCOMPARE(read, opens ? letter() : RVDocumentState());
}

// A record of length zero still makes an entry. The source language becomes "--", while the target
// language and both texts become empty strings.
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
    // An entry from before the calls shows whether a failed read clears the map as well as whether
    // it adds to it.
    state.insert(QStringLiteral("kept"), 1);
    const RVDocumentState before = state;
    QVERIFY(!RVLegacyDocumentReader().read(fixture(QStringLiteral("legacy-record-overruns.rvd")), state));
    QVERIFY(!RVLegacyDocumentReader().read(m_dir->filePath(QStringLiteral("missing.rvd")), state));
    QCOMPARE(state, before);
    // The same map is filled once the file is good, so the two refusals above were not due to the
    // map.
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
    // The state is not touched between the two answers, "fi" and "it", so it must ask the settings
    // on each call and not keep the first answer.
    settings->setTargetLanguageIsoCode(QStringLiteral("it"));
    QCOMPARE(state.targetIsoCode(), QStringLiteral("it"));
}

void TestDocumentFile::presentButEmptyEntriesAreUsedAsTheyAre()
{
    // A setting that is not empty, so that falling back to it would show.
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
    // 200000 characters take 400000 bytes, well above the limit of 65536 set below, while the
    // letter already on disk is far smaller.
    const RVDocumentState large(QStringLiteral("en"), QString(200000, QLatin1Char('x')), QStringLiteral("de"),
                                QString());
    {
        // The braces end the limit right after the write.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(!file.write(path, large));
    }
    QCOMPARE(file.error().message, message);
    QCOMPARE(file.error().hint, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(contentsOf(path), before);
    // Hidden files are listed too, so a temporary file left behind would be found even if its name
    // began with a dot.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("full.rvd") });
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
    // Made for both rows, though only the second uses it as the destination.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.rvd")));
    const QString path = m_dir->filePath(relativePath);
    RVDocumentFile file;
    QVERIFY(!file.write(path, letter()));
    QCOMPARE(file.error().message, QStringLiteral("Could not save file \"%1\".").arg(QFileInfo(path).fileName()));
    // The rows fail for different reasons, so only the presence of a hint is checked, not its
    // words.
    QVERIFY(!file.error().hint.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

// The tests ask QApplication for its override cursor, so they need the application object that
// this macro creates.
QTEST_MAIN(TestDocumentFile)
#include "TestDocumentFile.moc"
