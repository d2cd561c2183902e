/*
 * Supplies the addresses behind the help commands and opens them in the user's browser or mail
 * program. An address is worked out each time it is needed: a usable entry in the settings store
 * comes first, then the built-in one. Commands that need a dialog or other work from the program
 * are only passed on as signals, so something must be connected for them to have an effect. The
 * first manager made is the one instance() returns.
 */
#include "omx/HelpManager.h"

#include "omx/Settings.h"
#include "omx/Utils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrlQuery>

namespace omx {

// Keys under which the store may replace the built-in addresses. A missing or unusable entry falls
// back to the built-in one.
const char HelpManager::ProductUrlKey[] = "/help/productUrl";
const char HelpManager::SupportUrlKey[] = "/help/supportUrl";
const char HelpManager::OnlineHelpUrlKey[] = "/help/onlineHelpUrl";
const char HelpManager::FeedbackAddressKey[] = "/help/feedbackAddress";
const char HelpManager::AdditionalProductsUrlKey[] = "/help/additionalProductsUrl";
const char HelpManager::NewsletterUrlKey[] = "/help/newsletterUrl";
const char HelpManager::FacebookUrlKey[] = "/help/facebookUrl";
const char HelpManager::ReleaseNotesUrlKey[] = "/help/releaseNotesUrl";
const char HelpManager::ReviewUrlKey[] = "/help/reviewUrl";

namespace {
// Page names are appended directly, so the closing slash is needed.
const char DefaultSite[] = "https://www.rilvane.example/";
const char DefaultFeedbackAddress[] = "feedback@rilvane.example";
}

HelpManager *HelpManager::s_instance = nullptr;

HelpManager::HelpManager(QObject *parent)
    : QObject(parent)
{
    // The first manager registers itself; a further one works but does not take its place.
    if (!s_instance)
        s_instance = this;
}

HelpManager::~HelpManager()
{
    // Only the registered manager clears the pointer, so destroying another one leaves instance()
    // intact. Afterwards the next manager constructed registers itself.
    if (s_instance == this)
        s_instance = nullptr;
}

// Null before the first manager is made and after it is destroyed.
HelpManager *HelpManager::instance()
{
    return s_instance;
}

void HelpManager::loadSettings(QSettings *settings)
{
    // Nothing is read yet: values are fetched when an address is asked for, so later changes to
    // the store count. With null the lookups go to Settings::instance().
    m_settings = settings;
}

QString HelpManager::storedValue(const char *key) const
{
    const QVariant value =
        m_settings ? m_settings->value(QLatin1String(key)) : Settings::instance()->value(QLatin1String(key));
    // A missing key becomes an empty string, and trimming makes an entry of blanks count as empty
    // too.
    return value.toString().trimmed();
}

QUrl HelpManager::storedAddress(const char *key) const
{
    const QString stored = storedValue(key);
    // Accepts addresses as people type them: a bare host name gets the http scheme. An absolute
    // file path becomes a file address, which the test below turns away.
    const QUrl url = QUrl::fromUserInput(stored);
    // Only web pages and mail come from the store: a stored address never
    // starts a local program or opens a local file.
    if (!stored.isEmpty() && url.isValid()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")
            || url.scheme() == QLatin1String("mailto"))) {
        return url;
    }
    // The empty address tells addressOf() to use its fallback and isPreset() that nothing usable
    // is stored.
    return QUrl();
}

QUrl HelpManager::addressOf(const char *key, const QString &fallback) const
{
    const QUrl stored = storedAddress(key);
    return stored.isEmpty() ? QUrl(fallback) : stored;
}

bool HelpManager::isPreset() const
{
    if (m_preset)
        return true;
    // A stored address that would not be used presets nothing; the program's
    // own page must then stay in place.
    return !storedAddress(ProductUrlKey).isEmpty();
}

// Passing false only withdraws the explicit mark; isPreset() still answers true while the store
// holds a usable product address.
void HelpManager::setPreset(bool preset)
{
    m_preset = preset;
}

// Replaces the fallback only: a usable stored address still wins in productUrl(). An empty string
// brings back the default site. The other pages do not follow this address.
void HelpManager::setOmbrel_ProductURL(const QString &url)
{
    m_productUrl = url;
}

QUrl HelpManager::productUrl() const
{
    return addressOf(ProductUrlKey, m_productUrl.isEmpty() ? QLatin1String(DefaultSite) : m_productUrl);
}

QUrl HelpManager::supportUrl() const
{
    return addressOf(SupportUrlKey, QLatin1String(DefaultSite) + QStringLiteral("support/"));
}

