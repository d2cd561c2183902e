#include "common/RVLegacyDocumentReader.h"

#include "common/RVByteReader.h"

#include <QFile>

#include <cstring>

namespace {

const QString AutomaticSourceIsoCode = QStringLiteral("--");

// A record without bytes gives noText.
bool readRecord(RVByteReader &reader, QString &text, const QString &noText = QString())
{
    qint32 length = 0;
    if (!reader.readInt32(length))
        return false;
    if (length <= 0) {
        text = noText;
        return true;
    }
    const char *data = nullptr;
    if (!reader.readBytes(length, data))
        return false;
    const void *zero = std::memchr(data, 0, size_t(length));
    const int textLength = zero ? int(static_cast<const char *>(zero) - data) : length;
    text = QString::fromUtf8(data, textLength);
    return true;
}

} // namespace

bool RVLegacyDocumentReader::read(const QString &path, RVDocumentState &state) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return read(bytes, state);
}

bool RVLegacyDocumentReader::read(const QByteArray &bytes, RVDocumentState &state) const
{
    RVByteReader reader(bytes, QDataStream::LittleEndian);
    qint32 version = 0;
    if (!reader.readInt32(version) || version != Version)
        return false;

    QString sourceIsoCode;
    QString targetIsoCode;
    QString sourceText;
    QString targetText;
    // A source code without bytes is the automatic detection.
    if (!readRecord(reader, sourceIsoCode, AutomaticSourceIsoCode) || !readRecord(reader, targetIsoCode)
        || !readRecord(reader, sourceText) || !readRecord(reader, targetText))
        return false;

    state.insert(RVDocumentState::SourceIsoKey, sourceIsoCode);
    state.insert(RVDocumentState::TargetIsoKey, targetIsoCode);
    state.insert(RVDocumentState::SourceTextKey, sourceText);
    state.insert(RVDocumentState::TargetTextKey, targetText);
    return true;
}
