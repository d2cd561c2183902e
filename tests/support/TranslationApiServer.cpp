#include "support/TranslationApiServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The sentences of a text, each with the spaces that follow it.
QStringList sentencesOf(const QString &text)
{
    QStringList sentences;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const bool end = (text.at(i) == '.' || text.at(i) == '\n') && i + 1 < text.size();
        if (!end)
            continue;
        int next = i + 1;
        while (next < text.size() && text.at(next) == ' ')
            ++next;
        sentences << text.mid(start, next - start);
        start = next;
        i = next - 1;
    }
    if (start < text.size())
        sentences << text.mid(start);
    return sentences;
}

} // namespace

TranslationApiServer::TranslationApiServer(QObject *parent)
    : LoopbackHttpServer(parent)
    , m_mode(Serve)
    , m_servedFirst(0)
    , m_delay(0)
{
}

void TranslationApiServer::setMode(Mode mode, int servedFirst)
{
    m_mode = mode;
    m_servedFirst = servedFirst;
    if (mode == Refuse)
        stop();
    else
        start();
}

void TranslationApiServer::setDelay(int milliseconds)
{
    m_delay = milliseconds;
}

void TranslationApiServer::setUnromanisedTargets(const QStringList &targets)
{
    m_unromanisedTargets = targets;
}

QList<QUrlQuery> TranslationApiServer::queries() const
{
    QList<QUrlQuery> queries;
    for (const QString &target : requests()) {
        // A proxy's request carries the whole address.
        queries << QUrlQuery(QUrl(target.startsWith('/') ? QStringLiteral("http://127.0.0.1") + target : target));
    }
    return queries;
}

QStringList TranslationApiServer::texts() const
{
    QStringList texts;
    for (const QUrlQuery &query : queries())
        texts << query.queryItemValue("q", QUrl::FullyDecoded);
    return texts;
}

QString TranslationApiServer::translationOf(const QString &text)
{
    return text.toUpper();
}

QString TranslationApiServer::transliterationOf(const QString &text)
{
    return text.toLower();
}

QByteArray TranslationApiServer::replyFor(const QString &text, bool romanised, bool sparse)
{
    const QByteArray none = sparse ? QByteArray() : QByteArray("null");
    QByteArray segments;
    for (const QString &sentence : sentencesOf(text)) {
        segments += "[" + quoted(translationOf(sentence)) + "," + quoted(sentence) + "," + none + "," + none
            + ",10],";
    }
    if (romanised)
        segments += "[" + none + "," + none + "," + quoted(transliterationOf(text)) + "," + quoted(text) + "]";
    else
        segments.chop(1);
    return "[[" + segments + "]," + none + ",\"en\"," + none + "," + none + "," + none + ",1,[],[[\"en\"]," + none
        + ",[1],[\"en\"]]]";
}

void TranslationApiServer::respond(QTcpSocket *socket, const QByteArray &target)
{
    const QString address = QString::fromLatin1(target);
    const QUrl url = address.startsWith('/') ? QUrl(QStringLiteral("http://127.0.0.1") + address) : QUrl(address);
    if (m_delay <= 0) {
        answer(socket, url);
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(m_delay, this, [this, guarded, url] {
        if (guarded)
            answer(guarded, url);
    });
}

void TranslationApiServer::answer(QTcpSocket *socket, const QUrl &url)
{
    Mode mode = m_mode;
    if (m_servedFirst > 0) {
        --m_servedFirst;
        mode = Serve;
    }
    const QUrlQuery query(url);
    const QString text = query.queryItemValue("q", QUrl::FullyDecoded);
    const bool romanised = query.allQueryItemValues("dt").contains("rm")
        && !m_unromanisedTargets.contains(query.queryItemValue("tl", QUrl::FullyDecoded));
    const QByteArray json = "application/json; charset=utf-8";
    QByteArray reply;
    switch (mode) {
    case Hang:
        return;
    case Drop:
        socket->abort();
        return;
    case ServerError:
        reply = response("503 Service Unavailable", "text/html", "<html>unavailable</html>");
        break;
    case InternalError:
        reply = response("500 Internal Server Error", "text/html", "<html>internal error</html>");
        break;
    case RateLimit:
        reply = response("429 Too Many Requests", "text/html", "<html>too many requests</html>");
        break;
    case EmptyBody:
        reply = response("200 OK", json, QByteArray());
        break;
    case Garbage:
        reply = response("200 OK", "text/html", "<html><body>Our systems have detected unusual traffic</body></html>");
        break;
    case BrokenJson: {
        const QByteArray whole = replyFor(text, romanised);
        reply = response("200 OK", json, whole.left(whole.size() / 2));
        break;
    }
    case NoTranslation:
        reply = response("200 OK", json, "[null,null,\"en\",null,null,null,null,[]]");
        break;
    case Huge: {
        // No length: the client learns the size only while it reads.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[[[\"");
        const QByteArray block(64 * 1024, 'a');
        for (int i = 0; i < 64 && socket->state() == QAbstractSocket::ConnectedState; ++i)
            socket->write(block);
        socket->disconnectFromHost();
        return;
    }
    case Serve:
    case ServeSparse:
    case Refuse:
        if (url.path() != "/translate_a/single")
            reply = response("404 Not Found", "text/plain", "not found\n");
        else
            reply = response("200 OK", json, replyFor(text, romanised, mode == ServeSparse));
        break;
    }
    socket->write(reply);
    socket->disconnectFromHost();
}
