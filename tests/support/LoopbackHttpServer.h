#ifndef RV_SUPPORT_LOOPBACKHTTPSERVER_H
#define RV_SUPPORT_LOOPBACKHTTPSERVER_H

#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// The HTTP plumbing of the loopback stand-ins: GET only, one request per
// connection, every request target recorded. Subclasses answer.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);

    // Listens on the loopback interface, on the same port after a stop.
    bool start();
    // Nothing listens any more: connections are refused.
    void stop();

    // Scheme, host and port, for the client's settings.
    QUrl baseUrl() const;
    quint16 port() const;

    // Request targets as sent (path and raw query, or a proxy's whole
    // address), oldest first.
    QStringList requests() const;
    void clearRequests();

    // A whole response that closes the connection.
    static QByteArray response(const QByteArray &status, const QByteArray &type, const QByteArray &body);

signals:
    void requestReceived(const QString &target);

protected:
    virtual void respond(QTcpSocket *socket, const QByteArray &target) = 0;

private slots:
    void onNewConnection();
    void onReadyRead();
    void onDisconnected();

private:
    quint16 m_port;
    QStringList m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

#endif
