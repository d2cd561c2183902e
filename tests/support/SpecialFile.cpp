/*
 * Creates file system nodes other than regular files, reporting success as a bool, and reads back
 * a path's node type.
 */
#include "support/SpecialFile.h"

#include <QByteArray>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool makeSocket(const QByteArray &name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The terminating null needs room too: a sun_path of 108 bytes takes a name of 107. A longer
    // one would be cut and bound elsewhere.
    if (name.size() >= int(sizeof(address.sun_path)))
        return false;
    qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    // The node made by bind stays on disk after the close.
    close(fd);
    return bound;
}

} // namespace

bool makeSpecialFile(SpecialFile kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case SpecialFile::CharacterDevice:
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::Socket:
        return makeSocket(name);
    case SpecialFile::LinkToFifo:
        return mkfifo((name + ".fifo").constData(), 0644) == 0 && QFile::link(path + QStringLiteral(".fifo"), path);
    }
    return false;
}

mode_t nodeType(const QString &path)
{
    struct stat status;
    // lstat does not follow links, so a LinkToFifo path gives S_IFLNK, not S_IFIFO; 0 means the
    // lookup failed.
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}
