#ifndef RV_COMMON_RVBYTEREADER_H
#define RV_COMMON_RVBYTEREADER_H

#include <QByteArray>
#include <QDataStream>

class QIODevice;
class QString;

// Reads the fields of a file in one byte order from a device of known size
// (a file, a buffer). Every read first checks that the bytes it needs remain,
// so a length field read from a damaged file is never trusted with an
// allocation.
class RVByteReader
{
public:
    RVByteReader(QIODevice *device, QDataStream::ByteOrder byteOrder);

    qint64 remaining() const;

    bool readInt8(qint8 &value);
    bool readInt32(qint32 &value);
    bool readUInt32(quint32 &value);
    // The next length bytes; false when fewer remain.
    bool readBytes(qint64 length, QByteArray &bytes);
    // Passes over the next length bytes; false when fewer remain.
    bool skip(qint64 length);
    // The next length bytes as 16-bit code units in the reader's byte order;
    // false when fewer remain or length is odd.
    bool readUtf16(qint64 length, QString &string);

private:
    bool readRaw(char *data, qint64 length);

    QIODevice *const m_device;
    const QDataStream::ByteOrder m_byteOrder;
};

#endif
