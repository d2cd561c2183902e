#include "common/RVDocumentFile.h"

#include "common/RVByteReader.h"
#include "common/RVEditionTraits.h"
#include "common/RVFileSaver.h"
#include "common/RVLegacyDocumentReader.h"
#include "common/RVWaitCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <functional>

namespace {

// The product name in the hint of the current edition is not translated.
const char ProductName[] = "ombrel Rilvane 2016";

// QVariant type ids at stream version 11.
constexpr quint32 InvalidType = 0;
constexpr quint32 StringType = 10;
constexpr quint32 NullString = 0xFFFFFFFF;

// The smallest entry: an empty key (4 bytes), the variant's type (4) and null
// flag (1). Bounds the entry count by the bytes that remain.
constexpr qint64 SmallestEntrySize = 9;

// How much of a long text is turned into big-endian at a time on its way to
// the file.
constexpr int ChunkSize = 256 * 1024;

using Sink = std::function<bool(const char *data, qint64 length)>;

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool isPlainValue(const QVariant &value)
{
    return !value.isValid() || value.userType() == QMetaType::QString;
}

// Lays out fields as QDataStream would, in pieces of a bounded size, so that
// a document of many megabytes needs no second copy of itself in memory.
class ChunkWriter
{
public:
    explicit ChunkWriter(const Sink &sink)
        : m_sink(sink)
    {
        m_chunk.reserve(ChunkSize);
    }

    void putUInt32(quint32 value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        put(bytes, 4);
    }

    void putInt8(qint8 value)
    {
        const char byte = char(value);
        put(&byte, 1);
    }

    void putString(const QString &string)
    {
        if (string.isNull()) {
            putUInt32(NullString);
            return;
        }
        putUInt32(quint32(2 * string.size()));
        const QChar *units = string.constData();
        for (int done = 0; done < string.size();) {
            if (m_chunk.size() + 2 > ChunkSize)
                flush();
            const int count = qMin(string.size() - done, (ChunkSize - m_chunk.size()) / 2);
            const int at = m_chunk.size();
            m_chunk.resize(at + 2 * count);
            qToBigEndian<quint16>(units + done, count, m_chunk.data() + at);
            done += count;
        }
    }

    bool finish()
    {
        flush();
        return m_ok;
    }

private:
    void put(const char *data, int length)
    {
        if (m_chunk.size() + length > ChunkSize)
            flush();
        m_chunk.append(data, length);
    }

    void flush()
    {
        if (m_ok && !m_chunk.isEmpty())
            m_ok = m_sink(m_chunk.constData(), m_chunk.size());
        m_chunk.resize(0);
    }

    const Sink &m_sink;
    QByteArray m_chunk;
    bool m_ok = true;
};

QByteArray encodeWithStream(const RVDocumentState &state)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setByteOrder(QDataStream::BigEndian);
    // Magic and version come before the stream version is set; it does not
    // change their bytes.
    stream << RVDocumentFile::Magic << RVDocumentFile::Version;
    stream.setVersion(RVDocumentFile::StreamVersion);
    stream << static_cast<const QMap<QString, QVariant> &>(state);
    return bytes;
}

// Strings, the only values the views store, are laid out directly, byte for
// byte as QDataStream lays them out; anything else goes through the stream.
bool encodeTo(const RVDocumentState &state, const Sink &sink)
{
    for (const QVariant &value : state) {
        if (!isPlainValue(value)) {
            const QByteArray bytes = encodeWithStream(state);
            return sink(bytes.constData(), bytes.size());
        }
    }
    ChunkWriter writer(sink);
    writer.putUInt32(quint32(RVDocumentFile::Magic));
    writer.putUInt32(quint32(RVDocumentFile::Version));
    writer.putUInt32(quint32(state.size()));
    // A QMap goes from its last key to its first, so that Qt's reader keeps
    // the last of repeated keys.
    for (auto entry = state.cend(); entry != state.cbegin();) {
        --entry;
        writer.putString(entry.key());
        const bool valid = entry.value().isValid();
        writer.putUInt32(valid ? StringType : InvalidType);
        writer.putInt8(valid ? 0 : 1);
        // Streams before Qt 5 follow an invalid variant with a null string.
        writer.putString(valid ? entry.value().toString() : QString());
    }
    return writer.finish();
}

bool decodeString(RVByteReader &reader, QString &string)
{
    quint32 byteLength = 0;
    if (!reader.readUInt32(byteLength))
        return false;
    if (byteLength == NullString) {
        string = QString();
        return true;
    }
    return reader.readUtf16(byteLength, string);
}

bool isKnownKey(const QString &key)
{
    return key == RVDocumentState::SourceIsoKey || key == RVDocumentState::SourceTextKey
        || key == RVDocumentState::TargetIsoKey || key == RVDocumentState::TargetTextKey;
}

// How deep lists and maps inside a value that is passed over may nest.
constexpr int DeepestNesting = 32;

