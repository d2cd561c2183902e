#include "translator/GoogleTranslatorViewQt.h"

#include "translator/Logging.h"
#include "translator/RVTranslationResultHandler.h"
#include "translator/RVTranslatorHost.h"
#include "translator/RVTranslatorNetwork.h"
#include "translator/RVTranslatorPage.h"
#include "translator/RVTranslatorText.h"

#include "omx/Settings.h"
#include "omx/web/ServiceAddress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebPage>

// The scripts are compiled into this static library; without this call the
// linker drops them.
static void initScriptResources()
{
    Q_INIT_RESOURCE(scripts);
}

namespace {

const char ClearPageUrl[] = "qrc:/scripts/clear.html";
const char JQueryResource[] = ":/scripts/jquery.min.js";
const char ServiceScriptResource[] = ":/scripts/ServiceScriptsQt.js";

const char StartScript[] = "$('link').remove();controlResultBox();";
const char ClearSourceScript[] = "replaceTranslationText('');";
const char AppendPieceScript[] = "addTranslationText(\"%0\");";
const char AppendLineScript[] = "addTranslationText(\"%0\\n\");";
const char ClipboardScript[] = "triggerClipboardEvent();";
const char ResetResultScript[] = "resetTranslationResult();";
const char ClickScript[] = "clickTranslateText();";
const char TurnOnInteractiveScript[] = "turnOnInteractive();";
const char TurnOffInteractiveScript[] = "turnOffInteractive();";
const char CanSwitchScript[] = "typeof clickLink === 'function' && document.getElementById('gt-otf-switch') !== null";
const char DeleteCookiesScript[] = "deleteAllCookies();";

QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

const char GoogleTranslatorViewQt::ServiceUrlKey[] = "/translator/serviceUrl";
// A name that is never looked up: no host out there can answer for it.
const char GoogleTranslatorViewQt::DefaultServiceUrl[] = "https://page.rilvane.invalid";
const char GoogleTranslatorViewQt::AnswerWaitKey[] = "/translator/answerWaitMs";
const char GoogleTranslatorViewQt::LoadLimitKey[] = "/translator/loadLimitMs";
const char GoogleTranslatorViewQt::RetryPauseKey[] = "/translator/retryPauseMs";
const char GoogleTranslatorViewQt::RetryPauseLimitKey[] = "/translator/retryPauseLimitMs";

GoogleTranslatorViewQt::GoogleTranslatorViewQt(RVTranslationResultHandler *handler, QWidget *parent)
    : QWebView(parent)
    , m_handler(handler)
    , m_interactive(false)
    , m_interactivePending(true)
    , m_ignoreResults(false)
    , m_cancelled(false)
    , m_pageState(PageState::None)
    , m_host(new RVTranslatorHost(this))
    , m_network(nullptr)
    , m_load(0)
    , m_loading(false)
    , m_replacingLoad(false)
    , m_usable(false)
    , m_failedLoads(0)
    , m_httpStatus(0)
    , m_request(0)
    , m_requestState(RequestState::Idle)
    , m_emptyRequest(false)
    , m_deadline(0)
{
    initScriptResources();
    auto *translatorPage = new RVTranslatorPage(this);
    m_network = new RVTranslatorNetwork(QUrl(DefaultServiceUrl), translatorPage);
    translatorPage->setNetworkAccessManager(m_network);
    setPage(translatorPage);

    // One pixel in the owner's layout: the page must stay visible to WebKit,
    // or its timers slow down, but the user never sees it.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(1, 1);
    setMaximumSize(1, 1);

    m_jquerySource = readResourceText(JQueryResource);
    m_serviceScriptSource = readResourceText(ServiceScriptResource);

    connect(this, &QWebView::loadFinished, this, &GoogleTranslatorViewQt::onLoadFinished);
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &GoogleTranslatorViewQt::onJavaScriptWindowObjectCleared);
    // The main frame's own start: a frame inside the page also makes the view
    // report a load.
    connect(page()->mainFrame(), &QWebFrame::loadStarted, this, &GoogleTranslatorViewQt::onLoadStarted);
    connect(page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &GoogleTranslatorViewQt::onReplyFinished);
    connect(m_network, &RVTranslatorNetwork::translationFailed, this, &GoogleTranslatorViewQt::onServiceFailed);
    connect(m_network, &RVTranslatorNetwork::translationProgressed, this, &GoogleTranslatorViewQt::onServiceProgressed);
}

