#include "support/TranslationPageServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrlQuery>

// Q_INIT_RESOURCE declares a function and so must be used outside any namespace. It registers the
// resources even when they are linked in from a static library, where they could otherwise be left
// out.
static void initStandInResources()
{
    Q_INIT_RESOURCE(standin);
}

TranslationPageServer::TranslationPageServer(QObject *parent)
    : LoopbackHttpServer(parent)
    , m_mode(Serve)
    , m_interactive(true)
{
    initStandInResources();
}

void TranslationPageServer::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Refuse)
        stop();
    else
        start();
}

TranslationPageServer::Mode TranslationPageServer::mode() const
{
    return m_mode;
}

QStringList TranslationPageServer::pageRequests() const
{
    QStringList pages;
    for (const QString &target : requests()) {
        if (target.startsWith("/?"))
            pages << target;
    }
    return pages;
}

void TranslationPageServer::setPageOptions(const PageOptions &options)
{
    m_options = options;
}

void TranslationPageServer::reset()
{
    // Goes through setMode() rather than setting the field, so that the server listens again after
    // Refuse.
    setMode(Serve);
    m_options = PageOptions();
    m_sourceLanguage.clear();
    m_targetLanguage.clear();
    m_interactive = true;
    clearRequests();
}

void TranslationPageServer::respond(QTcpSocket *socket, const QByteArray &target)
{
    if (m_mode == Hang)
        return;

    QByteArray reply;
    // In strict mode a malformed target gives an invalid URL with an empty path, which ends in the
    // 404 branch.
    const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target), QUrl::StrictMode);
    // The failure modes are tested before the path, so they hit the stylesheet and the other page
    // as well.
    if (m_mode == Fail) {
        reply = response("503 Service Unavailable", QByteArray(), QByteArray());
    } else if (m_mode == ErrorPage) {
        reply = response("500 Internal Server Error", "text/html; charset=utf-8",
                         "<html><body><h1>Server Error</h1><p>Please try again later.</p>"
                         "<div id=\"source\"></div><div id=\"result_box\"></div></body></html>\n");
    } else if (url.path() == "/elsewhere") {
        QFile file(":/standin/elsewhere.html");
        file.open(QIODevice::ReadOnly);
        reply = response("200 OK", "text/html; charset=utf-8", file.readAll());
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
    // Either parameter replaces the whole pair: "sl=en" alone empties the target. A query with
    // neither keeps the pair, so "/?q=x" after "/?sl=en&tl=ru" still gets en and ru.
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
    config["answerDelay"] = m_options.answerDelayMs;
    config["renderNothing"] = m_options.renderNothing;
    config["dialogs"] = m_options.dialogs;
    config["navigateOnLoad"] = m_options.navigateOnLoad;
    config["initialResult"] = m_options.initialResult;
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
