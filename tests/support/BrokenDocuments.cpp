/*
 * Builds the table of test files and works out what a view must show for each. A row pairs a
 * sentence, used as the test's name, with a file name, an outcome and, where the file opens, the
 * expected contents. The message and the hint are not stored in the rows: they follow from the
 * outcome and the edition, so a new file needs only its row in all().
 */
#include "support/BrokenDocuments.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QString dataPath(const QString &fileName)
{
    // The macro must expand to a string literal, as it is joined with the path at compile time.
    return QStringLiteral(RV_SUPPORT_DATA_DIR "/documents/") + fileName;
}

// The contents expected of both files whose odd version number is read as the current format.
RVDocumentState letter()
{
    return RVDocumentState(QStringLiteral("en"), QStringLiteral("Dear reader,\nthe weather is fine."),
                           QStringLiteral("de"), QString::fromUtf8("Liebe Leserin,\ndas Wetter ist schön."));
}

BrokenDocument row(const char *fileName, BrokenDocument::Outcome outcome, const RVDocumentState &state = {})
{
    BrokenDocument document;
    document.fileName = QString::fromLatin1(fileName);
    document.outcome = outcome;
    document.state = state;
    return document;
}

} // namespace

QString BrokenDocument::path() const
{
    return dataPath(fileName);
}

qint64 BrokenDocument::size() const
{
    const QFileInfo info(path());
    // The size that QFileInfo gives for a folder depends on the system, so a folder counts as
    // having no bytes to read.
    return info.isDir() ? 0 : info.size();
}

QString BrokenDocument::expectedMessage(RVEdition edition) const
{
    if (outcome == Outcome::Opens)
        return QString();
    // The message quotes the bare file name, not the path: for empty.rvd in the classic edition it
    // reads: Sorry, cannot open file "empty.rvd".
    return (edition == RVEdition::Classic ? QStringLiteral("Sorry, cannot open file \"%1\".")
                                          : QStringLiteral("Failed to open file: \"%1\"."))
        .arg(fileName);
}

QString BrokenDocument::expectedHint(RVEdition edition) const
{
    const bool classic = edition == RVEdition::Classic;
    switch (outcome) {
    case Outcome::Opens:
        return QString();
    case Outcome::CannotOpen: {
        QFile file(path());
        // Opening the file here is expected to fail. That yields the system's own error text,
        // which differs between platforms and so cannot be written down as a constant.
        file.open(QIODevice::ReadOnly);
        return file.errorString();
    }
    case Outcome::UnsupportedVersion:
        return classic ? QStringLiteral("Your file is not supported by this version of Rilvane.")
                       : QStringLiteral("This Rilvane file version is not supported.");
    case Outcome::NotADocument:
        return classic ? QStringLiteral("Please verify that your file is a valid Rilvane document.")
                       : QStringLiteral("Please make sure that the file is a valid ombrel Rilvane 2016 document.");
    }
    // Reached only by a value outside the enum, since each named outcome returns above.
    return QString();
}

QList<QPair<QByteArray, BrokenDocument>> BrokenDocument::all()
{
    using O = Outcome;
    return {
        { "an empty file is not a document", row("empty.rvd", O::NotADocument) },
        { "a folder cannot be opened", row("folder.rvd", O::CannotOpen) },
        { "a file shorter than the header is not a document", row("shorter-than-header.rvd", O::NotADocument) },
        { "version 2001 is not supported", row("version-2001.rvd", O::UnsupportedVersion) },
        { "version 0 is read as the current format", row("version-0.rvd", O::Opens, letter()) },
        { "version -5 is read as the current format", row("version-minus-5.rvd", O::Opens, letter()) },
        { "a map cut short is refused, not opened empty", row("map-cut-short.rvd", O::NotADocument) },
        { "a string length far beyond the end is refused", row("string-length-beyond-end.rvd", O::NotADocument) },
        { "a map count of 2^31 is refused", row("map-count-2-31.rvd", O::NotADocument) },
        { "a legacy record that overruns the end is refused", row("legacy-record-overruns.rvd", O::NotADocument) },
        { "a legacy record ends at its inner zero byte",
          row("legacy-inner-zero.rvd", O::Opens,
              RVDocumentState(QStringLiteral("de"), QStringLiteral("Guten Tag"), QStringLiteral("en"),
                              QStringLiteral("Good day"))) },
        { "random bytes are not a document", row("random-bytes.rvd", O::NotADocument) },
        { "a plain text file is not a document", row("plain-text.txt", O::NotADocument) },
    };
}

void BrokenDocument::addRows()
{
    QTest::addColumn<BrokenDocument>("document");
    // The list from all() is a temporary that lives until the loop ends, and QTest copies each
    // name it is given, so the names need not outlive it.
    for (const auto &entry : all())
        QTest::newRow(entry.first.constData()) << entry.second;
}

RVDocumentState BrokenDocument::openDocument()
{
    // French and Italian texts occur in no row of the table, so a view that still shows them has
    // kept its old document, and one that shows a row's texts has loaded the file.
    return RVDocumentState(QStringLiteral("fr"), QStringLiteral("Bonjour"), QStringLiteral("it"),
                           QStringLiteral("Buongiorno"));
}
