/*
 * Decodes integers, byte runs and UTF-16 text from the device's current position. Reads end in
 * readRaw, which refuses more bytes than remain, while skip moves the position itself. Success
 * moves the position on, so callers must ask for fields in file order.
 */
#include "common/RVByteReader.h"

#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <climits>

RVByteReader::RVByteReader(QIODevice *device, QDataStream::ByteOrder byteOrder)
    : m_device(device)
    , m_byteOrder(byteOrder)
{
}

qint64 RVByteReader::remaining() const
{
    return m_device->size() - m_device->pos();
}

bool RVByteReader::readInt8(qint8 &value)
{
    char byte = 0;
    if (!readRaw(&byte, 1))
        return false;
    value = qint8(byte);
    return true;
}

bool RVByteReader::readInt32(qint32 &value)
{
    quint32 bits = 0;
    if (!readUInt32(bits))
        return false;
    // The bits stay the same: 0xFFFFFFFF becomes -1.
    value = qint32(bits);
    return true;
}

bool RVByteReader::readUInt32(quint32 &value)
{
    char data[4];
    if (!readRaw(data, 4))
        return false;
    value = m_byteOrder == QDataStream::BigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
    return true;
}

bool RVByteReader::readBytes(qint64 length, QByteArray &bytes)
{
    if (length < 0 || length > remaining() || length > INT_MAX)
        return false;
    bytes.resize(int(length));
    return readRaw(bytes.data(), length);
}

bool RVByteReader::skip(qint64 length)
{
    // Checked first because seeking a file past its end can succeed.
    if (length < 0 || length > remaining())
        return false;
    return m_device->seek(m_device->pos() + length);
}

bool RVByteReader::readUtf16(qint64 length, QString &string)
{
    // Length counts bytes: 6 gives three code units, 5 is refused.
    if (length < 0 || length % 2 != 0 || length > remaining() || length / 2 > INT_MAX)
        return false;
    string.resize(int(length / 2));
    // Straight into the string, then turned in place, as QDataStream does.
    if (!readRaw(reinterpret_cast<char *>(string.data()), length))
        return false;
    // Source and destination are the same buffer; big-endian bytes 00 41 become U+0041 on any
    // host.
    if (m_byteOrder == QDataStream::BigEndian)
        qFromBigEndian<quint16>(string.constData(), string.size(), string.data());
    else
        qFromLittleEndian<quint16>(string.constData(), string.size(), string.data());
    return true;
}

bool RVByteReader::readRaw(char *data, qint64 length)
{
    if (length > remaining())
        return false;
    // A short read fails too, but the bytes it got are already consumed.
    return m_device->read(data, length) == length;
}
