/*
 * Sets up a web page that can run without a user in front of it. The constructor narrows this
 * page's own settings, and the overrides answer at once whatever would otherwise open a dialog and
 * wait, leaving a log entry with the frame's address.
 */
#include "translator/RVTranslatorPage.h"

#include "translator/Logging.h"

#include <QWebFrame>
#include <QWebSettings>

namespace {

QString frameUrl(QWebFrame *frame)
{
    return frame ? frame->url().toString() : QString();
}

} // namespace

RVTranslatorPage::RVTranslatorPage(QObject *parent)
    : QWebPage(parent)
{
    // The page reads no local files, opens and closes no windows, reaches no
    // clipboard and runs nothing but its scripts.
    static const QWebSettings::WebAttribute off[] = {
        QWebSettings::LocalContentCanAccessFileUrls,
        QWebSettings::LocalContentCanAccessRemoteUrls,
        QWebSettings::WebGLEnabled,
        QWebSettings::PluginsEnabled,
        QWebSettings::JavaEnabled,
        QWebSettings::JavascriptCanOpenWindows,
        QWebSettings::JavascriptCanCloseWindows,
        QWebSettings::JavascriptCanAccessClipboard,
        QWebSettings::DeveloperExtrasEnabled,
        QWebSettings::OfflineStorageDatabaseEnabled,
        QWebSettings::OfflineWebApplicationCacheEnabled,
        QWebSettings::NotificationsEnabled,
        QWebSettings::HyperlinkAuditingEnabled,
        QWebSettings::WebAudioEnabled,
        QWebSettings::MediaEnabled,
        QWebSettings::FullScreenSupportEnabled,
        QWebSettings::Accelerated2dCanvasEnabled,
    };
    // settings() belongs to this page, so other web pages in the program keep theirs. An attribute
    // missing from the list stays at its inherited value; JavascriptEnabled is left out because
    // the page works through its scripts.
    for (QWebSettings::WebAttribute attribute : off)
        settings()->setAttribute(attribute, false);
    settings()->setAttribute(QWebSettings::XSSAuditingEnabled, true);
}

// Asked only by a WebKit with a script time limit; the answer needs no
// dialog.
bool RVTranslatorPage::shouldInterruptJavaScript()
{
    // Returning true ends the running script; false would let it go on.
    qCWarning(RV_TRANSLATOR) << "stopped a page script that ran too long in" << frameUrl(mainFrame());
    return true;
}

void RVTranslatorPage::javaScriptAlert(QWebFrame *frame, const QString &message)
{
    // Returning without a dialog lets the script continue as if the alert had been closed.
    qCInfo(RV_TRANSLATOR) << "page alert ignored:" << frameUrl(frame) << message;
}

bool RVTranslatorPage::javaScriptConfirm(QWebFrame *frame, const QString &message)
{
    qCInfo(RV_TRANSLATOR) << "page confirmation declined:" << frameUrl(frame) << message;
    // The script's confirm() gets false, as if the user had pressed Cancel.
    return false;
}

bool RVTranslatorPage::javaScriptPrompt(QWebFrame *frame, const QString &message, const QString &defaultValue,
                                        QString *result)
{
    Q_UNUSED(defaultValue)
    qCInfo(RV_TRANSLATOR) << "page prompt declined:" << frameUrl(frame) << message;
    // The false below already makes prompt() return null in the script; clearing the text keeps a
    // default value from passing for an answer.
    if (result)
        result->clear();
    return false;
}

QString RVTranslatorPage::chooseFile(QWebFrame *frame, const QString &suggestedFile)
{
    Q_UNUSED(suggestedFile)
    qCInfo(RV_TRANSLATOR) << "page file chooser declined:" << frameUrl(frame);
    // An empty name means that no file was chosen.
    return QString();
}