QUrl HelpManager::onlineHelpUrl() const
{
    return addressOf(OnlineHelpUrlKey, QLatin1String(DefaultSite) + QStringLiteral("help/"));
}

QUrl HelpManager::feedbackUrl() const
{
    QString address = storedValue(FeedbackAddressKey);
    // A question mark would begin the query, which is kept for the subject set below, and text
    // without an @ is no mail address. Either one, like an empty entry, gives way to the default.
    if (address.isEmpty() || address.contains(QLatin1Char('?')) || !address.contains(QLatin1Char('@')))
        address = QLatin1String(DefaultFeedbackAddress);
    QUrl url(QStringLiteral("mailto:") + address);
    QUrlQuery query;
    QString subject = QCoreApplication::applicationName();
    // The version is added only when set, so the subject has no trailing space without it.
    if (!QCoreApplication::applicationVersion().isEmpty())
        subject += QLatin1Char(' ') + QCoreApplication::applicationVersion();
    query.addQueryItem(QStringLiteral("subject"), tr("Feedback on %1").arg(subject));
    url.setQuery(query);
    return url;
}

QUrl HelpManager::additionalProductsUrl() const
{
    return addressOf(AdditionalProductsUrlKey, QLatin1String(DefaultSite) + QStringLiteral("products/"));
}

QUrl HelpManager::newsletterUrl() const
{
    return addressOf(NewsletterUrlKey, QLatin1String(DefaultSite) + QStringLiteral("newsletter/"));
}

QUrl HelpManager::facebookUrl() const
{
    return addressOf(FacebookUrlKey, QStringLiteral("https://www.facebook.com/rilvane.example"));
}

QUrl HelpManager::releaseNotesUrl() const
{
    return addressOf(ReleaseNotesUrlKey, QLatin1String(DefaultSite) + QStringLiteral("release-notes/"));
}

QUrl HelpManager::reviewUrl() const
{
    return addressOf(ReviewUrlKey, QLatin1String(DefaultSite) + QStringLiteral("review/"));
}

QUrl HelpManager::tellAFriendUrl() const
{
    // No recipient is given; the user fills it in within the mail program.
    QUrl url(QStringLiteral("mailto:"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), tr("Have a look at %1").arg(QCoreApplication::applicationName()));
    // Uses productUrl(), so a stored or program-set product address also reaches the message.
    query.addQueryItem(QStringLiteral("body"), productUrl().toString());
    url.setQuery(query);
    return url;
}

void HelpManager::open(const QUrl &url)
{
    // A false result means that the desktop could not pass the address on; the user is then told
    // which address failed.
    if (QDesktopServices::openUrl(url))
        return;
    Utils::displayErrorMessage(QApplication::activeWindow(), tr("Could not open \"%1\".").arg(url.toDisplayString()),
                               tr("No web browser or e-mail program is set up to open this address."));
}

// This and the next three methods open nothing themselves; the program's connected slots do the
// work.
void HelpManager::showAbout()
{
    emit requestAboutDialog();
}

void HelpManager::showPreferences()
{
    emit requestPreferencesDialog();
}

void HelpManager::showHelp()
{
    emit requestHelpDialog();
}

void HelpManager::checkForUpdates()
{
    emit requestCheckForUpdates();
}

void HelpManager::subscribeNesletter()
{
    // Both spellings of the signal are emitted, so a receiver should connect to just one of them
    // or it will be called twice.
    emit requestSubscribeNewsletter();
    emit requestSubscribeNesletter();
}

void HelpManager::openProductWebsite()
{
    open(productUrl());
}

void HelpManager::openSupportWebsite()
{
    open(supportUrl());
}

void HelpManager::openOnlineHelp()
{
    open(onlineHelpUrl());
}

// Opens a draft in the mail program; nothing is sent from here.
void HelpManager::sendFeedback()
{
    open(feedbackUrl());
}

// Opens the products page like any other address; no feed is read here.
void HelpManager::openAdditionalProductFeed()
{
    open(additionalProductsUrl());
}

void HelpManager::openNewsletterWebsite()
{
    open(newsletterUrl());
}

void HelpManager::openFacebookWebsite()
{
    open(facebookUrl());
}

void HelpManager::openReleaseNotes()
{
    open(releaseNotesUrl());
}

void HelpManager::openReviewWebsite()
{
    open(reviewUrl());
}

// Opens a draft with the subject and the product address filled in, leaving the sending to the
// user.
void HelpManager::tellAFriend()
{
    open(tellAFriendUrl());
}

} // namespace omx
