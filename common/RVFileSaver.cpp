#include "common/RVFileSaver.h"

#include "common/RVWaitCursor.h"

RVFileSaver::RVFileSaver(const QString &path)
    : m_file(path)
{
}

bool RVFileSaver::save(const QByteArray &bytes)
{
    if (!open())
        return false;
    RVWaitCursor waitCursor;
    return write(bytes.constData(), bytes.size()) && commit();
}

bool RVFileSaver::open()
{
    // Unbuffered, so that a write that stops short returns here and the next
    // one fails with the device's reason; a buffered flush would stop short
    // without one.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || fail();
}

bool RVFileSaver::write(const char *data, qint64 length)
{
    while (length > 0) {
        const qint64 written = m_file.write(data, length);
        if (written <= 0)
            return fail();
        data += written;
        length -= written;
    }
    return true;
}

bool RVFileSaver::commit()
{
    // commit() would close the file and forget the error text, so the device
    // is checked before.
    if (m_file.error() != QFileDevice::NoError)
        return fail();
    return m_file.commit() || fail();
}

bool RVFileSaver::fail()
{
    m_errorString = m_file.errorString();
    m_file.cancelWriting();
    return false;
}
