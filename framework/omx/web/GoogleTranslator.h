#ifndef RV_OMX_GOOGLETRANSLATOR_H
#define RV_OMX_GOOGLETRANSLATOR_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace omx {

// A client of the public translation service's web API: one GET of
// translate_a/single per piece of text, the reply a nested JSON array whose
// first element lists the translated segments. Long texts are sent in pieces
// that end at a sentence or line end, one after the other, and joined again.
// Every translate() ends in exactly one of the signals: finished, failed, or
// cancelled when a newer translate() drops it while it runs.
// Requests go through the application's proxy (the Network preferences).
class GoogleTranslator : public QObject
{
    Q_OBJECT

public:
    // The service address in omx::Settings: scheme, host and port are taken,
    // http or https only; anything else falls back to the default.
    static const char ServiceUrlKey[];
    static const char DefaultServiceUrl[];
    // The longest piece of text one request carries.
    static constexpr int MaxRequestLength = 4500;
    static constexpr int DefaultTimeoutMs = 15000;
    // No translation of a piece comes near this; a larger reply is refused.
    // Replies are asked for uncompressed and read as they come, so no more
    // than this is ever held, whatever the service sends.
    static constexpr qint64 MaxReplyBytes = 2 * 1024 * 1024;
    // Redirects followed for one request; a service never needs many.
    static constexpr int MaxRedirects = 10;

    explicit GoogleTranslator(QObject *parent = nullptr);
    ~GoogleTranslator() override;

    // Whether the service is asked for the romanisation of the translation
    // too (transliteration() stays empty otherwise).
    virtual bool wantsTransliteration() const;

    // Starts translating text from the language code from to the code to;
    // "--" stands for automatic detection of the source language.
    void translate(const QString &text, const QString &from, const QString &to);

    // The result of the last successful request.
    QString translation() const;
    QString transliteration() const;

    bool isRunning() const;

    // The time one request may take before it counts as failed.
    void setTimeout(int milliseconds);

    // The service address from the settings, checked.
    static QUrl serviceUrl();

    // One piece of a long text and the white space that followed it there.
    struct Piece {
        QString text;
        QString gap;
    };
    // Cuts text into pieces of at most maxLength characters, each ending at a
    // sentence or line end where there is one (else at a space, else hard),
    // without leading or trailing white space; lead takes the text's leading
    // white space. lead + text + gap of each piece, in order, is the text.
    static QList<Piece> splitText(const QString &text, int maxLength, QString *lead);

    // The translation and romanisation in a reply of the service, of the
    // current form (a romanisation segment of its own) or the older one (a
    // romanisation in every sentence segment); false when the reply is no
    // such array.
    static bool parseReply(const QByteArray &reply, QString *translation, QString *transliteration);

signals:
    void notifyTranslationProcessFinished();
    void notifyErrorOccured(const QString &reason);
    // A running request was dropped for a newer one, which goes on.
    void notifyTranslationCancelled();
    // A piece of a long text has been answered and the next one is asked
    // for: the request is making progress.
    void notifyPieceTranslated();

private slots:
    void onReadyRead();
    void onReplyFinished();
    void onTimeout();

private:
    void sendNext();
    // Adds what has arrived of the reply to the body; false, and the request
    // failed, when the reply is larger than any translation.
    bool takeArrived(QNetworkReply *reply);
    void abortRunning();
    void fail(const QString &reason);
    QString reasonFor(QNetworkReply *reply) const;

    QNetworkAccessManager *m_network;
    QTimer *m_timer;
    QPointer<QNetworkReply> m_reply;
    int m_timeout;
    bool m_running;
    QString m_translation;
    QString m_transliteration;

    // The running request.
    QString m_from;
    QString m_to;
    QString m_lead;
    QList<Piece> m_pieces;
    int m_next;
    QString m_partialTranslation;
    QString m_partialTransliteration;
    // What has arrived of the running reply.
    QByteArray m_body;
};

} // namespace omx

#endif
