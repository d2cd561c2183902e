#ifndef RV_SUPPORT_TRANSLATIONPAGESERVER_H
#define RV_SUPPORT_TRANSLATIONPAGESERVER_H

#include "support/LoopbackHttpServer.h"

// A loopback HTTP server for the stand-in translation page. It remembers the
// language pair and the translate-as-you-type mode as the public page does
// with its cookies, records every request, and can refuse connections, leave
// requests unanswered or answer with an error.
class TranslationPageServer : public LoopbackHttpServer
{
    Q_OBJECT

public:
    enum Mode {
        Serve,
        Refuse, // nothing listens on the port
        Hang, // requests are read and never answered
        Fail // 503 without a body
    };

    explicit TranslationPageServer(QObject *parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const;

    // Only the requests for the page itself ("/" with a query).
    QStringList pageRequests() const;

    // Back to serving, translate-as-you-type on, no pair, no requests.
    void reset();

protected:
    void respond(QTcpSocket *socket, const QByteArray &target) override;

private:
    QByteArray pageFor(const QUrl &url);

    Mode m_mode;
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
};

#endif
