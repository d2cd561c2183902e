#include "translator/RVTranslatorNetwork.h"

#include "translator/Logging.h"
#include "translator/RVServiceTranslator.h"
#include "translator/RVTranslatorReply.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QWebFrame>

namespace {

const char PageResource[] = ":/scripts/page.html";
const char PageScriptResource[] = ":/scripts/page.js";
const char PagePath[] = "/";
const char PageScriptPath[] = "/page.js";
const char TranslatePath[] = "/translate";
const char ConfigMark[] = "@CONFIG@";

const char HtmlType[] = "text/html; charset=utf-8";
const char ScriptType[] = "application/javascript; charset=utf-8";
const char JsonType[] = "application/json; charset=utf-8";
const char TextType[] = "text/plain; charset=utf-8";

int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

QByteArray resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(RV_TRANSLATOR) << "page resource not readable:" << path << file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

// JSON inside a script element: nothing may close the element or end a
// string literal early.
QByteArray scriptJson(const QJsonObject &object)
{
    QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    json.replace(QLatin1Char('<'), QLatin1String("\\u003c"))
        .replace(QChar(0x2028), QLatin1String("\\u2028"))
        .replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json.toUtf8();
}

} // namespace

RVTranslatorNetwork::RVTranslatorNetwork(const QUrl &address, QObject *parent)
    : QNetworkAccessManager(parent)
    , m_address(address)
    , m_translator(new RVServiceTranslator(this))
    , m_interactive(false)
{
    connect(m_translator, &omx::GoogleTranslator::notifyTranslationProcessFinished, this,
            &RVTranslatorNetwork::onTranslated);
    connect(m_translator, &omx::GoogleTranslator::notifyErrorOccured, this, &RVTranslatorNetwork::onTranslationError);
    connect(m_translator, &omx::GoogleTranslator::notifyPieceTranslated, this, &RVTranslatorNetwork::onPieceTranslated);
}

bool RVTranslatorNetwork::isOwnAddress(const QUrl &url) const
{
    return isSameOrigin(url, m_address);
}

bool RVTranslatorNetwork::isSameOrigin(const QUrl &url, const QUrl &other)
{
    return url.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(other.host(), Qt::CaseInsensitive) == 0 && effectivePort(url) == effectivePort(other);
}

QNetworkReply *RVTranslatorNetwork::createRequest(Operation operation, const QNetworkRequest &request,
                                                  QIODevice *outgoingData)
{
    // Must come first: the path checks below apply to our own address only, and a remote site may
    // well have a "/translate" too.
    if (!isOwnAddress(request.url()))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);

    const QString path = request.url().path();
    // A GET for "/translate" passes this test by and ends as a 404 in pageReply(); a POST to "/"
    // gets the 405 below.
    if (path == QLatin1String(TranslatePath) && operation == PostOperation)
        return translationReply(request, outgoingData);
    if (operation == GetOperation || operation == HeadOperation)
        return pageReply(operation, request);
    auto *reply = new RVTranslatorReply(operation, request, this);
    reply->answer(405, TextType, QByteArray());
    return reply;
}

RVTranslatorReply *RVTranslatorNetwork::pageReply(Operation operation, const QNetworkRequest &request)
{
    auto *reply = new RVTranslatorReply(operation, request, this);
    const QString path = request.url().path();
    if (path == QLatin1String(PageScriptPath)) {
        reply->answer(200, ScriptType, resourceBytes(PageScriptResource));
        return reply;
    }
    if (path != QLatin1String(PagePath) && !path.isEmpty()) {
        reply->answer(404, TextType, QByteArray());
        return reply;
    }

    const QUrlQuery query(request.url());
    // The pair is replaced as a whole: "/?sl=en&tl=de" stores both, a later "/" keeps them, and
    // "/?sl=fr" stores "fr" with an empty target.
    if (query.hasQueryItem("sl") || query.hasQueryItem("tl")) {
        m_sourceLanguage = query.queryItemValue("sl", QUrl::FullyDecoded);
        m_targetLanguage = query.queryItemValue("tl", QUrl::FullyDecoded);
    }
    // Without the key the last setting stays; with it, only "1" switches interactive on and
    // another value switches it off.
    if (query.hasQueryItem("eotf"))
        m_interactive = query.queryItemValue("eotf") == QLatin1String("1");

    QJsonObject config;
    config["sl"] = m_sourceLanguage;
    config["tl"] = m_targetLanguage;
    config["interactive"] = m_interactive;
    QByteArray page = resourceBytes(PageResource);
    page.replace(ConfigMark, scriptJson(config));
    reply->answer(200, HtmlType, page);
    return reply;
}

bool RVTranslatorNetwork::comesFromOurPage(const QNetworkRequest &request) const
{
    // Only our page may have the service asked; another site that the view
    // shows could otherwise send it text.
    const auto *frame = qobject_cast<const QWebFrame *>(request.originatingObject());
    // The cast gives null when no web frame made the request, and such a request is refused as
    // well.
    return frame && isOwnAddress(frame->url());
}

RVTranslatorReply *RVTranslatorNetwork::translationReply(const QNetworkRequest &request, QIODevice *outgoingData)
{
    auto *reply = new RVTranslatorReply(PostOperation, request, this);
    if (!comesFromOurPage(request)) {
        qCWarning(RV_TRANSLATOR) << "translation request of another page refused";
        reply->answer(403, TextType, QByteArray());
        return reply;
    }
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    // The form is split at "&" before its values are decoded, so "q=a%26b&sl=en" yields the text
    // "a&b". QUrlQuery leaves "+" as it is, so the page has to send a space as "%20". Without a
    // body all three values are empty.
    const QUrlQuery form(QString::fromUtf8(body));

    // One request at a time, as the page makes them: a newer one drops the
    // one before, and so does the translator.
    if (m_pending)
        m_pending->answer(409, TextType, QByteArray());
    // Set before translate() is called, so that a result signalled from within that call would
    // still find its reply.
    m_pending = reply;
    m_translator->translate(form.queryItemValue("q", QUrl::FullyDecoded), form.queryItemValue("sl", QUrl::FullyDecoded),
                            form.queryItemValue("tl", QUrl::FullyDecoded));
    return reply;
}

void RVTranslatorNetwork::onTranslated()
{
    // The QPointer is null if the reply has been deleted meanwhile. The slot is emptied even when
    // the result is dropped, so that a finished reply does not stay behind as pending.
    RVTranslatorReply *reply = m_pending.data();
    m_pending = nullptr;
    if (!reply || reply->isAnswered())
        return;
    QJsonObject answer;
    answer["translation"] = m_translator->translation();
    answer["transliteration"] = m_translator->transliteration();
    reply->answer(200, JsonType, QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void RVTranslatorNetwork::onPieceTranslated()
{
    // Only while the page still waits for the answer.
    if (m_pending && !m_pending->isAnswered())
        emit translationProgressed();
}

void RVTranslatorNetwork::onTranslationError(const QString &reason)
{
    RVTranslatorReply *reply = m_pending.data();
    m_pending = nullptr;
    // The page gave up on this request already.
    if (!reply || reply->isAnswered())
        return;
    // answer() only schedules the delivery, so translationFailed() goes out before the page sees
    // the 502.
    reply->answer(502, TextType, reason.toUtf8());
    emit translationFailed(reason);
}
