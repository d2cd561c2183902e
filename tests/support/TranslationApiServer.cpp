/*
 * Answers loopback HTTP requests with translation replies computed from the request's own text, or
 * with a chosen failure. A request enters at respond(), which waits out the set delay, and
 * answer() then picks the reply by mode. Good replies are built by replyFor() from sentencesOf()
 * and the two static text functions, so a test can work out the expected result without a server.
 * The mode, the count of requests still to be served, the delay and the list of unromanised
 * targets are the state that steers the answers.
 */
#include "support/TranslationApiServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

namespace {

// JSON needs an array or object at the top, so the string is wrapped in an array and the brackets
// are cut off again: a"b becomes ["a\"b"], then "a\"b" with its quotes and escapes.
QByteArray quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The sentences of a text, each with the spaces that follow it.
QStringList sentencesOf(const QString &text)
{
    QStringList sentences;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A stop on the last character ends nothing here; the tail after the loop picks it up.
        // "One. Two." gives "One. " and "Two.", and the pieces joined always give the text back.
        const bool end = (text.at(i) == '.' || text.at(i) == '\n') && i + 1 < text.size();
        if (!end)
            continue;
        int next = i + 1;
        while (next < text.size() && text.at(next) == ' ')
            ++next;
        sentences << text.mid(start, next - start);
        start = next;
        // The loop's own increment then lands on the first character of the next sentence.
        i = next - 1;
    }
    if (start < text.size())
        sentences << text.mid(start);
    return sentences;
}

// One mebibyte of zeros as raw deflate data ending on a byte boundary: the
// same bytes for every such mebibyte after the first, so a long run is
// pasted together instead of compressed.
QByteArray deflatedZeros(z_stream *stream, int flush)
{
    static const QByteArray zeros(1 << 20, '\0');
    // A single deflate() call has to take all the input, so the buffer is generous: 4096 + 1024
    // bytes, where a mebibyte of zeros needs about one kilobyte.
    QByteArray out(zeros.size() / 256 + 1024, Qt::Uninitialized);
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    // Finishing adds no data, only the end of the stream.
    stream->avail_in = flush == Z_FINISH ? 0 : uInt(zeros.size());
    stream->next_out = reinterpret_cast<Bytef *>(out.data());
    stream->avail_out = uInt(out.size());
    deflate(stream, flush);
    out.resize(out.size() - int(stream->avail_out));
    return out;
}

} // namespace

const QByteArray &TranslationApiServer::inflatingBody()
{
    static const QByteArray body = [] {
        constexpr int Mebibytes = 1024;
        z_stream stream = {};
        // Negative window bits make zlib write raw deflate data, without a header or checksum of
        // its own; the gzip ones are added by hand below.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        // A full flush also forgets the earlier input, so a later piece never refers back to it
        // and can be repeated.
        const QByteArray first = deflatedZeros(&stream, Z_FULL_FLUSH);
        const QByteArray next = deflatedZeros(&stream, Z_FULL_FLUSH);
        const QByteArray last = deflatedZeros(&stream, Z_FINISH);
        deflateEnd(&stream);
        // The gzip header, the data, then the CRC and length of what it
        // inflates to.
        QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
        gzip += first;
        for (int i = 1; i < Mebibytes; ++i)
            gzip += next;
        gzip += last;
        const QByteArray zeros(1 << 20, '\0');
        uLong crc = crc32(0, nullptr, 0);
        const uLong block = crc32(crc, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(zeros.size()));
        // Gets the checksum of the whole gigabyte from that of one mebibyte, without reading the
        // zeros 1024 times.
        for (int i = 0; i < Mebibytes; ++i)
            crc = crc32_combine(crc, block, zeros.size());
        const quint32 size = quint32(qint64(Mebibytes) << 20);
        // Gzip stores both numbers with the lowest byte first: the size, 2^30, goes out as 00 00
        // 00 40.
        for (quint32 value : { quint32(crc), size }) {
            for (int i = 0; i < 4; ++i)
                gzip += char((value >> (8 * i)) & 0xff);
        }
        return gzip;
    }();
    return body;
}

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

