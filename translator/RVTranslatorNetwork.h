#ifndef RV_TRANSLATOR_RVTRANSLATORNETWORK_H
#define RV_TRANSLATOR_RVTRANSLATORNETWORK_H

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

class RVServiceTranslator;
class RVTranslatorReply;

// The network access of the engine's page. Requests for an address of its
// own never reach the network: "/" is answered with our translation page
// from the resources (the query keys hl, sl, tl and eotf as the public page
// takes them), "/page.js" with its script, and the page's POST to
// "/translate" with the translation that the service's web API gives
// (omx::GoogleTranslator's request, long texts in pieces). Every other
// address goes to the network as usual.
class RVTranslatorNetwork : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit RVTranslatorNetwork(const QUrl &address, QObject *parent = nullptr);

    // Whether url has the scheme, host and port of our own address.
    bool isOwnAddress(const QUrl &url) const;
    // Whether the two addresses have one scheme, host and port (the port a
    // scheme implies counts as given).
    static bool isSameOrigin(const QUrl &url, const QUrl &other);

signals:
    // The service failed the translation that our page asked for; reason is
    // a short translated sentence. The page shows no result then.
    void translationFailed(const QString &reason);
    // The service has answered a piece of the long text that our page asked
    // for, and asks for the next.
    void translationProgressed();

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    RVTranslatorReply *pageReply(Operation operation, const QNetworkRequest &request);
    RVTranslatorReply *translationReply(const QNetworkRequest &request, QIODevice *outgoingData);
    bool comesFromOurPage(const QNetworkRequest &request) const;
    void onTranslated();
    void onPieceTranslated();
    void onTranslationError(const QString &reason);

    QUrl m_address;
    RVServiceTranslator *m_translator;
    // The reply waiting for the service's answer; a newer one replaces it.
    QPointer<RVTranslatorReply> m_pending;
    // What the page remembers between its loads, as the public page does in
    // its cookies: the language pair and translate-as-you-type.
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
};

#endif