GoogleTranslatorViewQt::~GoogleTranslatorViewQt()
{
    // The base destroys the page after this part is gone: whatever the page
    // signals then must reach neither our slots nor the handler.
    disconnect(this, nullptr, this, nullptr);
    disconnect(page()->mainFrame(), nullptr, this, nullptr);
    disconnect(page()->networkAccessManager(), nullptr, this, nullptr);
}

QWidget *GoogleTranslatorViewQt::widget()
{
    return this;
}

void GoogleTranslatorViewQt::setLanguages(const QString &sourceIso, const QString &targetIso)
{
    m_sourceLanguage = sourceIso;
    m_targetLanguage = targetIso;
    // Asked for by the user: no pause left over from earlier failures.
    m_failedLoads = 0;
    loadClearPage();
}

void GoogleTranslatorViewQt::setSourceLanguage(const QString &iso)
{
    changeLanguage(m_sourceLanguage, iso);
}

void GoogleTranslatorViewQt::setTargetLanguage(const QString &iso)
{
    changeLanguage(m_targetLanguage, iso);
}

void GoogleTranslatorViewQt::changeLanguage(QString &code, const QString &iso)
{
    if (iso == code)
        return;
    code = iso;
    m_failedLoads = 0;
    // The page remembers the last pair in its cookies.
    evaluate(DeleteCookiesScript);
    onLoadGooglePage();
}

QString GoogleTranslatorViewQt::translation() const
{
    return m_translation;
}

QString GoogleTranslatorViewQt::transliteration() const
{
    return m_transliteration;
}

bool GoogleTranslatorViewQt::isInteractive() const
{
    return m_interactive;
}

void GoogleTranslatorViewQt::setInteractive(bool on)
{
    if (on == m_interactive)
        return;
    m_interactive = on;
    if (on)
        QTimer::singleShot(InteractiveSwitchDelayMs, this, &GoogleTranslatorViewQt::onTurnOnInteractive);
    else
        QTimer::singleShot(InteractiveSwitchDelayMs, this, &GoogleTranslatorViewQt::onTurnOffInteractive);
}

QString GoogleTranslatorViewQt::sourceLanguage() const
{
    return m_sourceLanguage;
}

QString GoogleTranslatorViewQt::targetLanguage() const
{
    return m_targetLanguage;
}

QUrl GoogleTranslatorViewQt::urlTemplate()
{
    // Only scheme, host and port are taken; path and query are the page's own.
    QUrl url = omx::serviceAddress(ServiceUrlKey, DefaultServiceUrl);
    url.setPath("/");
    return url;
}

QString GoogleTranslatorViewQt::interfaceLanguage()
{
    return QStringLiteral("en");
}

int GoogleTranslatorViewQt::setting(const char *key, int defaultValue)
{
    bool ok = false;
    const int value = omx::Settings::instance()->value(key, defaultValue).toInt(&ok);
    return ok && value > 0 ? value : defaultValue;
}

int GoogleTranslatorViewQt::retryPause(int attempt)
{
    const int first = setting(RetryPauseKey, DefaultRetryPauseMs);
    const int limit = qMax(first, setting(RetryPauseLimitKey, DefaultRetryPauseLimitMs));
    qint64 pause = first;
    for (int i = 1; i < attempt && pause < limit; ++i)
        pause *= 2;
    return int(qMin<qint64>(pause, limit));
}

// Loading

void GoogleTranslatorViewQt::loadClearPage()
{
    loadPage(PageState::BlankPage, QUrl(ClearPageUrl));
}