// A request without a q still counts, as an empty string, so the indexes match those of queries().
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

QByteArray TranslationApiServer::replyFor(const QString &text, bool romanised, ReplyForm form)
{
    // An empty field leaves only its commas: null,null,10 becomes ,,10, which a strict JSON parser
    // rejects.
    const QByteArray none = form == CurrentForm ? QByteArray("null") : QByteArray();
    QByteArray segments;
    for (const QString &sentence : sentencesOf(text)) {
        if (form == OlderForm) {
            segments += "[" + quoted(translationOf(sentence)) + "," + quoted(sentence);
            if (romanised)
                segments += "," + quoted(transliterationOf(sentence)) + "," + quoted(sentence);
            segments += "],";
            continue;
        }
        segments += "[" + quoted(translationOf(sentence)) + "," + quoted(sentence) + "," + none + "," + none + ",10],";
    }
    // The romanisation covers the whole text and follows the last sentence's comma. Without it
    // that comma has to go. "Hi. Yo." in the current form gives ["HI. ","Hi. ",null,null,10],
    // ["YO.","Yo.",null,null,10] and [null,null,"hi. yo.","Hi. Yo."].
    if (romanised && form != OlderForm)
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
    // The socket may be deleted during the delay; the pointer is then null and the answer is
    // dropped. The mode is read only in answer(), so a delayed request gets the mode in force when
    // its delay ends.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(m_delay, this, [this, guarded, url] {
        if (guarded)
            answer(guarded, url);
    });
}

void TranslationApiServer::answer(QTcpSocket *socket, const QUrl &url)
{
    Mode mode = m_mode;
    // After setMode(Drop, 2) two requests are served and the third is dropped. Any request uses up
    // the count, whatever its path.
    if (m_servedFirst > 0) {
        --m_servedFirst;
        mode = Serve;
    }
    const QUrlQuery query(url);
    const QString text = query.queryItemValue("q", QUrl::FullyDecoded);
    // dt may occur several times in a query, so all its values are searched for rm.
    const bool romanised = query.allQueryItemValues("dt").contains("rm")
        && !m_unromanisedTargets.contains(query.queryItemValue("tl", QUrl::FullyDecoded));
    const QByteArray json = "application/json; charset=utf-8";
    QByteArray reply;
    switch (mode) {
    // The socket stays open and silent, so the client has to give up by itself.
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
    // Sends up to 64 blocks of 64 KiB, 4 MiB in all, inside a JSON string that is never closed.
    case Huge: {
        // No length: the client learns the size only while it reads.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[[[\"");
        const QByteArray block(64 * 1024, 'a');
        for (int i = 0; i < 64 && socket->state() == QAbstractSocket::ConnectedState; ++i)
            socket->write(block);
        socket->disconnectFromHost();
        return;
    }
    case CompressedHuge:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                      "Content-Length: "
                      + QByteArray::number(inflatingBody().size()) + "\r\nConnection: close\r\n\r\n");
        socket->write(inflatingBody());
        socket->disconnectFromHost();
        return;
    // Only the path and query are sent back, so the client repeats the same request to this
    // server.
    case RedirectLoop:
        reply = "HTTP/1.1 302 Found\r\nLocation: " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        break;
    case Serve:
    case ServeSparse:
    case ServeOlder:
    // Refuse has no reply of its own: a request that still gets here in that mode is answered
    // normally. Only these modes check the path.
    case Refuse: {
        const ReplyForm form = mode == ServeOlder ? OlderForm : mode == ServeSparse ? SparseForm : CurrentForm;
        if (url.path() != "/translate_a/single")
            reply = response("404 Not Found", "text/plain", "not found\n");
        else
            reply = response("200 OK", json, replyFor(text, romanised, form));
        break;
    }
    }
    socket->write(reply);
    // Closes only after the buffered reply has been written, unlike abort(), which would discard
    // it.
    socket->disconnectFromHost();
}
