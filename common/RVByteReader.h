#ifndef RV_COMMON_RVBYTEREADER_H
#define RV_COMMON_RVBYTEREADER_H

#include <QByteArray>
#include <QDataStream>

// Reads the fields of a file that is already in memory, in one byte order.
// Every read first checks that the bytes it needs remain, so a length field
// read from a damaged file is never trusted with an allocation. A failed read
// moves nothing.
class RVByteReader
{
public:
    RVByteReader(const QByteArray &bytes, QDataStream::ByteOrder byteOrder);

    qint64 remaining() const { return m_bytes.size() - m_position; }

    bool readInt8(qint8 &value);
    bool readInt32(qint32 &value);
    bool readUInt32(quint32 &value);
    // The next length bytes, in place; false when fewer remain.
    bool readBytes(qint64 length, const char *&data);

private:
    const QByteArray &m_bytes;
    const QDataStream::ByteOrder m_byteOrder;
    qint64 m_position = 0;
};

#endif
