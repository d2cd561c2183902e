#ifndef RV_TRANSLATOR_RVTRANSLATORREPLY_H
#define RV_TRANSLATOR_RVTRANSLATORREPLY_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// A reply that the engine's own network access makes up itself: our page and
// its script from the resources, or the answer to the page's translation
// request once the service has given it. It reports itself from the event
// loop, as a reply from the network would.
class RVTranslatorReply : public QNetworkReply
{
    Q_OBJECT

public:
    RVTranslatorReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                      QObject *parent = nullptr);

    // Answers with an HTTP status, a content type and a body; only the first
    // answer counts, and none after an abort.
    void answer(int status, const QByteArray &contentType, const QByteArray &body);
    bool isAnswered() const;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void deliver();

    QByteArray m_body;
    qint64 m_offset;
    bool m_answered;
};

#endif
