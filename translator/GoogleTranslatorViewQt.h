#ifndef RV_TRANSLATOR_GOOGLETRANSLATORVIEWQT_H
#define RV_TRANSLATOR_GOOGLETRANSLATORVIEWQT_H

#include "translator/RVTranslator.h"
#include "translator/RVTranslatorText.h"

#include "omx/web/GoogleTranslator.h"

#include <QUrl>
#include <QWebView>

class QNetworkReply;
class RVTranslationResultHandler;
class RVTranslatorHost;
class RVTranslatorNetwork;

// The translation engine: a one-pixel web view that loads the translation
// page for the current language pair, types the source text into it through
// our page script and hands the cleaned result to the handler.
//
// One request, from the button to the pane:
//  1. The editor view's Translate button calls translate(text) here.
//  2. The engine types the text into the page's "source" box through the
//     page script (ServiceScriptsQt.js): ten dots, a blank, then line by
//     line; it calls the box's copy handler and clicks "gt-submit".
//  3. Our page (page.js) posts the noted text to its own "/translate"; the
//     page's network access, RVTranslatorNetwork, answers that itself...
//  4. ...by asking the service's web API (RVServiceTranslator, an
//     omx::GoogleTranslator: one GET of translate_a/single per piece).
//  5. The page shows the answer in "result_box" and "res-translit".
//  6. The page script polls the result box every 301 ms and reports a
//     change to qtHost, the host object (RVTranslatorHost)...
//  7. ...which calls onTranslationChanged() here; the engine cleans the
//     markup (RVTranslatorText) and tells the handler translationChanged().
//  8. The view, the handler, takes translation() into the translation pane,
//     which draws transliteration() as the picture under it.
//
// Every request ends in exactly one outcome: its own result
// (translationChanged()), a cancel, or a failure after a bounded wait
// (setTranslatorReady(true), then translationFailed(reason)). What the page
// reports outside a request is dropped, unless translate-as-you-type is on,
// where the page answers by itself. A request made while no page is usable
// waits for the page; a text of blanks alone ends at once with an empty
// result; a new request drops the one before it. The bounds are settings of
// the framework's store.
class GoogleTranslatorViewQt : public QWebView, public RVTranslator
{
    Q_OBJECT
    Q_INTERFACES(RVTranslator)

public:
    // Settings key of the page's scheme and host (a port is kept as well).
    // The default is our own page, which the engine answers itself from
    // its resources; it asks the web API of omx::GoogleTranslator.
    static const char ServiceUrlKey[];
    static const char DefaultServiceUrl[];

    // Milliseconds a clicked request waits for its answer, and a request
    // made before the page is usable waits for the page. On our page the
    // wait starts again whenever the service has answered a piece of a long
    // text; by default it is a piece's timeout and a margin, so that a piece
    // that hangs ends the request with the service's own reason.
    static const char AnswerWaitKey[];
    static constexpr int AnswerMarginMs = 5000;
    static constexpr int DefaultAnswerWaitMs = omx::GoogleTranslator::DefaultTimeoutMs + AnswerMarginMs;
    // Milliseconds a page load may take before it counts as failed.
    static const char LoadLimitKey[];
    static constexpr int DefaultLoadLimitMs = 30000;
    // Pause before the page is asked for again after a failed load; it
    // doubles with every failure in a row, up to the limit.
    static const char RetryPauseKey[];
    static constexpr int DefaultRetryPauseMs = 1000;
    static const char RetryPauseLimitKey[];
    static constexpr int DefaultRetryPauseLimitMs = 60000;

    // Which page was requested last.
    enum class PageState {
        None = -1,
        BlankPage = 1,
        ServicePage = 2
    };

    GoogleTranslatorViewQt(RVTranslationResultHandler *handler, QWidget *parent = nullptr);
    ~GoogleTranslatorViewQt() override;

    void setLanguages(const QString &sourceIso, const QString &targetIso) override;
    QWidget *widget() override;
    void setSourceLanguage(const QString &iso) override;
    void setTargetLanguage(const QString &iso) override;
    void translate(const QString &text) override;
    QString translation() const override;
    QString transliteration() const override;
    void cancel() override;

