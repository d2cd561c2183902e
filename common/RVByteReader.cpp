#include "common/RVByteReader.h"

#include <QtEndian>

RVByteReader::RVByteReader(const QByteArray &bytes, QDataStream::ByteOrder byteOrder)
    : m_bytes(bytes), m_byteOrder(byteOrder)
{
}

bool RVByteReader::readInt8(qint8 &value)
{
    const char *data = nullptr;
    if (!readBytes(1, data))
        return false;
    value = qint8(data[0]);
    return true;
}

bool RVByteReader::readInt32(qint32 &value)
{
    quint32 bits = 0;
    if (!readUInt32(bits))
        return false;
    value = qint32(bits);
    return true;
}

bool RVByteReader::readUInt32(quint32 &value)
{
    const char *data = nullptr;
    if (!readBytes(4, data))
        return false;
    value = m_byteOrder == QDataStream::BigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
    return true;
}

bool RVByteReader::readBytes(qint64 length, const char *&data)
{
    if (length < 0 || length > remaining())
        return false;
    data = m_bytes.constData() + m_position;
    m_position += length;
    return true;
}
