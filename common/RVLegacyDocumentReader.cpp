/*
 * Decodes the older document layout by checking the version and then walking four length-prefixed
 * records in a fixed order. The path and byte-array overloads open a device and hand it to the
 * device overload, which collects the texts in local strings and fills the state only after the
 * last record was read. check() takes the same walk with null targets.
 */
#include "common/RVLegacyDocumentReader.h"

#include "common/RVByteReader.h"

#include <QBuffer>
#include <QFile>

namespace {

const QString AutomaticSourceIsoCode = QStringLiteral("--");

// A record without bytes gives noText; without text, its bytes are passed
// over unread.
bool readRecord(RVByteReader &reader, QString *text, const QString &noText = QString())
{
    qint32 length = 0;
    if (!reader.readInt32(length))
        return false;
    // A length of 0 or less counts as an empty record, so skip() is called only with a positive
    // count.
    if (!text)
        return length <= 0 || reader.skip(length);
    if (length <= 0) {
        *text = noText;
        return true;
    }
    QByteArray bytes;
    if (!reader.readBytes(length, bytes))
        return false;
    // The five bytes "en", zero, "xx" give "en", yet all five are consumed, so the next length is
    // read from the right place.
    const int zero = bytes.indexOf('\0');
    *text = QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
    return true;
}

} // namespace

bool RVLegacyDocumentReader::read(const QString &path, RVDocumentState &state) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && read(&file, state);
}

bool RVLegacyDocumentReader::read(const QByteArray &bytes, RVDocumentState &state) const
{
    QBuffer buffer;
    // setData has no effect on an open QBuffer, so it comes before open().
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && read(&buffer, state);
}

bool RVLegacyDocumentReader::read(QIODevice *device, RVDocumentState &state) const
{
    QString sourceIsoCode;
    QString targetIsoCode;
    QString sourceText;
    QString targetText;
    if (!readRecords(device, &sourceIsoCode, &targetIsoCode, &sourceText, &targetText))
        return false;
    state.insert(RVDocumentState::SourceIsoKey, sourceIsoCode);
    state.insert(RVDocumentState::TargetIsoKey, targetIsoCode);
    state.insert(RVDocumentState::SourceTextKey, sourceText);
    state.insert(RVDocumentState::TargetTextKey, targetText);
    return true;
}

bool RVLegacyDocumentReader::check(QIODevice *device) const
{
    return readRecords(device, nullptr, nullptr, nullptr, nullptr);
}

bool RVLegacyDocumentReader::readRecords(QIODevice *device, QString *sourceIsoCode, QString *targetIsoCode,
                                         QString *sourceText, QString *targetText)
{
    // The reader is shared by the calls below and moves forward with each, so they must keep the
    // file's record order; the && chain stops at the first failure.
    RVByteReader reader(device, QDataStream::LittleEndian);
    qint32 version = 0;
    if (!reader.readInt32(version) || version != Version)
        return false;
    // A source code without bytes is the automatic detection.
    return readRecord(reader, sourceIsoCode, AutomaticSourceIsoCode) && readRecord(reader, targetIsoCode)
        && readRecord(reader, sourceText) && readRecord(reader, targetText);
}