// The size of a value of a fixed size at stream version 11, by the type id
// that Qt 4 gave it; 0 for others.
qint64 fixedSizeOf(quint32 type)
{
    switch (type) {
    case 1: // bool
    case 131: // char
    case 134: // uchar
    case 137: // signed char
        return 1;
    case 7: // QChar
    case 130: // short
    case 133: // ushort
        return 2;
    case 2: // int
    case 3: // uint
    case 14: // QDate
    case 15: // QTime
    case 135: // float, single precision at this stream version
        return 4;
    case 4: // qlonglong
    case 5: // qulonglong
    case 6: // double
    case 21: // QSize
    case 25: // QPoint
    case 129: // long
    case 132: // ulong
        return 8;
    case 16: // QDateTime: date, time and time spec
        return 9;
    case 67: // QColor: spec and five components
        return 11;
    case 19: // QRect
    case 22: // QSizeF
    case 23: // QLine
    case 26: // QPointF
        return 16;
    case 20: // QRectF
    case 24: // QLineF
        return 32;
    default:
        return 0;
    }
}

bool skipVariant(RVByteReader &reader, int depth);

bool skipString(RVByteReader &reader)
{
    quint32 byteLength = 0;
    if (!reader.readUInt32(byteLength))
        return false;
    return byteLength == NullString || (byteLength % 2 == 0 && reader.skip(byteLength));
}

bool skipByteArray(RVByteReader &reader)
{
    quint32 length = 0;
    if (!reader.readUInt32(length))
        return false;
    return length == NullString || reader.skip(length);
}

// Passes over a count of items, each at least smallest bytes long.
bool skipItems(RVByteReader &reader, qint64 smallest, const std::function<bool()> &skipItem)
{
    quint32 count = 0;
    if (!reader.readUInt32(count) || count > reader.remaining() / smallest)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        if (!skipItem())
            return false;
    }
    return true;
}

// Passes over the value of an entry that the program does not read, as
// QDataStream lays it out at stream version 11 for the types of Qt's core
// and the plain types of its GUI module; false for other types, whose
// layout is not known here.
bool skipValue(RVByteReader &reader, quint32 type, int depth)
{
    if (const qint64 size = fixedSizeOf(type))
        return reader.skip(size);
    switch (type) {
    case InvalidType: // followed by an empty string, as in decodeVariant
    case StringType:
    case 18: // QLocale, its name
        return skipString(reader);
    case 12: // QByteArray
    case 17: // QUrl, encoded
        return skipByteArray(reader);
    case 13: { // QBitArray
        quint32 bits = 0;
        if (!reader.readUInt32(bits))
            return false;
        const qint64 bytes = (qint64(bits) + 7) / 8;
        if (bits % 8 == 0)
            return reader.skip(bytes);
        // Qt refuses a bit array whose unused bits in the last byte are set.
        qint8 last = 0;
        return reader.skip(bytes - 1) && reader.readInt8(last) && (quint8(last) >> (bits % 8)) == 0;
    }
    case 27: // QRegExp: pattern, case sensitivity, syntax, minimal
        return skipString(reader) && reader.skip(3);
    case 11: // QStringList
        return skipItems(reader, 4, [&] { return skipString(reader); });
    case 71: // QPolygon
        return skipItems(reader, 8, [&] { return reader.skip(8); });
    case 9: // QVariantList
        return depth < DeepestNesting && skipItems(reader, 5, [&] { return skipVariant(reader, depth + 1); });
    case 8: // QVariantMap
    case 28: // QVariantHash
        return depth < DeepestNesting && skipItems(reader, SmallestEntrySize, [&] {
                   return skipString(reader) && skipVariant(reader, depth + 1);
               });
    default:
        return false;
    }
}

bool skipVariant(RVByteReader &reader, int depth)
{
    quint32 type = 0;
    qint8 isNull = 0;
    return reader.readUInt32(type) && reader.readInt8(isNull) && skipValue(reader, type, depth);
}

// Decodes an entry's value. The program stores only strings; a value of
// another type is passed over when its key is not one of the program's,
// and value is then left invalid with *kept false. Without value, strings
// are passed over too.
bool decodeVariant(RVByteReader &reader, const QString &key, QVariant *value, bool *kept)
{
    quint32 type = 0;
    qint8 isNull = 0;
    if (!reader.readUInt32(type) || !reader.readInt8(isNull))
        return false;
    *kept = true;
    QString string;
    switch (type) {
    case StringType:
        if (!value)
            return skipString(reader);
        if (!decodeString(reader, string))
            return false;
        *value = string;
        return true;
    case InvalidType:
        // Streams before Qt 5 follow an invalid variant with an empty string.
        if (!value)
            return skipString(reader);
        if (!decodeString(reader, string))
            return false;
        *value = QVariant();
        return true;
    default:
        if (isKnownKey(key))
            return false;
        *kept = false;
        return skipValue(reader, type, 0);
    }
}

