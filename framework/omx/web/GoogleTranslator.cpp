#include "omx/web/GoogleTranslator.h"

#include "omx/Logging.h"
#include "omx/web/ServiceAddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrlQuery>

namespace omx {

namespace {

const char RequestPath[] = "/translate_a/single";
// The service's code for automatic detection, and the catalogue's.
const char ServiceDetectCode[] = "auto";
const char CatalogueDetectCode[] = "--";
constexpr int HttpTooManyRequests = 429;
// How much of a reply Qt reads ahead of us.
constexpr qint64 ReadChunkBytes = 64 * 1024;

// QUrlQuery keeps a plus sign as it is and takes a percent sequence for already encoded, so values
// are encoded beforehand: "a+b" becomes "a%2Bb". The result is plain ASCII, which makes
// fromLatin1() exact.
QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Where a piece that starts at from and may reach limit (before the text's
// end) best ends: the last
// sentence or line end, else the last space, else limit itself (never inside
// a surrogate pair).
int breakBefore(const QString &text, int from, int limit)
{
    // The caller guarantees that limit lies before the end of the text, so text.at(limit) below is
    // valid.
    const QString slice = text.mid(from, limit - from);
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, slice);
    sentences.toEnd();
    // Starting from the end, this finds the last boundary inside the slice; 0 is merely its start
    // and means that no sentence ends there.
    const int sentenceEnd = sentences.toPreviousBoundary();
    if (sentenceEnd > 0)
        return from + sentenceEnd;
    // A space right after the slice ends a whole word too.
    for (int i = limit; i > from; --i) {
        if (text.at(i).isSpace())
            return i;
    }
    // Cutting here would part a surrogate pair, so the whole pair goes to the next piece, unless
    // that would leave this piece empty and stop splitText() from advancing.
    if (text.at(limit - 1).isHighSurrogate() && limit - 1 > from)
        return limit - 1;
    return limit;
}

// Older forms of the reply leave out nulls in arrays ("[1,,2]"); put them
// back so that the reply is JSON.
QByteArray withNulls(const QByteArray &reply)
{
    QByteArray json;
    json.reserve(reply.size() + 64);
    bool inString = false;
    bool escaped = false;
    // The last character outside strings that is not white space; a gap is recognised from it and
    // the current one. In "[1,,2]" the second comma follows a comma, so null goes in between,
    // while "[]" stays empty.
    char previous = 0;
    for (const char c : reply) {
        if (inString) {
            json.append(c);
            // An escaped quote does not end the string, and commas within strings must not be
            // taken for separators.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            json.append(c);
            continue;
        }
        if ((c == ',' || c == ']') && (previous == ',' || (previous == '[' && c == ',')))
            json.append("null");
        json.append(c);
        if (c == '"')
            inString = true;
        previous = c;
    }
    return json;
}

// A sentence's romanisation with the white space that ends its translation,
// unless it ends in white space itself.
QString withTrailingSpace(const QString &romanisation, const QString &translation)
{
    if (romanisation.isEmpty() || romanisation.back().isSpace())
        return romanisation;
    int start = translation.size();
    while (start > 0 && translation.at(start - 1).isSpace())
        --start;
    return romanisation + translation.midRef(start);
}

} // namespace

const char GoogleTranslator::ServiceUrlKey[] = "/translator/apiUrl";
const char GoogleTranslator::DefaultServiceUrl[] = "https://translate.googleapis.com";

GoogleTranslator::GoogleTranslator(QObject *parent)
    : QObject(parent)
    , m_network(nullptr)
    , m_timer(new QTimer(this))
    , m_timeout(DefaultTimeoutMs)
    , m_running(false)
    , m_next(0)
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &GoogleTranslator::onTimeout);
}

// Drops a running request without emitting any of this object's signals.
GoogleTranslator::~GoogleTranslator()
{
    abortRunning();
}

bool GoogleTranslator::wantsTransliteration() const
{
    return false;
}

QString GoogleTranslator::translation() const
{
    return m_translation;
}

QString GoogleTranslator::transliteration() const
{
    return m_transliteration;
}

bool GoogleTranslator::isRunning() const
{
    return m_running;
}

// Takes effect with the next request sent; a timer already running keeps its old value.
void GoogleTranslator::setTimeout(int milliseconds)
{
    m_timeout = milliseconds;
}

QUrl GoogleTranslator::serviceUrl()
{
    QUrl url = serviceAddress(ServiceUrlKey, DefaultServiceUrl);
    url.setPath(RequestPath);
    return url;
}