void GoogleTranslatorViewQt::onLoadGooglePage()
{
    // The codes come from the catalogue, but the address never trusts them.
    QUrlQuery query;
    query.addQueryItem("hl", percentEncoded(interfaceLanguage()));
    query.addQueryItem("sl", percentEncoded(m_sourceLanguage));
    query.addQueryItem("tl", percentEncoded(m_targetLanguage));
    QUrl url = urlTemplate();
    m_serviceUrl = url;
    url.setQuery(query);
    loadPage(PageState::ServicePage, url);
}

void GoogleTranslatorViewQt::loadPage(PageState state, const QUrl &url)
{
    m_pageState = state;
    beginLoad();
    m_handler->setTranslatorReady(false);
    // The load this one replaces may end while it is being replaced; that
    // end is not ours.
    m_replacingLoad = true;
    setUrl(url);
    m_replacingLoad = false;
}

void GoogleTranslatorViewQt::onLoadStarted()
{
    // Our own loads have begun already; this is a navigation of the page.
    if (m_loading)
        return;
    beginLoad();
}

void GoogleTranslatorViewQt::beginLoad()
{
    const int load = ++m_load;
    m_loading = true;
    m_usable = false;
    m_httpStatus = 0;
    m_httpErrorUrl.clear();
    if (m_requestState == RequestState::Answered)
        m_requestState = RequestState::Idle;
    if (m_requestState != RequestState::Idle && m_requestState != RequestState::Waiting)
        failRequest(tr("The translation page was reloaded before it answered."));
    QTimer::singleShot(setting(LoadLimitKey, DefaultLoadLimitMs), this, [this, load] { onLoadLimit(load); });
}

void GoogleTranslatorViewQt::onLoadLimit(int load)
{
    if (load != m_load || !m_loading)
        return;
    m_replacingLoad = true;
    stop();
    m_replacingLoad = false;
    m_loading = false;
    retryLoad(QStringLiteral("no answer within the load limit"));
}

void GoogleTranslatorViewQt::onReplyFinished(QNetworkReply *reply)
{
    if (reply->request().originatingObject() != page()->mainFrame())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        m_httpStatus = status;
        m_httpErrorUrl = reply->url();
    }
}

void GoogleTranslatorViewQt::onLoadFinished(bool ok)
{
    // The end of a load being replaced or stopped, or of a frame inside the
    // page: the page itself is still what it was.
    if (m_replacingLoad || !m_loading)
        return;
    m_loading = false;
    const QUrl url = page()->mainFrame()->url();
    if (!ok) {
        retryLoad(QStringLiteral("load failed"));
        return;
    }
    // An error page with a body loads as well as the page itself.
    if (!m_httpErrorUrl.isEmpty() && m_httpErrorUrl == url) {
        retryLoad(QStringLiteral("HTTP status %1").arg(m_httpStatus));
        return;
    }
    if (m_pageState == PageState::BlankPage) {
        const int load = m_load;
        const int delay = ServicePageDelayMs + (m_failedLoads > 0 ? retryPause(m_failedLoads) : 0);
        QTimer::singleShot(delay, this, [this, load] {
            if (load == m_load)
                onLoadGooglePage();
        });
        return;
    }
    // Only the service's own page gets our scripts and the user's text.
    if (!isServicePage()) {
        retryLoad(QStringLiteral("the page went to another site"));
        return;
    }
    // Scripted from the event loop, not from inside WebKit's load: whatever
    // happens during the waits (the owner may even go) cannot reach back
    // into the frame loader.
    const int load = m_load;
    QTimer::singleShot(0, this, [this, load] { onPageLoaded(load); });
}

void GoogleTranslatorViewQt::retryLoad(const QString &reason)
{
    ++m_failedLoads;
    qCWarning(RV_TRANSLATOR) << "translation page not loaded:" << reason
                             << page()->mainFrame()->requestedUrl().toString() << "retry" << m_failedLoads;
    loadClearPage();
}