// Without state, the values' strings are passed over unread.
bool decodeMap(RVByteReader &reader, RVDocumentState *state)
{
    quint32 count = 0;
    if (!reader.readUInt32(count) || count > reader.remaining() / SmallestEntrySize)
        return false;
    RVDocumentState decoded;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        bool kept = false;
        if (!decodeString(reader, key) || !decodeVariant(reader, key, state ? &value : nullptr, &kept))
            return false;
        // Of repeated keys Qt's own reader answers the last one.
        if (!state)
            continue;
        if (kept)
            decoded.insert(key, value);
        else
            decoded.remove(key);
    }
    if (state)
        state->swap(decoded);
    return true;
}

RVDocumentFile::Content decodeFrom(QIODevice *device, RVDocumentState *state)
{
    RVByteReader reader(device, QDataStream::BigEndian);
    qint32 magic = 0;
    if (!reader.readInt32(magic) || magic != RVDocumentFile::Magic)
        return RVDocumentFile::Content::NoMagic;
    qint32 version = 0;
    if (!reader.readInt32(version))
        return RVDocumentFile::Content::Damaged;
    if (version > RVDocumentFile::Version)
        return RVDocumentFile::Content::UnsupportedVersion;
    return decodeMap(reader, state) ? RVDocumentFile::Content::Document : RVDocumentFile::Content::Damaged;
}

} // namespace

RVDocumentFile::RVDocumentFile(RVEdition edition)
    : m_edition(edition)
{
}

bool RVDocumentFile::read(const QString &path, RVDocumentState &state)
{
    return readOrCheck(path, &state);
}

bool RVDocumentFile::check(const QString &path)
{
    return readOrCheck(path, nullptr);
}

bool RVDocumentFile::readOrCheck(const QString &path, RVDocumentState *state)
{
    m_error = RVFileError();
    if (RVFileError::isSpecialFile(path)) {
        setOpenError(path, RVFileError::specialFileHint());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setOpenError(path, file.errorString());
        return false;
    }
    if (file.size() > MaximumSize) {
        setOpenError(path, RVFileError::tooLargeHint(file.size(), MaximumSize));
        return false;
    }
    RVWaitCursor waitCursor;
    RVDocumentState decoded;
    Content content = decodeFrom(&file, state ? &decoded : nullptr);
    bool legacy = false;
    if (content == Content::NoMagic && file.seek(0))
        legacy = state ? RVLegacyDocumentReader().read(&file, decoded) : RVLegacyDocumentReader().check(&file);
    if (file.error() != QFileDevice::NoError) {
        setOpenError(path, file.errorString());
        return false;
    }
    switch (content) {
    case Content::Document:
        break;
    case Content::UnsupportedVersion:
        setOpenError(path,
                     QCoreApplication::translate("RVEditorView", RVEditionTraits::of(m_edition).unsupportedVersion));
        return false;
    case Content::Damaged:
        setInvalidDocumentError(path);
        return false;
    case Content::NoMagic:
        if (!legacy) {
            setInvalidDocumentError(path);
            return false;
        }
        break;
    }
    if (state)
        state->swap(decoded);
    return true;
}

bool RVDocumentFile::write(const QString &path, const RVDocumentState &state)
{
    m_error = RVFileError();
    RVFileSaver saver(path);
    if (saver.open()) {
        RVWaitCursor waitCursor;
        const Sink toFile = [&saver](const char *data, qint64 length) { return saver.write(data, length); };
        if (encodeTo(state, toFile) && saver.commit())
            return true;
    }
    m_error.message = QCoreApplication::translate("RVEditorView", RVEditionTraits::of(m_edition).documentSaveError)
                          .arg(fileNameOf(path));
    m_error.hint = saver.errorString();
    return false;
}

QByteArray RVDocumentFile::encode(const RVDocumentState &state)
{
    QByteArray bytes;
    encodeTo(state, [&bytes](const char *data, qint64 length) {
        bytes.append(data, int(length));
        return true;
    });
    return bytes;
}

RVDocumentFile::Content RVDocumentFile::decode(const QByteArray &bytes, RVDocumentState &state)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, state);
}

RVDocumentFile::Content RVDocumentFile::decode(QIODevice *device, RVDocumentState &state)
{
    return decodeFrom(device, &state);
}

// The messages belong to the editor views that show them, hence their context.
void RVDocumentFile::setOpenError(const QString &path, const QString &hint)
{
    m_error.message = QCoreApplication::translate("RVEditorView", RVEditionTraits::of(m_edition).documentOpenError)
                          .arg(fileNameOf(path));
    m_error.hint = hint;
}

void RVDocumentFile::setInvalidDocumentError(const QString &path)
{
    const RVEditionTraits &traits = RVEditionTraits::of(m_edition);
    m_error.message = QCoreApplication::translate("QObject", traits.damagedDocumentError).arg(fileNameOf(path));
    m_error.hint = QCoreApplication::translate("RVEditorView", traits.damagedDocumentHint);
    if (m_error.hint.contains(QLatin1String("%1")))
        m_error.hint = m_error.hint.arg(QLatin1String(ProductName));
}
