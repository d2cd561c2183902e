#include "omq/InstanceChannel.h"

#include "omq/ChannelServer.h"
#include "omx/Logging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

namespace omq {

namespace {

// The receiver answers every message with one of these bytes.
const char AcceptedReply = 'A';
const char RefusedReply = 'R';

// How long a connection may take to deliver its whole message.
constexpr int ReceiveTimeoutMs = 10000;
// How much Qt reads from a connection ahead of us.
constexpr qint64 ReadAheadBytes = 64 * 1024;
// Pause before listening again when the channel could not be reopened.
constexpr int RelistenDelayMs = 1000;
// The lock that serialises taking the channel: when a holder counts as gone,
// and how long to wait for it.
constexpr int ChannelLockStaleMs = 10000;
constexpr int ChannelLockWaitMs = 5000;
// How long a running instance may take to accept the probe connection.
constexpr int ProbeTimeoutMs = 1000;

// Reads a forwarded argument list. The element count is checked against the
// bytes that are there before anything is allocated, so a bogus count cannot
// exhaust memory; trailing bytes make the message invalid.
bool decodeMessage(const QByteArray &payload, QStringList *arguments)
{
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_15);
    quint32 count = 0;
    stream >> count;
    // Every string takes at least its four-byte length.
    if (stream.status() != QDataStream::Ok || count > quint32(payload.size() - 4) / 4)
        return false;
    arguments->clear();
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        stream >> argument;
        if (stream.status() != QDataStream::Ok)
            return false;
        arguments->append(argument);
    }
    return stream.atEnd();
}

// Connects to the channel; true when a process of this user answers there.
bool connectToOwnInstance(QLocalSocket *socket, const QString &name, int timeoutMs)
{
    socket->connectToServer(name);
    if (!socket->waitForConnected(timeoutMs))
        return false;
    if (ChannelServer::isSameUserPeer(socket->socketDescriptor()))
        return true;
    qCWarning(RV_FRAMEWORK) << "single-instance channel: a process of another user listens at" << name;
    socket->abort();
    return false;
}

// Two programs starting at once must not both remove and re-create the
// socket; the lock file serialises the check. Taken or not, the check goes on.
void lockChannel(QLockFile *lock)
{
    lock->setStaleLockTime(ChannelLockStaleMs);
    lock->tryLock(ChannelLockWaitMs);
}

// True when a process of this user answers at the channel.
bool ownInstanceAnswers(const QString &name)
{
    QLocalSocket probe;
    if (!connectToOwnInstance(&probe, name, ProbeTimeoutMs))
        return false;
    probe.disconnectFromServer();
    return true;
}

} // namespace

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel()
{
    // The connections go with the server, while their bookkeeping is still
    // here.
    close();
    delete m_server;
}

QString InstanceChannel::channelName(const QString &key)
{
    // Hashed into a short name so that the path stays within the socket name
    // limit whatever the folder.
    const QString name = QStringLiteral("omq-")
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString folder = ChannelServer::privateFolder(name.size());
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

bool InstanceChannel::claim(const QString &name)
{
    m_name = name;
    if (m_name.isEmpty())
        return false;

    QLockFile lock(m_name + QStringLiteral(".lock"));
    lockChannel(&lock);
    if (ownInstanceAnswers(m_name))
        return true;

    // Nobody of ours answers: whatever is left at the name belongs to an
    // instance that ended without cleaning up, or to nobody we trust.
    m_server = new ChannelServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
    connect(m_server, &ChannelServer::listeningLost, this, &InstanceChannel::onListeningLost, Qt::QueuedConnection);
    if (!listen()) {
        delete m_server;
        m_server = nullptr;
    }
    return false;
}

void InstanceChannel::close()
{
    if (m_server)
        m_server->closeChannel();
}

bool InstanceChannel::listen()
{
    QLocalServer::removeServer(m_name);
    if (m_server->listenAt(m_name))
        return true;
    qCWarning(RV_FRAMEWORK) << "single-instance channel unavailable:" << m_server->errorString();
    return false;
}

void InstanceChannel::onListeningLost()
{
    // Qt stops listening for good after an accept error (most often: no
    // file descriptor left). The connections held are what used them up.
    const QList<QLocalSocket *> sockets = m_pending.keys();
    for (QLocalSocket *socket : sockets)
        dropConnection(socket);
    qCWarning(RV_FRAMEWORK) << "single-instance channel closed:" << m_server->errorString() << "- listening again";

    QLockFile lock(m_name + QStringLiteral(".lock"));
    lockChannel(&lock);
    // A later start may have taken the name meanwhile; it keeps it.
    if (ownInstanceAnswers(m_name)) {
        qCWarning(RV_FRAMEWORK) << "single-instance channel taken over by another instance";
        return;
    }
    if (!listen())
        QTimer::singleShot(RelistenDelayMs, this, &InstanceChannel::onListeningLost);
}

bool InstanceChannel::send(const QStringList &arguments, int timeoutMs)
{
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << arguments;
    }
    if (payload.size() > MaxMessageSize)
        return false;

    QLocalSocket socket;
    if (!connectToOwnInstance(&socket, m_name, timeoutMs))
        return false;
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame += payload;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMs))
        return false;
    char reply = 0;
    const bool accepted = socket.getChar(&reply) && reply == AcceptedReply;
    socket.disconnectFromServer();
    return accepted;
}

void InstanceChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_pending.size() >= MaxPendingConnections)
            dropIdlestConnection(nullptr);
        // Qt reads no more than this ahead of us.
        socket->setReadBufferSize(ReadAheadBytes);
        m_pending.insert(socket, PendingMessage { QByteArray(), 0, ++m_activity });
        connect(socket, &QLocalSocket::readyRead, this, &InstanceChannel::onSocketReadyRead);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that never finishes its message is dropped.
        QTimer::singleShot(ReceiveTimeoutMs, socket, &QObject::deleteLater);
        // Only the pointer's value is used: the socket is gone by then.
        connect(socket, &QObject::destroyed, this, [this, socket] { forgetConnection(socket); });
        if (socket->bytesAvailable())
            QMetaObject::invokeMethod(this, &InstanceChannel::onSocketReadyRead, Qt::QueuedConnection);
    }
}

void InstanceChannel::forgetConnection(QLocalSocket *socket)
{
    const auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    m_pendingBytes -= it->reserved;
    m_pending.erase(it);
}

void InstanceChannel::dropConnection(QLocalSocket *socket)
{
    forgetConnection(socket);
    socket->abort();
    socket->deleteLater();
}

bool InstanceChannel::dropIdlestConnection(QLocalSocket *except)
{
    QLocalSocket *idlest = nullptr;
    quint64 oldest = 0;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it.key() != except && (!idlest || it->lastActivity < oldest)) {
            idlest = it.key();
            oldest = it->lastActivity;
        }
    }
    if (!idlest)
        return false;
    dropConnection(idlest);
    return true;
}

void InstanceChannel::replyAndClose(QLocalSocket *socket, bool accepted)
{
    forgetConnection(socket);
    socket->write(accepted ? &AcceptedReply : &RefusedReply, 1);
    socket->flush();
    socket->disconnectFromServer();
}

void InstanceChannel::readAvailable(QLocalSocket *socket, PendingMessage *pending, int upTo)
{
    const int held = pending->buffer.size();
    const qint64 wanted = qMin<qint64>(upTo - held, socket->bytesAvailable());
    if (wanted <= 0)
        return;
    pending->buffer.resize(held + int(wanted));
    const qint64 got = socket->read(pending->buffer.data() + held, wanted);
    pending->buffer.resize(held + int(qMax<qint64>(got, 0)));
    pending->lastActivity = ++m_activity;
}

bool InstanceChannel::receive(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    readAvailable(socket, &*it, 4);
    if (it->buffer.size() < 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(it->buffer.constData());
    if (length > quint32(MaxMessageSize)) {
        replyAndClose(socket, false);
        return true;
    }
    const int frameSize = 4 + int(length);
    if (it->reserved < frameSize) {
        // A frame is held whole, and all of them within MaxPendingBytes: the
        // idlest other connections make room.
        while (m_pendingBytes - it->reserved + frameSize > MaxPendingBytes && dropIdlestConnection(socket)) {
            it = m_pending.find(socket);
        }
        m_pendingBytes += frameSize - it->reserved;
        it->reserved = frameSize;
        it->buffer.reserve(frameSize);
    }
    readAvailable(socket, &*it, frameSize);
    if (it->buffer.size() < frameSize)
        return false;
    QStringList arguments;
    const bool valid = decodeMessage(it->buffer.mid(4), &arguments);
    replyAndClose(socket, valid);
    if (valid)
        emit messageReceived(arguments);
    return true;
}

void InstanceChannel::onSocketReadyRead()
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!receive(it.key())) {
            ++it;
            continue;
        }
        // The receiver may have run an event loop, and connections may have
        // gone; start over.
        it = m_pending.begin();
    }
}

} // namespace omq
