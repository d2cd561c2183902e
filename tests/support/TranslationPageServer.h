#ifndef RV_SUPPORT_TRANSLATIONPAGESERVER_H
#define RV_SUPPORT_TRANSLATIONPAGESERVER_H

#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A loopback HTTP server for the stand-in translation page. It remembers the
// language pair and the translate-as-you-type mode as the public page does
// with its cookies, records every request, and can refuse connections, leave
// requests unanswered or answer with an error.
class TranslationPageServer : public QTcpServer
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

    bool start();
    void setMode(Mode mode);
    Mode mode() const;

    // Scheme, host and port of the page, for the engine's settings.
    QUrl baseUrl() const;

    // Request targets as sent (path and raw query), oldest first.
    QStringList requests() const;
    // Only the requests for the page itself ("/" with a query).
    QStringList pageRequests() const;
    void clearRequests();

    // Back to serving, translate-as-you-type on, no pair, no requests.
    void reset();

signals:
    void requestReceived(const QString &target);

private slots:
    void onNewConnection();
    void onReadyRead();
    void onDisconnected();

private:
    void respond(QTcpSocket *socket, const QByteArray &target);
    QByteArray pageFor(const QUrl &url);
    static QByteArray response(const QByteArray &status, const QByteArray &type, const QByteArray &body);

    Mode m_mode;
    quint16 m_port;
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
    QStringList m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

#endif
