#include "omq/ChannelServer.h"

#include "omx/Logging.h"

#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace omq {

namespace {

// Longest socket path used; the platforms' limits lie between 104 and 108
// bytes with the terminating zero.
constexpr int MaxSocketPathLength = 100;

} // namespace

ChannelServer::ChannelServer(QObject *parent)
    : QLocalServer(parent)
{
    setSocketOptions(QLocalServer::UserAccessOption);
}

ChannelServer::~ChannelServer()
{
    closeChannel();
}

bool ChannelServer::listenAt(const QString &name)
{
    // After an accept error Qt still counts itself as listening.
    closeChannel();
    if (!listen(name))
        return false;
    m_notifier = findChild<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
    return true;
}

void ChannelServer::closeChannel()
{
    m_notifier = nullptr;
    close();
}

void ChannelServer::childEvent(QChildEvent *event)
{
    // Qt makes the notifier while it listens and deletes it when it closes
    // the server, also after an accept error, which it reports nowhere else.
    // Only the pointer is compared: a removed child is being destroyed.
    if (event->removed() && m_notifier && event->child() == m_notifier) {
        m_notifier = nullptr;
        emit listeningLost();
    }
    QLocalServer::childEvent(event);
}

void ChannelServer::incomingConnection(quintptr socketDescriptor)
{
    if (!isSameUserPeer(qintptr(socketDescriptor))) {
        qCWarning(RV_FRAMEWORK) << "single-instance channel: refused a connection from another user";
        ::close(int(socketDescriptor));
        return;
    }
    QLocalServer::incomingConnection(socketDescriptor);
}

bool ChannelServer::isSameUserPeer(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return false;
#if defined(SO_PEERCRED)
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socketDescriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}

bool ChannelServer::isPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString ChannelServer::privateFolder(int nameLength)
{
    // A relative runtime folder counts as unset, as the XDG rules say: the
    // folder check would resolve it against the working folder, the server
    // against the temporary folder.
    const QString runtimeVariable = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtime = !runtimeVariable.isEmpty() && QDir::isRelativePath(runtimeVariable)
        ? QString()
        : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && runtime.size() + 1 + nameLength <= MaxSocketPathLength && isPrivateFolder(runtime))
        return runtime;

    // A folder of our own beside everybody else's: made 0700 by us, or left
    // alone when someone else got there first.
    const QString own = QStringLiteral("/omq-") + QString::number(::geteuid());
    QString base = QDir::tempPath();
    if (base.size() + own.size() + 1 + nameLength > MaxSocketPathLength)
        base = QStringLiteral("/tmp");
    const QString folder = base + own;
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        qCWarning(RV_FRAMEWORK) << "single-instance channel: cannot make" << folder << ::strerror(errno);
        return QString();
    }
    if (!isPrivateFolder(folder)) {
        qCWarning(RV_FRAMEWORK) << "single-instance channel off:" << folder
                                << "is not a folder of this user that only this user can write";
        return QString();
    }
    return folder;
}

} // namespace omq