    bool isInteractive() const;
    void setInteractive(bool on);

    QString sourceLanguage() const;
    QString targetLanguage() const;

    // The page address without its query, and the page's interface language.
    static QUrl urlTemplate();
    static QString interfaceLanguage();

    // The pause before the given retry in a row (1 for the first), from the
    // settings.
    static int retryPause(int attempt);

public slots:
    void onTranslationChanged(const QString &translation);
    void onTransliterationChanged(const QString &transliteration);

private slots:
    void onJavaScriptWindowObjectCleared();
    void onLoadFinished(bool ok);
    void onLoadGooglePage();
    void onTurnOnInteractive();
    void onTurnOffInteractive();
    void onStartTranslation();
    void onLoadStarted();
    void onReplyFinished(QNetworkReply *reply);

protected:
    // Waits while the event loop runs; false when the engine was destroyed
    // meanwhile (then nothing of it may be touched).
    bool waitFor(int ms);
    // The text of a resource file, Latin-1, up to a NUL byte; empty, and a
    // warning, when it cannot be read.
    static QString readResourceText(const QString &path);

private:
    // Feeding delays and the page's own pauses, in milliseconds.
    static constexpr int ClearDelayMs = 37;
    static constexpr int DotCount = RVTranslatorText::LeadingDotCount;
    static constexpr int DotDelayMs = 13;
    static constexpr int BlankDelayMs = 17;
    static constexpr int LineDelayMs = 37;
    static constexpr int ClickDelayMs = 47;
    static constexpr int CancelReadyDelayMs = 3;
    static constexpr int ScriptDelayMs = 10;
    static constexpr int ServicePageDelayMs = 100;
    static constexpr int InteractiveSwitchDelayMs = 100;

    // Where the current request stands.
    enum class RequestState {
        Idle, // no request, or it has had its outcome
        Waiting, // made before the page was usable
        Feeding,
        Clicking, // fed; the click is due
        Answering, // clicked; waiting for the first result
        Answered // its result has come; its transliteration may follow in the same poll
    };

    void changeLanguage(QString &code, const QString &iso);
    void loadClearPage();
    void loadPage(PageState state, const QUrl &url);
    void beginLoad();
    void onPageLoaded(int load);
    void switchInteractive(int load);
    void setUsable();
    void retryLoad(const QString &reason);
    void onLoadLimit(int load);
    bool isServicePage() const;
    // A wait during feeding; false when the engine is gone or the request
    // has been superseded or ended meanwhile.
    bool waitInRequest(int ms, int request);
    void evaluate(const QString &script);
    void endBlankRequest();
    void startRequest(const QString &text);
    void feedSourceText(const QString &text, int request);
    bool checkCancelled();
    void startDeadline();
    void onDeadline(int deadline);
    void failRequest(const QString &reason);
    void onServiceFailed(const QString &reason);
    void onServiceProgressed();
    void reportResult();
    bool takesResult(bool transliteration) const;

    static int setting(const char *key, int defaultValue);
    // The text helpers of RVTranslatorText.
    static QString cleanResult(const QString &html);
    static QString stripTags(const QString &part);
    static QString escapeJavaScript(const QString &line);

    RVTranslationResultHandler *m_handler;
    QString m_jquerySource;
    QString m_serviceScriptSource;
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
    bool m_interactivePending;
    bool m_ignoreResults;
    bool m_cancelled;
    PageState m_pageState;
    QString m_translation;
    QString m_transliteration;
    RVTranslatorHost *m_host;
    RVTranslatorNetwork *m_network;

    // Loads: a number per load, so that a timer of an older load does
    // nothing; whether the page can take a request now; failures in a row.
    int m_load;
    bool m_loading;
    bool m_replacingLoad;
    bool m_usable;
    int m_failedLoads;
    int m_httpStatus;
    QUrl m_httpErrorUrl;
    // Scheme, host and port of the translation page asked for last.
    QUrl m_serviceUrl;

    // Requests: a number per request, its state and, while it waits for the
    // page, its text; a number per deadline, so that only the last one counts.
    int m_request;
    RequestState m_requestState;
    QString m_waitingText;
    bool m_emptyRequest;
    int m_deadline;
};

#endif
