/*
 * Plays a network reply from a body held in memory. answer() stores status, headers and body and
 * schedules deliver(), which emits the signals once control is back in the event loop; the
 * receiver then reads through readData(). m_answered lets only the first answer in, and abort()
 * sets it too, so a late answer is ignored.
 */
#include "translator/RVTranslatorReply.h"

#include <QTimer>

#include <cstring>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 502:
        return "Bad Gateway";
    default:
        // A status without a phrase here is still delivered, with an empty reason.
        return QByteArray();
    }
}

} // namespace

RVTranslatorReply::RVTranslatorReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                                     QObject *parent)
    : QNetworkReply(parent)
    , m_offset(0)
    , m_answered(false)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // Unbuffered, so reads go directly to readData() and m_offset alone tells how far the body has
    // been read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void RVTranslatorReply::answer(int status, const QByteArray &contentType, const QByteArray &body)
{
    if (m_answered)
        return;
    m_answered = true;
    m_body = body;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, reasonPhrase(status));
    setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Made up anew for every request: nothing of it may come from a cache.
    setRawHeader("Cache-Control", "no-store");
    // The receiver connects to the reply after it has been made.
    QTimer::singleShot(0, this, &RVTranslatorReply::deliver);
}

bool RVTranslatorReply::isAnswered() const
{
    return m_answered;
}

void RVTranslatorReply::deliver()
{
    // abort() may have come between answer() and this call, and has then already emitted
    // finished().
    if (isFinished())
        return;
    emit metaDataChanged();
    if (!m_body.isEmpty())
        emit readyRead();
    // A slot connected to the signals above may have aborted the reply; without this second check
    // finished() would be emitted twice.
    if (isFinished())
        return;
    setFinished(true);
    emit finished();
}

void RVTranslatorReply::abort()
{
    if (isFinished())
        return;
    m_answered = true;
    m_body.clear();
    m_offset = 0;
    setError(OperationCanceledError, QStringLiteral("Operation canceled"));
    // Marked finished before the signals, so a slot that calls abort() again returns at once.
    setFinished(true);
    emit errorOccurred(OperationCanceledError);
    emit finished();
}

qint64 RVTranslatorReply::bytesAvailable() const
{
    // With a body of 10 bytes of which 4 are read, this gives 6 plus whatever the base class
    // holds.
    return m_body.size() - m_offset + QNetworkReply::bytesAvailable();
}

bool RVTranslatorReply::isSequential() const
{
    return true;
}

qint64 RVTranslatorReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_offset);
    // Nothing left means "no data yet" (0) before the reply is finished and end of data (-1)
    // afterwards. A 5-byte body read 3 bytes at a time gives 3, then 2, then -1 once finished.
    if (count <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_body.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}