// Works through the text from one non-space character to the next. With maxLength 8, "Hello world"
// has no sentence end in its first 8 characters, so the cut falls at the space at index 5 and
// gives "Hello" with gap " ", then "world" with an empty gap. Text of white space only gives no
// pieces and ends up wholly in lead. maxLength must be at least 1.
QList<GoogleTranslator::Piece> GoogleTranslator::splitText(const QString &text, int maxLength, QString *lead)
{
    QList<Piece> pieces;
    const int length = text.size();
    int position = 0;
    while (position < length && text.at(position).isSpace())
        ++position;
    if (lead)
        *lead = text.left(position);
    while (position < length) {
        const int end = length - position <= maxLength ? length : breakBefore(text, position, position + maxLength);
        int textEnd = end;
        // A sentence boundary lies after the spaces that follow the sentence, so these are moved
        // from the piece into its gap.
        while (textEnd > position && text.at(textEnd - 1).isSpace())
            --textEnd;
        int next = end;
        while (next < length && text.at(next).isSpace())
            ++next;
        pieces.append({ text.mid(position, textEnd - position), text.mid(textEnd, next - textEnd) });
        position = next;
    }
    return pieces;
}

bool GoogleTranslator::parseReply(const QByteArray &reply, QString *translation, QString *transliteration)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        document = QJsonDocument::fromJson(withNulls(reply), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    const QJsonValue first = document.array().at(0);
    if (!first.isArray() && !first.isNull())
        return false;
    translation->clear();
    transliteration->clear();
    // The first element lists the segments, in one of two forms:
    // - current: sentences [translation, source, null, null, ...], then, when
    //   the romanisation was asked for, [null, null, target's, source's];
    // - older: sentences [translation, source, target's romanisation,
    //   source's romanisation], nulls often left out.
    // The romanisation segment wins where there is one; otherwise the
    // sentences' own romanisations are joined, each followed by the white
    // space its translation ends with.
    QString sentenceRomanisations;
    bool romanisationSegment = false;
    for (const QJsonValue &segmentValue : first.toArray()) {
        if (!segmentValue.isArray())
            return false;
        const QJsonArray segment = segmentValue.toArray();
        const QJsonValue romanised = segment.at(2);
        if (segment.at(0).isString()) {
            const QString translated = segment.at(0).toString();
            translation->append(translated);
            if (romanised.isString())
                sentenceRomanisations += withTrailingSpace(romanised.toString(), translated);
        } else if (romanised.isString()) {
            *transliteration = romanised.toString();
            romanisationSegment = true;
        }
    }
    if (!romanisationSegment)
        *transliteration = sentenceRomanisations.trimmed();
    return true;
}

// Resets the state of the running request but leaves translation() and transliteration() at their
// previous values until every piece has succeeded. Text without any visible character needs no
// request, so its finish signal is emitted before this method returns.
void GoogleTranslator::translate(const QString &text, const QString &from, const QString &to)
{
    // A handler of the cancel may start a request of its own; that one is
    // dropped the same way.
    while (m_running) {
        abortRunning();
        emit notifyTranslationCancelled();
    }
    m_from = from == QLatin1String(CatalogueDetectCode) ? QString::fromLatin1(ServiceDetectCode) : from;
    m_to = to;
    m_pieces = splitText(text, MaxRequestLength, &m_lead);
    m_next = 0;
    m_partialTranslation = m_lead;
    m_partialTransliteration.clear();
    m_running = true;
    sendNext();
}

void GoogleTranslator::sendNext()
{
    if (m_next == m_pieces.size()) {
        // Cleared before the signal, so that a handler can call translate() again without causing
        // a cancellation. The trim in transliteration removes the space added after a last piece
        // without a gap.
        m_running = false;
        m_translation = m_partialTranslation;
        m_transliteration = m_partialTransliteration.trimmed();
        emit notifyTranslationProcessFinished();
        return;
    }

    // The codes come from the catalogue, but the address never trusts them.
    QUrlQuery query;
    query.addQueryItem("client", "gtx");
    query.addQueryItem("ie", "UTF-8");
    query.addQueryItem("oe", "UTF-8");
    query.addQueryItem("sl", percentEncoded(m_from));
    query.addQueryItem("tl", percentEncoded(m_to));
    query.addQueryItem("hl", "en");
    query.addQueryItem("dt", "t");
    // addQueryItem() appends instead of replacing, so both dt values are sent.
    if (wantsTransliteration())
        query.addQueryItem("dt", "rm");
    query.addQueryItem("q", percentEncoded(m_pieces.at(m_next).text));
    QUrl url = serviceUrl();
    url.setQuery(query);

    QNetworkRequest request(url);
    // Redirects are followed except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // Qt inflates a compressed reply before anyone can count its bytes; an
    // uncompressed one is counted as it arrives.
    request.setRawHeader("Accept-Encoding", "identity");
    // abortRunning() does not empty the body, so bytes of a failed or cancelled request may still
    // be here.
    m_body.clear();
    // Made for the first request: a network manager loads Qt's bearer
    // plug-ins and starts their threads, which no window needs to wait for.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_reply = m_network->get(request);
    // With a limited buffer Qt stops reading from the network once it is full, so onReadyRead()
    // has to keep emptying it.
    m_reply->setReadBufferSize(ReadChunkBytes);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &GoogleTranslator::onReadyRead);
    connect(m_reply.data(), &QNetworkReply::finished, this, &GoogleTranslator::onReplyFinished);
    // The time limit covers one piece and is not extended by arriving data; a text of three pieces
    // may take up to three times as long.
    m_timer->start(m_timeout);
}

