#ifndef RV_SUPPORT_TRANSLATIONPAGESERVER_H
#define RV_SUPPORT_TRANSLATIONPAGESERVER_H

#include "support/LoopbackHttpServer.h"

// A loopback HTTP server for the stand-in translation page. It remembers the
// language pair and the translate-as-you-type mode as the public page does
// with its cookies, records every request, and can refuse connections, leave
// requests unanswered or answer with an error. The page itself can be told
// to misbehave (PageOptions). "/elsewhere" is a hostile page of another site
// that reports what it was given to "/probe" and "/leak".
class TranslationPageServer : public LoopbackHttpServer
{
    Q_OBJECT

public:
    enum Mode {
        Serve,
        Refuse, // nothing listens on the port
        Hang, // requests are read and never answered
        Fail, // 503 without a body
        ErrorPage // 500 with a page of its own
    };

    // How the stand-in page behaves; the defaults are those of a good page.
    struct PageOptions {
        int answerDelayMs = 10; // from the click to the answer in the result box
        bool renderNothing = false; // the click shows nothing
        bool dialogs = false; // the page asks for confirmation, a prompt and shows an alert on load
        QString navigateOnLoad; // the page goes to this address as soon as it loads
        QString initialResult; // markup the page shows in its result box as it loads, unasked
    };

    explicit TranslationPageServer(QObject *parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const;

    // Only the requests for the page itself ("/" with a query).
    QStringList pageRequests() const;

    void setPageOptions(const PageOptions &options);

    // Back to serving a good page, translate-as-you-type on, no pair, no
    // requests.
    void reset();

protected:
    void respond(QTcpSocket *socket, const QByteArray &target) override;

private:
    QByteArray pageFor(const QUrl &url);

    Mode m_mode;
    PageOptions m_options;
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
};

#endif
