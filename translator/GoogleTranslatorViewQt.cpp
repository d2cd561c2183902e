#include "translator/GoogleTranslatorViewQt.h"

#include "translator/RVTranslationResultHandler.h"
#include "translator/RVTranslatorHost.h"

#include "omx/web/ServiceAddress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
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
const char ClickScript[] = "clickTranslateText();";
const char TurnOnInteractiveScript[] = "turnOnInteractive();";
const char TurnOffInteractiveScript[] = "turnOffInteractive();";
const char DeleteCookiesScript[] = "deleteAllCookies();";

const char LeadingDots[] = "..........";

QString percentEncoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

const char GoogleTranslatorViewQt::ServiceUrlKey[] = "/translator/serviceUrl";
const char GoogleTranslatorViewQt::DefaultServiceUrl[] = "https://translate.google.com";

GoogleTranslatorViewQt::GoogleTranslatorViewQt(RVTranslationResultHandler *handler, QWidget *parent)
    : QWebView(parent)
    , m_handler(handler)
    , m_interactive(false)
    , m_interactivePending(true)
    , m_ignoreResults(false)
    , m_cancelled(false)
    , m_pageState(PageState::None)
    , m_host(new RVTranslatorHost(this))
{
    initScriptResources();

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
}

GoogleTranslatorViewQt::~GoogleTranslatorViewQt()
{
    // The base destroys the page after this part is gone: whatever the page
    // signals then must reach neither our slots nor the handler.
    disconnect(this, nullptr, this, nullptr);
    disconnect(page()->mainFrame(), nullptr, this, nullptr);
}

QWidget *GoogleTranslatorViewQt::widget()
{
    return this;
}

void GoogleTranslatorViewQt::setLanguages(const QString &sourceIso, const QString &targetIso)
{
    m_sourceLanguage = sourceIso;
    m_targetLanguage = targetIso;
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

void GoogleTranslatorViewQt::loadClearPage()
{
    m_pageState = PageState::BlankPage;
    m_handler->setTranslatorReady(false);
    setUrl(QUrl(ClearPageUrl));
}

void GoogleTranslatorViewQt::onLoadGooglePage()
{
    m_pageState = PageState::ServicePage;
    m_handler->setTranslatorReady(false);

    // The codes come from the catalogue, but the address never trusts them.
    QUrlQuery query;
    query.addQueryItem("hl", percentEncoded(interfaceLanguage()));
    query.addQueryItem("sl", percentEncoded(m_sourceLanguage));
    query.addQueryItem("tl", percentEncoded(m_targetLanguage));
    QUrl url = urlTemplate();
    url.setQuery(query);
    setUrl(url);
}

void GoogleTranslatorViewQt::onLoadFinished(bool ok)
{
    if (!ok) {
        loadClearPage();
        return;
    }
    if (m_pageState == PageState::BlankPage) {
        QTimer::singleShot(ServicePageDelayMs, this, &GoogleTranslatorViewQt::onLoadGooglePage);
        return;
    }

    evaluate(m_serviceScriptSource);
    waitFor(ScriptDelayMs);
    evaluate(m_jquerySource);
    waitFor(ScriptDelayMs);
    evaluate(StartScript);

    if (m_interactivePending) {
        m_interactivePending = false;
        if (m_interactive)
            QTimer::singleShot(InteractiveSwitchDelayMs, this, &GoogleTranslatorViewQt::onTurnOnInteractive);
        else
            QTimer::singleShot(InteractiveSwitchDelayMs, this, &GoogleTranslatorViewQt::onTurnOffInteractive);
    }
    m_handler->setTranslatorReady(true);
}

void GoogleTranslatorViewQt::onJavaScriptWindowObjectCleared()
{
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

void GoogleTranslatorViewQt::waitFor(int ms)
{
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
    }
}

void GoogleTranslatorViewQt::evaluate(const QString &script)
{
    page()->mainFrame()->evaluateJavaScript(script);
}

QString GoogleTranslatorViewQt::readResourceText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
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
    m_cancelled = false;
    m_translation.clear();
    m_transliteration.clear();
    m_handler->setTranslatorReady(false);
    feedSourceText(text);
    if (checkCancelled())
        return;
    QTimer::singleShot(ClickDelayMs, this, &GoogleTranslatorViewQt::onStartTranslation);
}

void GoogleTranslatorViewQt::cancel()
{
    m_cancelled = true;
}

