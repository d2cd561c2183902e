#include "support/TranslationPageServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrlQuery>

static void initStandInResources()
{
    Q_INIT_RESOURCE(standin);
}

TranslationPageServer::TranslationPageServer(QObject *parent)
    : QTcpServer(parent)
    , m_mode(Serve)
    , m_port(0)
    , m_interactive(true)
{
    initStandInResources();
    connect(this, SIGNAL(newConnection()), this, SLOT(onNewConnection()));
}

bool TranslationPageServer::start()
{
    if (!listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = serverPort();
    return true;
}

void TranslationPageServer::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Refuse)
        close();
    else if (!isListening())
        start();
}

TranslationPageServer::Mode TranslationPageServer::mode() const
{
    return m_mode;
}

QUrl TranslationPageServer::baseUrl() const
{
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(m_port);
    return url;
}

QStringList TranslationPageServer::requests() const
{
    return m_requests;
}

QStringList TranslationPageServer::pageRequests() const
{
    QStringList pages;
    for (const QString &target : m_requests) {
        if (target.startsWith("/?"))
            pages << target;
    }
    return pages;
}

void TranslationPageServer::clearRequests()
{
    m_requests.clear();
}

void TranslationPageServer::reset()
{
    setMode(Serve);
    m_sourceLanguage.clear();
    m_targetLanguage.clear();
    m_interactive = true;
    m_requests.clear();
}

void TranslationPageServer::onNewConnection()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
        connect(socket, SIGNAL(disconnected()), this, SLOT(onDisconnected()));
    }
}

void TranslationPageServer::onReadyRead()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    // Only GET is spoken, one request per connection.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    disconnect(socket, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    const QByteArray target = requestLine.value(1);
    m_requests << QString::fromLatin1(target);
    emit requestReceived(QString::fromLatin1(target));
    respond(socket, target);
}

void TranslationPageServer::onDisconnected()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    m_buffers.remove(socket);
    socket->deleteLater();
}

void TranslationPageServer::respond(QTcpSocket *socket, const QByteArray &target)
{
    if (m_mode == Hang)
        return;

    QByteArray reply;
    const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target), QUrl::StrictMode);
    if (m_mode == Fail) {
        reply = response("503 Service Unavailable", QByteArray(), QByteArray());
    } else if (url.path() == "/" && url.hasQuery()) {
        reply = response("200 OK", "text/html; charset=utf-8", pageFor(url));
    } else if (url.path() == "/standin.css") {
        reply = response("200 OK", "text/css", "body { background: white; }\n");
    } else {
        reply = response("404 Not Found", "text/plain", "not found\n");
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

QByteArray TranslationPageServer::pageFor(const QUrl &url)
{
    const QUrlQuery query(url);
    if (query.hasQueryItem("sl") || query.hasQueryItem("tl")) {
        m_sourceLanguage = query.queryItemValue("sl", QUrl::FullyDecoded);
        m_targetLanguage = query.queryItemValue("tl", QUrl::FullyDecoded);
    }
    if (query.hasQueryItem("eotf"))
        m_interactive = query.queryItemValue("eotf") == "1";

    QJsonObject config;
    config["sl"] = m_sourceLanguage;
    config["tl"] = m_targetLanguage;
    config["interactive"] = m_interactive;
    // JSON inside a script element: nothing may close the element or end a
    // string literal early.
    QString json = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
    json.replace('<', "\\u003c").replace(QChar(0x2028), "\\u2028").replace(QChar(0x2029), "\\u2029");

    QFile file(":/standin/page.html");
    file.open(QIODevice::ReadOnly);
    QByteArray page = file.readAll();
    page.replace("@CONFIG@", json.toUtf8());
    return page;
}

QByteArray TranslationPageServer::response(const QByteArray &status, const QByteArray &type, const QByteArray &body)
{
    QByteArray reply = "HTTP/1.1 " + status + "\r\n";
    if (!type.isEmpty())
        reply += "Content-Type: " + type + "\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Cache-Control: no-store\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += body;
    return reply;
}
