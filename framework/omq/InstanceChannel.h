#ifndef RV_OMQ_INSTANCECHANNEL_H
#define RV_OMQ_INSTANCECHANNEL_H

#include <QHash>
#include <QObject>
#include <QStringList>

class QLocalSocket;

namespace omq {

class ChannelServer;

// The single-instance channel of one program and user: a local socket that
// the first process claims and a later one sends its argument list through.
//
// A message is a frame: a four-byte big-endian length, then the list as a
// QDataStream (Qt 5.15) QStringList. The receiver answers every frame with
// one byte, accepted or refused, and closes the connection. What it holds
// is bounded: a frame of at most MaxMessageSize, at most
// MaxPendingConnections connections and MaxPendingBytes for all of them
// together (beyond either the idlest connection is dropped), and a time in
// which a message must arrive whole. Both ends talk only to processes of
// the same user (ChannelServer).
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxMessageSize = 1024 * 1024;
    static constexpr int MaxPendingConnections = 16;
    static constexpr int MaxPendingBytes = 4 * MaxMessageSize;

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // A short socket path for the key (the user and the program) in a folder
    // that only this user can write; empty when there is no such folder.
    static QString channelName(const QString &key);

    // Looks for a running instance at the name and, when none of ours
    // answers, listens there (a socket left by a crashed instance is
    // removed). True when another instance answered. An empty name claims
    // nothing.
    bool claim(const QString &name);

    // Sends the list to the instance that answered claim() and waits until
    // it has taken it. False when it did not answer, the list is over
    // MaxMessageSize, or the instance refused it.
    bool send(const QStringList &arguments, int timeoutMs);

    // Stops listening.
    void close();

signals:
    // A later instance's list, once it has been answered.
    void messageReceived(const QStringList &arguments);

private slots:
    void onNewConnection();
    void onSocketReadyRead();
    void onListeningLost();

private:
    // A connection whose message is still arriving.
    struct PendingMessage {
        QByteArray buffer;
        // Bytes counted against MaxPendingBytes: the whole frame once its
        // length is known.
        int reserved = 0;
        quint64 lastActivity = 0;
    };

    bool listen();
    void dropConnection(QLocalSocket *socket);
    void forgetConnection(QLocalSocket *socket);
    bool dropIdlestConnection(QLocalSocket *except);
    void replyAndClose(QLocalSocket *socket, bool accepted);
    void readAvailable(QLocalSocket *socket, PendingMessage *pending, int upTo);
    // Takes what arrived; true when the connection is done with.
    bool receive(QLocalSocket *socket);

    QString m_name;
    ChannelServer *m_server = nullptr;
    QHash<QLocalSocket *, PendingMessage> m_pending;
    qint64 m_pendingBytes = 0;
    quint64 m_activity = 0;
};

} // namespace omq

#endif
