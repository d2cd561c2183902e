#ifndef RV_OMQ_CHANNELSERVER_H
#define RV_OMQ_CHANNELSERVER_H

#include <QLocalServer>

class QChildEvent;

namespace omq {

// The listening side of the single-instance channel. It lives only in a
// folder that this user owns and nobody else can write, takes connections
// only from processes of the same user, and reports when Qt stopped
// listening on its own (after an accept error, for instance when the
// process ran out of file descriptors) so that its owner can listen again.
class ChannelServer : public QLocalServer
{
    Q_OBJECT

public:
    explicit ChannelServer(QObject *parent = nullptr);
    ~ChannelServer() override;

    // Listens at the name, owner-only; false with errorString() when not.
    bool listenAt(const QString &name);
    void closeChannel();

    // A short folder for the channel: the runtime folder when it is
    // absolute, private and short enough for a socket name of nameLength
    // characters, else a folder of this user's own in the temporary folder,
    // created 0700. Empty when no private folder can be had.
    static QString privateFolder(int nameLength);
    // True when the folder is a real folder (no link) of this user that
    // nobody else can write.
    static bool isPrivateFolder(const QString &path);
    // True when the process at the other end of the connected socket runs as
    // this user.
    static bool isSameUserPeer(qintptr socketDescriptor);

signals:
    // Qt closed the channel by itself; not sent for closeChannel().
    void listeningLost();

protected:
    void incomingConnection(quintptr socketDescriptor) override;
    void childEvent(QChildEvent *event) override;

private:
    // The notifier Qt watches the listening socket with; it goes away when
    // Qt closes the server.
    QObject *m_notifier = nullptr;
};

} // namespace omq

#endif