void GoogleTranslator::onReadyRead()
{
    if (QNetworkReply *reply = m_reply.data())
        takeArrived(reply);
}

// Refuses a reply at once when its announced length is too large, and otherwise counts what really
// arrives, since the header may be absent. Reading at most one byte beyond the limit is enough to
// notice an excess: a full body of 2097152 bytes fails as soon as one more byte comes.
bool GoogleTranslator::takeArrived(QNetworkReply *reply)
{
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!(announced.isValid() && announced.toLongLong() > MaxReplyBytes)) {
        m_body += reply->read(MaxReplyBytes + 1 - m_body.size());
        if (m_body.size() <= MaxReplyBytes)
            return true;
    }
    fail(tr("The translation service sent a reply far larger than any translation."));
    return false;
}

void GoogleTranslator::onReplyFinished()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply || sender() != reply)
        return;
    m_timer->stop();
    m_reply = nullptr;
    reply->deleteLater();

    const QString reason = reasonFor(reply);
    if (!reason.isEmpty()) {
        fail(reason);
        return;
    }
    if (!takeArrived(reply))
        return;
    const QByteArray body = m_body;
    m_body.clear();
    if (body.trimmed().isEmpty()) {
        fail(tr("The translation service sent an empty reply."));
        return;
    }
    QString translated;
    QString romanised;
    if (!parseReply(body, &translated, &romanised)) {
        qCWarning(RV_FRAMEWORK) << "unreadable reply of the translation service:" << body.left(200);
        fail(tr("The translation service sent a reply that could not be read."));
        return;
    }
    if (translated.trimmed().isEmpty()) {
        fail(tr("The translation service sent no translation."));
        return;
    }

    const Piece &piece = m_pieces.at(m_next++);
    m_partialTranslation += translated.trimmed() + piece.gap;
    if (!romanised.isEmpty())
        m_partialTransliteration += romanised + (piece.gap.isEmpty() ? QStringLiteral(" ") : piece.gap);
    const bool last = m_next == m_pieces.size();
    sendNext();
    // Told once the next piece is asked for: a receiver that starts a request
    // of its own drops this one cleanly.
    if (!last)
        emit notifyPieceTranslated();
}

void GoogleTranslator::onTimeout()
{
    fail(tr("The translation service did not answer in time."));
}

// Gives an empty string for success, otherwise a message for the user. The redirect limit is
// tested first because such a reply may carry a 3xx status, which the general HTTP message would
// catch. Without an HTTP answer the status is 0, so the network error decides.
QString GoogleTranslator::reasonFor(QNetworkReply *reply) const
{
    if (reply->error() == QNetworkReply::TooManyRedirectsError)
        return tr("The translation service answered with too many redirects.");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == HttpTooManyRequests)
        return tr("The translation service refuses further requests for now (too many requests). "
                  "Please try again later.");
    if (status >= 300)
        return tr("The translation service answered with an error (HTTP %1 %2).")
            .arg(status)
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());

    switch (reply->error()) {
    case QNetworkReply::NoError:
        return QString();
    case QNetworkReply::ConnectionRefusedError:
        return tr("The translation service refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return tr("The translation service could not be found. Please check your network connection.");
    case QNetworkReply::RemoteHostClosedError:
        return tr("The translation service closed the connection before it answered.");
    case QNetworkReply::TimeoutError:
        return tr("The translation service did not answer in time.");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("A secure connection to the translation service could not be made.");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return tr("There is no network connection.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return tr("The proxy server of the Network preferences could not be used (%1).").arg(reply->errorString());
    default:
        return tr("The translation failed: %1").arg(reply->errorString());
    }
}

// Harmless when nothing runs. The reply is disconnected before abort(), because abort() emits
// finished itself and would otherwise lead back into onReplyFinished(). Telling the outside is
// left to the caller.
void GoogleTranslator::abortRunning()
{
    m_timer->stop();
    m_running = false;
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

// Stops everything first, so that isRunning() is already false when handlers of the error signal
// run and they may start a new translation.
void GoogleTranslator::fail(const QString &reason)
{
    abortRunning();
    qCWarning(RV_FRAMEWORK) << "translation failed:" << reason;
    emit notifyErrorOccured(reason);
}

} // namespace omx
