#include "common/RVDocumentFile.h"

#include "common/RVByteReader.h"
#include "common/RVFileSaver.h"
#include "common/RVLegacyDocumentReader.h"
#include "common/RVWaitCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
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
    const char *data = nullptr;
    if (byteLength % 2 != 0 || !reader.readBytes(byteLength, data))
        return false;
    string.resize(int(byteLength / 2));
    qFromBigEndian<quint16>(data, string.size(), string.data());
    return true;
}

bool decodeVariant(RVByteReader &reader, QVariant &value)
{
    quint32 type = 0;
    qint8 isNull = 0;
    if (!reader.readUInt32(type) || !reader.readInt8(isNull))
        return false;
    QString string;
    switch (type) {
    case StringType:
        if (!decodeString(reader, string))
            return false;
        value = string;
        return true;
    case InvalidType:
        // Streams before Qt 5 follow an invalid variant with an empty string.
        if (!decodeString(reader, string))
            return false;
        value = QVariant();
        return true;
    default:
        // The program only ever stores strings.
        return false;
    }
}

bool decodeMap(RVByteReader &reader, RVDocumentState &state)
{
    quint32 count = 0;
    if (!reader.readUInt32(count) || count > reader.remaining() / SmallestEntrySize)
        return false;
    RVDocumentState decoded;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        if (!decodeString(reader, key) || !decodeVariant(reader, value))
            return false;
        // Of repeated keys Qt's own reader answers the last one.
        decoded.insert(key, value);
    }
    state.swap(decoded);
    return true;
}

} // namespace

RVDocumentFile::RVDocumentFile(RVEdition edition)
    : m_edition(edition)
{
}

bool RVDocumentFile::read(const QString &path, RVDocumentState &state)
{
    m_error = RVFileError();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setOpenError(path, file.errorString());
        return false;
    }
    RVWaitCursor waitCursor;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setOpenError(path, file.errorString());
        return false;
    }
    file.close();

    RVDocumentState decoded;
    switch (decode(bytes, decoded)) {
    case Content::Document:
        break;
    case Content::UnsupportedVersion:
        setOpenError(path, m_edition == RVEdition::Classic
                               ? QCoreApplication::translate("RVEditorView", "Your file is not supported by this version of Rilvane.")
                               : QCoreApplication::translate("RVEditorView", "This Rilvane file version is not supported."));
        return false;
    case Content::Damaged:
        setInvalidDocumentError(path);
        return false;
    case Content::NoMagic:
        if (!RVLegacyDocumentReader().read(bytes, decoded)) {
            setInvalidDocumentError(path);
            return false;
        }
        break;
    }
    state.swap(decoded);
    return true;
}

bool RVDocumentFile::write(const QString &path, const RVDocumentState &state)
{
    m_error = RVFileError();
    RVFileSaver saver;
    if (saver.save(path, encode(state)))
        return true;
    m_error.message = (m_edition == RVEdition::Classic
                           ? QCoreApplication::translate("RVEditorView", "Sorry, cannot save file \"%1\".")
                           : QCoreApplication::translate("RVEditorView", "Could not save file \"%1\"."))
                          .arg(fileNameOf(path));
    m_error.hint = saver.errorString();
    return false;
}

QByteArray RVDocumentFile::encode(const RVDocumentState &state)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setByteOrder(QDataStream::BigEndian);
    // Magic and version come before the stream version is set; it does not
    // change their bytes.
    stream << Magic << Version;
    stream.setVersion(StreamVersion);
    stream << static_cast<const QMap<QString, QVariant> &>(state);
    return bytes;
}

RVDocumentFile::Content RVDocumentFile::decode(const QByteArray &bytes, RVDocumentState &state)
{
    RVByteReader reader(bytes, QDataStream::BigEndian);
    qint32 magic = 0;
    if (!reader.readInt32(magic) || magic != Magic)
        return Content::NoMagic;
    qint32 version = 0;
    if (!reader.readInt32(version))
        return Content::Damaged;
    if (version > Version)
        return Content::UnsupportedVersion;
    return decodeMap(reader, state) ? Content::Document : Content::Damaged;
}

// The messages belong to the editor views that show them, hence their context.
void RVDocumentFile::setOpenError(const QString &path, const QString &hint)
{
    m_error.message = (m_edition == RVEdition::Classic
                           ? QCoreApplication::translate("RVEditorView", "Sorry, cannot open file \"%1\".")
                           : QCoreApplication::translate("RVEditorView", "Failed to open file: \"%1\"."))
                          .arg(fileNameOf(path));
    m_error.hint = hint;
}

void RVDocumentFile::setInvalidDocumentError(const QString &path)
{
    if (m_edition == RVEdition::Classic) {
        m_error.message = QCoreApplication::translate("QObject", "Sorry, cannot open file \"%1\".").arg(fileNameOf(path));
        m_error.hint = QCoreApplication::translate("RVEditorView", "Please verify that your file is a valid Rilvane document.");
    } else {
        m_error.message = QCoreApplication::translate("QObject", "Failed to open file: \"%1\".").arg(fileNameOf(path));
        m_error.hint = QCoreApplication::translate("RVEditorView", "Please make sure that the file is a valid %1 document.")
                           .arg(QLatin1String(ProductName));
    }
}
