#include "common/RVFileSaver.h"

#include "common/RVFileError.h"
#include "common/RVWaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// What QSaveFile adds to a file's name for its temporary file (".XXXXXX").
constexpr int TemporarySuffixLength = 7;
// Our own temporary name: ".rv-" and this many random letters.
constexpr int ShortNameLetters = 8;
constexpr int ShortNameAttempts = 16;
// QSaveFile's limit on the links it follows.
constexpr int LinksFollowed = 128;

// The file that a save through path replaces: the end of its chain of
// links, as QSaveFile follows it (a dangling link's target is created).
QString targetOf(const QString &path)
{
    QFileInfo info(path);
    int left = LinksFollowed;
    while (--left > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return left > 0 ? info.absoluteFilePath() : QFileInfo(path).absoluteFilePath();
}

bool temporaryNameFits(const QString &target)
{
    const QFileInfo info(target);
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const int nameLength = QFile::encodeName(info.fileName()).size();
    return nameLength + TemporarySuffixLength <= (longest > 0 ? longest : NAME_MAX);
}

// QSaveFile writes in place only where it may not create its temporary file.
bool folderRefusesNewFiles(const QString &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES;
}

QString shortTemporaryName(const QString &folder)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QStringLiteral(".rv-");
    for (int i = 0; i < ShortNameLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return QDir(folder).filePath(name);
}

bool writeAll(int descriptor, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that took nothing without an error is a full device.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

// Makes room for length bytes at the start of the file, so that writing them
// cannot run out of space; 0 or the reason.
int reserve(int descriptor, qint64 length, qint64 allocated)
{
    if (length == 0)
        return 0;
    const int error = ::posix_fallocate(descriptor, 0, length);
    if (error != EOPNOTSUPP && error != EINVAL)
        return error;
    // A file system without reservations: at least the free space must do.
    struct statvfs space;
    if (::fstatvfs(descriptor, &space) != 0)
        return 0;
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    return length - allocated > free ? ENOSPC : 0;
}

} // namespace

RVFileSaver::RVFileSaver(const QString &path)
    : m_path(path)
    , m_file(path)
{
    // Writing in place is ours to do, with its room reserved first.
    m_file.setDirectWriteFallback(false);
}

RVFileSaver::~RVFileSaver()
{
    discard();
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
        m_errorString =
            QCoreApplication::translate("RVFileSaver", "It is not a regular file but a device, a pipe or a socket.");
        return false;
    }
    const QString target = targetOf(m_path);
    if (folderRefusesNewFiles(target))
        return openInPlace(target);
    if (!temporaryNameFits(target))
        return openShortTemporary(target);
    // Unbuffered, so that a write that stops short returns here and the next
    // one fails with the device's reason; a buffered flush would stop short
    // without one.
    m_mode = Mode::SaveFile;
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || fail();
}

bool RVFileSaver::openShortTemporary(const QString &target)
{
    m_mode = Mode::ShortTemporary;
    m_targetPath = target;
    struct stat existing;
    const bool exists = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    if (exists && ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0) {
        m_errorString = QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable").arg(m_path);
        m_mode = Mode::Closed;
        return false;
    }
    for (int attempt = 0; attempt < ShortNameAttempts && m_descriptor < 0; ++attempt) {
        m_temporaryPath = shortTemporaryName(QFileInfo(target).absolutePath());
        // Only its owner may read it until it has the permissions of the
        // file it replaces; a new file gets those of any new file.
        m_descriptor = ::open(QFile::encodeName(m_temporaryPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              exists ? 0600 : 0666);
        if (m_descriptor < 0 && errno != EEXIST) {
            m_temporaryPath.clear();
            return failWithErrno(errno);
        }
    }
    if (m_descriptor < 0) {
        m_temporaryPath.clear();
        return failWithErrno(EEXIST);
    }
    if (exists && ::fchmod(m_descriptor, existing.st_mode & 0777) != 0)
        return failWithErrno(errno);
    return true;
}

bool RVFileSaver::openInPlace(const QString &target)
{
    m_mode = Mode::InPlace;
    m_targetPath = target;
    // Not truncated: the file keeps its bytes until the new ones have room.
    m_descriptor = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    return m_descriptor >= 0 || failWithErrno(errno);
}

bool RVFileSaver::write(const char *data, qint64 length)
{
    switch (m_mode) {
    case Mode::Closed:
        return false;
    case Mode::InPlace:
        m_pending.append(data, int(length));
        return true;
    case Mode::ShortTemporary:
        return writeAll(m_descriptor, data, length) || failWithErrno(errno);
    case Mode::SaveFile:
        break;
    }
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
    switch (m_mode) {
    case Mode::Closed:
        return false;
    case Mode::InPlace:
        return commitInPlace();
    case Mode::ShortTemporary:
        return commitShortTemporary();
    case Mode::SaveFile:
        break;
    }
    // commit() would close the file and forget the error text, so the device
    // is checked before.
    if (m_file.error() != QFileDevice::NoError)
        return fail();
    m_mode = Mode::Closed;
    return m_file.commit() || fail();
}

bool RVFileSaver::commitShortTemporary()
{
    if (::fsync(m_descriptor) != 0)
        return failWithErrno(errno);
    const int closed = ::close(m_descriptor);
    m_descriptor = -1;
    if (closed != 0)
        return failWithErrno(errno);
    if (::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_targetPath).constData()) != 0)
        return failWithErrno(errno);
    m_temporaryPath.clear();
    m_mode = Mode::Closed;
    return true;
}

bool RVFileSaver::commitInPlace()
{
    struct stat before;
    if (::fstat(m_descriptor, &before) != 0)
        return failWithErrno(errno);
    const qint64 length = m_pending.size();
    const int refused = reserve(m_descriptor, length, qint64(before.st_blocks) * 512);
    if (refused != 0) {
        // A reservation that failed part-way may have lengthened the file.
        if (::ftruncate(m_descriptor, before.st_size) != 0)
            return failWithErrno(errno);
        return failWithErrno(refused);
    }
    if (::lseek(m_descriptor, 0, SEEK_SET) != 0 || !writeAll(m_descriptor, m_pending.constData(), length)
        || ::ftruncate(m_descriptor, length) != 0 || ::fsync(m_descriptor) != 0)
        return failWithErrno(errno);
    m_pending.clear();
    const int closed = ::close(m_descriptor);
    m_descriptor = -1;
    m_mode = Mode::Closed;
    return closed == 0 || failWithErrno(errno);
}

bool RVFileSaver::fail()
{
    m_errorString = m_file.errorString();
    discard();
    return false;
}

bool RVFileSaver::failWithErrno(int error)
{
    m_errorString = qt_error_string(error);
    discard();
    return false;
}

void RVFileSaver::discard()
{
    if (m_mode == Mode::SaveFile)
        m_file.cancelWriting();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
    m_temporaryPath.clear();
    m_pending.clear();
    m_mode = Mode::Closed;
}
