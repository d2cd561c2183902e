/*
 * Accepts loopback connections, collects each one's bytes until the request head is complete,
 * records the target and hands the socket to the subclass's respond(). A buffer per socket lives
 * from the first bytes until the disconnect. The work runs in slots, so the thread's event loop
 * must be running for a request to be answered.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QTcpServer(parent)
    , m_port(0)
{
    connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

bool LoopbackHttpServer::start()
{
    if (isListening())
        return true;
    if (!listen(QHostAddress::LocalHost, m_port))
        return false;
    // The first start listens on port 0, which lets the system pick a free port. Keeping the
    // number lets a later start reuse it, so a base URL handed out earlier stays valid.
    m_port = serverPort();
    return true;
}

void LoopbackHttpServer::stop()
{
    close();
}

QUrl LoopbackHttpServer::baseUrl() const
{
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(m_port);
    return url;
}

quint16 LoopbackHttpServer::port() const
{
    return m_port;
}

QStringList LoopbackHttpServer::requests() const
{
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    m_requests.clear();
}

QByteArray LoopbackHttpServer::response(const QByteArray &status, const QByteArray &type, const QByteArray &body)
{
    QByteArray reply = "HTTP/1.1 " + status + "\r\n";
    if (!type.isEmpty())
        reply += "Content-Type: " + type + "\r\n";
    // The length counts the body's bytes, so the body must already be encoded.
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Cache-Control: no-store\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += body;
    return reply;
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, &LoopbackHttpServer::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &LoopbackHttpServer::onDisconnected);
    }
}

void LoopbackHttpServer::onReadyRead()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A head may arrive in several pieces; without its closing blank line, wait for the next
    // readyRead.
    if (buffer.indexOf("\r\n\r\n") < 0)
        return;

    // "GET /a?b=1 HTTP/1.1" splits into three parts, and part 1 is "/a?b=1". A line without a
    // space gives an empty target, as value() tolerates a missing index.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    // Anything the client sends after the first head is ignored.
    disconnect(socket, &QTcpSocket::readyRead, this, &LoopbackHttpServer::onReadyRead);
    const QByteArray target = requestLine.value(1);
    m_requests << QString::fromLatin1(target);
    emit requestReceived(QString::fromLatin1(target));
    respond(socket, target);
}

void LoopbackHttpServer::onDisconnected()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // A later socket may get the same address and must not inherit old bytes. deleteLater() is
    // needed because the socket is still emitting this signal.
    m_buffers.remove(socket);
    socket->deleteLater();
}