void GoogleTranslatorViewQt::onPageLoaded(int load)
{
    if (load != m_load || m_loading)
        return;
    evaluate(m_serviceScriptSource);
    if (!waitFor(ScriptDelayMs) || load != m_load)
        return;
    evaluate(m_jquerySource);
    if (!waitFor(ScriptDelayMs) || load != m_load)
        return;
    evaluate(StartScript);

    // The first page still has to leave translate-as-you-type; it is usable
    // only after the reload that the switch makes.
    if (m_interactivePending) {
        QTimer::singleShot(InteractiveSwitchDelayMs, this, [this, load] { switchInteractive(load); });
        return;
    }
    setUsable();
}

void GoogleTranslatorViewQt::switchInteractive(int load)
{
    if (load != m_load || m_loading)
        return;
    m_interactivePending = false;
    if (!isServicePage() || !page()->mainFrame()->evaluateJavaScript(CanSwitchScript).toBool()) {
        qCWarning(RV_TRANSLATOR) << "the translation page has no translate-as-you-type switch";
        setUsable();
        return;
    }
    if (m_interactive)
        onTurnOnInteractive();
    else
        onTurnOffInteractive();
    // The switch's own load makes the page usable; one that never starts
    // counts as a failed load.
    QTimer::singleShot(setting(LoadLimitKey, DefaultLoadLimitMs), this, [this, load] {
        if (load == m_load && !m_loading && !m_usable)
            retryLoad(QStringLiteral("the translate-as-you-type switch did not reload the page"));
    });
}

void GoogleTranslatorViewQt::setUsable()
{
    m_usable = true;
    m_failedLoads = 0;
    if (m_requestState == RequestState::Waiting) {
        // Ready was withdrawn when the request was made; it comes back with
        // the request's outcome.
        const QString text = m_waitingText;
        m_waitingText.clear();
        startRequest(text);
        return;
    }
    m_handler->setTranslatorReady(true);
}

bool GoogleTranslatorViewQt::isServicePage() const
{
    // The address the page was asked for last, not the setting as it is now:
    // this runs for every script.
    if (m_serviceUrl.isEmpty())
        return false;
    return RVTranslatorNetwork::isSameOrigin(page()->mainFrame()->url(), m_serviceUrl);
}

void GoogleTranslatorViewQt::onJavaScriptWindowObjectCleared()
{
    if (!isServicePage())
        return;
    page()->mainFrame()->addToJavaScriptWindowObject("qtHost", m_host);
}

void GoogleTranslatorViewQt::onTurnOnInteractive()
{
    evaluate(TurnOnInteractiveScript);
}

void GoogleTranslatorViewQt::onTurnOffInteractive()
{
    evaluate(TurnOffInteractiveScript);
}

bool GoogleTranslatorViewQt::waitFor(int ms)
{
    const QPointer<GoogleTranslatorViewQt> alive(this);
    // A monotonic clock: a wait measured on the time of day ends at once
    // around midnight and lasts an hour when the clock is set back.
    QElapsedTimer clock;
    clock.start();
    // Sleeping in the event loop until the deadline instead of spinning;
    // the timer makes sure the wait for events ends in time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    qint64 remaining;
    while ((remaining = ms - clock.elapsed()) > 0) {
        if (!wake.isActive())
            wake.start(int(remaining));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (!alive)
            return false;
    }
    return true;
}

bool GoogleTranslatorViewQt::waitInRequest(int ms, int request)
{
    if (!waitFor(ms))
        return false;
    return request == m_request && m_requestState == RequestState::Feeding;
}

void GoogleTranslatorViewQt::evaluate(const QString &script)
{
    // A page of another site gets none of our scripts, nor the user's text.
    if (!isServicePage())
        return;
    page()->mainFrame()->evaluateJavaScript(script);
}

QString GoogleTranslatorViewQt::readResourceText(const QString &path)
{
    QFile file(path);
    // Without its scripts the page never answers; say why.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(RV_TRANSLATOR) << "script resource not readable:" << path << file.errorString();
        return QString();
    }
    QByteArray bytes = file.readAll();
    file.close();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

// Feeding and results

