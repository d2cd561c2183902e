#ifndef RV_SUPPORT_TRANSLATIONAPISERVER_H
#define RV_SUPPORT_TRANSLATIONAPISERVER_H

#include "support/LoopbackHttpServer.h"

#include <QList>
#include <QUrlQuery>

// A loopback stand-in for the translation service's web API
// (translate_a/single). It answers with replies of the real shape (the
// translated segments, then the romanisation segment), or with what goes
// wrong out there: refused connections, silence, dropped connections, HTTP
// errors, the rate limit, empty, unreadable and huge replies. It also serves
// requests in a proxy's absolute form, so it can stand in for a proxy.
class TranslationApiServer : public LoopbackHttpServer
{
    Q_OBJECT

public:
    enum Mode {
        Serve,
        ServeSparse, // the current reply form with its nulls left out ("[1,,2]")
        // the older reply form: each sentence segment carries its own
        // romanisation in its third field, nulls left out
        ServeOlder,
        Refuse, // nothing listens on the port
        Hang, // requests are read and never answered
        Drop, // the connection is closed without an answer
        ServerError, // 503
        InternalError, // 500
        RateLimit, // 429
        EmptyBody, // 200 without a body
        Garbage, // 200 with an HTML page
        BrokenJson, // 200 with a reply cut off in the middle
        NoTranslation, // 200 with an array that holds no segment
        Huge, // 200 with a body of several megabytes and no length
        // 200 with a gzip body of about 1 MB that inflates to 1 GB, whatever
        // encoding was asked for
        CompressedHuge,
        RedirectLoop // 302 back to the same address, for ever
    };

    explicit TranslationApiServer(QObject *parent = nullptr);

    // The mode from the next request on; the first servedFirst requests
    // after this call are still served normally.
    void setMode(Mode mode, int servedFirst = 0);
    // Every answer waits this long.
    void setDelay(int milliseconds);
    // Targets whose replies carry no romanisation even when it is asked
    // for, as the service's are for languages written in Latin letters.
    void setUnromanisedTargets(const QStringList &targets);

    // The queries of the requests, oldest first.
    QList<QUrlQuery> queries() const;
    // The decoded q of every request.
    QStringList texts() const;

    // What the stand-in makes of a text: each sentence in capitals, and a
    // romanisation in small letters.
    static QString translationOf(const QString &text);
    static QString transliterationOf(const QString &text);
    enum ReplyForm {
        CurrentForm, // sentence segments, then one romanisation segment
        SparseForm, // the same with its nulls left out
        OlderForm // the romanisation in each sentence segment, nulls left out
    };
    // The reply to a text in the service's form, with the romanisation when
    // it was asked for.
    static QByteArray replyFor(const QString &text, bool romanised, ReplyForm form = CurrentForm);

    // The gzip body of CompressedHuge, made on first use and kept.
    static const QByteArray &inflatingBody();

protected:
    void respond(QTcpSocket *socket, const QByteArray &target) override;

private:
    void answer(QTcpSocket *socket, const QUrl &url);

    Mode m_mode;
    int m_servedFirst;
    int m_delay;
    QStringList m_unromanisedTargets;
};

#endif