void GoogleTranslatorViewQt::feedSourceText(const QString &text)
{
    m_ignoreResults = true;
    const QString appendPiece = QString::fromLatin1(AppendPieceScript);
    if (text.isEmpty()) {
        evaluate(appendPiece.arg(QString()));
        return;
    }

    evaluate(ClearSourceScript);
    waitFor(ClearDelayMs);

    static const QRegularExpression lineBreak("[\r\n]");
    const QStringList lines = text.split(lineBreak);
    m_handler->setProgressMaximum(lines.size() + 2);

    // The page is given ten dots and a blank before the text; the dots are
    // taken off the result again.
    const QString dot = appendPiece.arg(QStringLiteral("."));
    for (int i = 0; i < DotCount; ++i) {
        evaluate(dot);
        waitFor(DotDelayMs);
    }
    m_handler->setProgressValue(1);

    evaluate(appendPiece.arg(QStringLiteral(" ")));
    waitFor(BlankDelayMs);
    m_handler->setProgressValue(2);

    const QString appendLine = QString::fromLatin1(AppendLineScript);
    int counter = 2;
    for (const QString &line : lines) {
        evaluate(appendLine.arg(escapeJavaScript(line)));
        if (checkCancelled())
            return;
        ++counter;
        m_handler->setProgressValue(counter);
        waitFor(LineDelayMs);
    }
    evaluate(ClipboardScript);
}

bool GoogleTranslatorViewQt::checkCancelled()
{
    if (!m_cancelled)
        return false;
    m_handler->translationChanged();
    m_handler->transliterationChanged();
    waitFor(CancelReadyDelayMs);
    m_handler->setTranslatorReady(true);
    return true;
}

void GoogleTranslatorViewQt::onStartTranslation()
{
    m_ignoreResults = false;
    evaluate(ClickScript);
}

void GoogleTranslatorViewQt::onTranslationChanged(const QString &translation)
{
    if (m_ignoreResults)
        return;
    m_translation = cleanResult(translation);
    m_handler->translationChanged();
    m_handler->setTranslatorReady(true);
}

void GoogleTranslatorViewQt::onTransliterationChanged(const QString &transliteration)
{
    if (m_ignoreResults)
        return;
    m_transliteration = cleanResult(transliteration);
    m_handler->translationChanged();
    m_handler->setTranslatorReady(true);
}

QString GoogleTranslatorViewQt::cleanResult(const QString &html)
{
    const QStringList parts = html.split(QStringLiteral("<br>"));
    QString text;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            text += decodeEntities(stripTags(part));
        text += QLatin1Char('\n');
    }
    if (text.startsWith(QLatin1String(LeadingDots)))
        text.remove(0, DotCount);
    return text.trimmed();
}

QString GoogleTranslatorViewQt::stripTags(const QString &part)
{
    static const QRegularExpression tag("<[^>]+>", QRegularExpression::CaseInsensitiveOption);
    return QString(part).remove(tag);
}

QString GoogleTranslatorViewQt::decodeEntities(const QString &part)
{
    // The result box's markup encodes &, <, > and non-breaking spaces; the
    // panes show plain text, so they are decoded. Unknown names stay.
    static const QRegularExpression reference("&(?:#([0-9]{1,7})|#[xX]([0-9a-fA-F]{1,6})|([A-Za-z]+));");
    static const QHash<QString, QChar> named = {
        { QStringLiteral("amp"), QLatin1Char('&') },   { QStringLiteral("lt"), QLatin1Char('<') },
        { QStringLiteral("gt"), QLatin1Char('>') },    { QStringLiteral("quot"), QLatin1Char('"') },
        { QStringLiteral("apos"), QLatin1Char('\'') }, { QStringLiteral("nbsp"), QChar(0x00a0) },
    };
    if (!part.contains(QLatin1Char('&')))
        return part;

    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(part);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString replacement;
        if (match.capturedLength(3) > 0) {
            const auto found = named.constFind(match.captured(3));
            if (found != named.constEnd())
                replacement = *found;
        } else {
            const bool decimal = match.capturedLength(1) > 0;
            const uint code = decimal ? match.captured(1).toUInt(nullptr, 10) : match.captured(2).toUInt(nullptr, 16);
            const bool valid = code > 0 && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
            if (valid)
                replacement = QString::fromUcs4(&code, 1);
        }
        if (replacement.isEmpty())
            continue;
        result += part.midRef(last, match.capturedStart() - last);
        result += replacement;
        last = match.capturedEnd();
    }
    result += part.midRef(last);
    return result;
}

QString GoogleTranslatorViewQt::escapeJavaScript(const QString &line)
{
    QString escaped;
    escaped.reserve(line.size() + 8);
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '"':
            escaped += QLatin1String("\\\"");
            break;
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\b':
            escaped += QLatin1String("\\b");
            break;
        case '\f':
            escaped += QLatin1String("\\f");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '@':
            escaped += QLatin1String(" (at) ");
            break;
        // Line and paragraph separators end a string literal in the page's
        // script engine; unescaped, the whole line would be lost.
        case 0x2028:
            escaped += QLatin1String("\\u2028");
            break;
        case 0x2029:
            escaped += QLatin1String("\\u2029");
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}