void GoogleTranslatorViewQt::translate(const QString &text)
{
    // A newer request drops the one before: its waits notice, and its click
    // and deadline carry its number.
    ++m_request;
    m_cancelled = false;
    m_translation.clear();
    m_transliteration.clear();
    m_handler->setTranslatorReady(false);
    if (!text.isEmpty() && text.trimmed().isEmpty()) {
        endBlankRequest();
        return;
    }
    if (!m_usable) {
        m_requestState = RequestState::Waiting;
        m_waitingText = text;
        m_ignoreResults = true;
        startDeadline();
        return;
    }
    startRequest(text);
}

void GoogleTranslatorViewQt::endBlankRequest()
{
    // Blanks alone have no translation: as in rilvane-classic, neither the
    // page nor the service is asked, and the request ends at once with an
    // empty result.
    m_requestState = RequestState::Idle;
    m_waitingText.clear();
    m_ignoreResults = true;
    m_handler->translationChanged();
    if (m_usable)
        m_handler->setTranslatorReady(true);
}

void GoogleTranslatorViewQt::startRequest(const QString &text)
{
    const int request = m_request;
    const QPointer<GoogleTranslatorViewQt> alive(this);
    m_requestState = RequestState::Feeding;
    m_emptyRequest = text.isEmpty();
    feedSourceText(text, request);
    if (!alive || request != m_request)
        return;
    if (checkCancelled())
        return;
    if (m_requestState != RequestState::Feeding)
        return;
    m_requestState = RequestState::Clicking;
    QTimer::singleShot(ClickDelayMs, this, [this, request] {
        if (request == m_request && m_requestState == RequestState::Clicking)
            onStartTranslation();
    });
}

void GoogleTranslatorViewQt::cancel()
{
    m_cancelled = true;
    // A request still waiting for the page ends here; one being fed ends at
    // its next check.
    if (m_requestState == RequestState::Waiting) {
        m_requestState = RequestState::Idle;
        m_waitingText.clear();
        m_handler->translationChanged();
        m_handler->transliterationChanged();
    }
}

void GoogleTranslatorViewQt::feedSourceText(const QString &text, int request)
{
    m_ignoreResults = true;
    const QString appendPiece = QString::fromLatin1(AppendPieceScript);
    if (text.isEmpty()) {
        evaluate(appendPiece.arg(QString()));
        return;
    }

    evaluate(ClearSourceScript);
    if (!waitInRequest(ClearDelayMs, request))
        return;

    static const QRegularExpression lineBreak("[\r\n]");
    const QStringList lines = text.split(lineBreak);
    m_handler->setProgressMaximum(lines.size() + 2);

    // The page is given ten dots and a blank before the text; the dots are
    // taken off the result again.
    const QString dot = appendPiece.arg(QStringLiteral("."));
    for (int i = 0; i < DotCount; ++i) {
        evaluate(dot);
        if (!waitInRequest(DotDelayMs, request))
            return;
    }
    m_handler->setProgressValue(1);

    evaluate(appendPiece.arg(QStringLiteral(" ")));
    if (!waitInRequest(BlankDelayMs, request))
        return;
    m_handler->setProgressValue(2);

    const QString appendLine = QString::fromLatin1(AppendLineScript);
    int counter = 2;
    for (const QString &line : lines) {
        evaluate(appendLine.arg(escapeJavaScript(line)));
        if (checkCancelled())
            return;
        ++counter;
        m_handler->setProgressValue(counter);
        if (!waitInRequest(LineDelayMs, request))
            return;
    }
    evaluate(ClipboardScript);
}

bool GoogleTranslatorViewQt::checkCancelled()
{
    if (!m_cancelled)
        return false;
    const int request = m_request;
    m_requestState = RequestState::Idle;
    m_handler->translationChanged();
    m_handler->transliterationChanged();
    if (!waitFor(CancelReadyDelayMs) || request != m_request)
        return true;
    if (m_usable)
        m_handler->setTranslatorReady(true);
    return true;
}

void GoogleTranslatorViewQt::onStartTranslation()
{
    m_ignoreResults = false;
    m_requestState = RequestState::Answering;
    // Emptied first, so that any answer is a change that the page script
    // reports, also one equal to the answer before.
    evaluate(ResetResultScript);
    evaluate(ClickScript);
    startDeadline();
}

