#include "common/RVFileSaver.h"

#include "common/RVFileError.h"
#include "common/RVWaitCursor.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// What QSaveFile adds to a file's name for its temporary file (".XXXXXX").
constexpr int TemporarySuffixLength = 7;

} // namespace

RVFileSaver::RVFileSaver(const QString &path)
    : m_path(path)
    , m_file(path)
{
    // A folder the user cannot write still lets a file in it be saved.
    m_file.setDirectWriteFallback(true);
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
    // Replacing a device or a pipe would put a regular file in its place,
    // and writing into it would hang or go nowhere. A folder is left to the
    // device's own error.
    if (RVFileError::isSpecialFile(m_path)) {
        m_errorString = QCoreApplication::translate(
            "RVFileSaver", "It is not a regular file but a device, a pipe or a socket.");
        return false;
    }
    // Unbuffered, so that a write that stops short returns here and the next
    // one fails with the device's reason; a buffered flush would stop short
    // without one.
    m_device = needsDirectWrite() ? static_cast<QFileDevice *>(&m_direct) : &m_file;
    if (m_device == &m_direct)
        m_direct.setFileName(m_path);
    return m_device->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || fail();
}

bool RVFileSaver::write(const char *data, qint64 length)
{
    while (length > 0) {
        const qint64 written = m_device->write(data, length);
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
    if (m_device->error() != QFileDevice::NoError)
        return fail();
    if (m_device == &m_file)
        return m_file.commit() || fail();
    if (::fsync(m_direct.handle()) != 0) {
        m_errorString = QString::fromLocal8Bit(std::strerror(errno));
        m_direct.close();
        return false;
    }
    m_direct.close();
    return m_direct.error() == QFileDevice::NoError || fail();
}

bool RVFileSaver::fail()
{
    m_errorString = m_device->errorString();
    if (m_device == &m_file)
        m_file.cancelWriting();
    else
        m_direct.close();
    return false;
}

// QSaveFile falls back to writing in place only when it may not create its
// temporary file; a name too long for the temporary name is our own case.
bool RVFileSaver::needsDirectWrite() const
{
    const QFileInfo info(m_path);
    const QFileInfo target(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
    const long longest = ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    const int nameLength = QFile::encodeName(target.fileName()).size();
    return nameLength + TemporarySuffixLength > (longest > 0 ? longest : NAME_MAX);
}