void GoogleTranslatorViewQt::startDeadline()
{
    const int deadline = ++m_deadline;
    QTimer::singleShot(setting(AnswerWaitKey, DefaultAnswerWaitMs), this, [this, deadline] { onDeadline(deadline); });
}

void GoogleTranslatorViewQt::onDeadline(int deadline)
{
    if (deadline != m_deadline)
        return;
    if (m_requestState == RequestState::Waiting) {
        failRequest(tr("The translation page could not be loaded."));
    } else if (m_requestState == RequestState::Answering) {
        // The page shows nothing for nothing: an empty text ends with an
        // empty translation.
        if (m_emptyRequest)
            reportResult();
        else
            failRequest(tr("The translation page did not answer in time."));
    }
}

void GoogleTranslatorViewQt::failRequest(const QString &reason)
{
    qCWarning(RV_TRANSLATOR) << "translation request failed:" << reason;
    m_requestState = RequestState::Idle;
    m_waitingText.clear();
    // A late answer belongs to no request any more.
    m_ignoreResults = true;
    if (m_usable)
        m_handler->setTranslatorReady(true);
    // Told from the event loop: the handler may open a modal box, and none
    // of our own calls may be on the stack then.
    const int request = m_request;
    QTimer::singleShot(0, this, [this, request, reason] {
        if (request == m_request)
            m_handler->translationFailed(reason);
    });
}

void GoogleTranslatorViewQt::onServiceFailed(const QString &reason)
{
    // Our page shows nothing when the service fails; its reason ends the
    // request now instead of at the deadline.
    if (m_requestState == RequestState::Answering && isServicePage())
        failRequest(reason);
}

void GoogleTranslatorViewQt::onServiceProgressed()
{
    // A long text goes to the service in pieces, each with its own timeout:
    // while they are answered, the wait starts again from the last one.
    if (m_requestState == RequestState::Answering && isServicePage())
        startDeadline();
}

void GoogleTranslatorViewQt::reportResult()
{
    if (m_requestState == RequestState::Answering) {
        // The page script reports the transliteration right after the
        // translation, in the same poll; the request ends once that poll is
        // over.
        m_requestState = RequestState::Answered;
        const int request = m_request;
        QTimer::singleShot(0, this, [this, request] {
            if (request == m_request && m_requestState == RequestState::Answered)
                m_requestState = RequestState::Idle;
        });
    } else if (m_requestState == RequestState::Answered) {
        m_requestState = RequestState::Idle;
    }
    m_handler->translationChanged();
    m_handler->setTranslatorReady(true);
}

bool GoogleTranslatorViewQt::takesResult(bool transliteration) const
{
    if (m_ignoreResults)
        return false;
    // Translate-as-you-type: the page translates by itself, without a click.
    if (m_interactive)
        return true;
    return m_requestState == RequestState::Answering || (transliteration && m_requestState == RequestState::Answered);
}

void GoogleTranslatorViewQt::onTranslationChanged(const QString &translation)
{
    if (!takesResult(false)) {
        // Nothing asked for it: it must not replace what the pane shows.
        qCInfo(RV_TRANSLATOR) << "translation of the page outside a request dropped";
        if (m_requestState == RequestState::Answered)
            m_requestState = RequestState::Idle;
        return;
    }
    m_translation = cleanResult(translation);
    reportResult();
}

void GoogleTranslatorViewQt::onTransliterationChanged(const QString &transliteration)
{
    if (!takesResult(true)) {
        qCInfo(RV_TRANSLATOR) << "transliteration of the page outside a request dropped";
        return;
    }
    m_transliteration = cleanResult(transliteration);
    reportResult();
}

QString GoogleTranslatorViewQt::cleanResult(const QString &html)
{
    return RVTranslatorText::cleanResult(html);
}

QString GoogleTranslatorViewQt::stripTags(const QString &part)
{
    return RVTranslatorText::stripTags(part);
}

QString GoogleTranslatorViewQt::escapeJavaScript(const QString &line)
{
    return RVTranslatorText::escapeJavaScript(line);
}
