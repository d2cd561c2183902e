#ifndef RV_OMX_HELPMANAGER_H
#define RV_OMX_HELPMANAGER_H

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QUrl>

namespace omx {

// The help singleton: the Help commands' requests to the application and the
// product's web pages. omq::QtSingleApplication creates it before the
// program's own constructor runs; the application deletes it at the end.
//
// Addresses come from the settings store when set there (keys below), else
// from the program (setOmbrel_ProductURL) or our defaults. Pages open in the
// user's browser through QDesktopServices; a page that cannot be opened is
// reported with its address.
class HelpManager : public QObject
{
    Q_OBJECT

public:
    // Settings keys of the addresses.
    static const char ProductUrlKey[]; // "/help/productUrl"
    static const char SupportUrlKey[]; // "/help/supportUrl"
    static const char OnlineHelpUrlKey[]; // "/help/onlineHelpUrl"
    static const char FeedbackAddressKey[]; // "/help/feedbackAddress" (an e-mail address)
    static const char AdditionalProductsUrlKey[]; // "/help/additionalProductsUrl"
    static const char NewsletterUrlKey[]; // "/help/newsletterUrl"
    static const char FacebookUrlKey[]; // "/help/facebookUrl"
    static const char ReleaseNotesUrlKey[]; // "/help/releaseNotesUrl"
    static const char ReviewUrlKey[]; // "/help/reviewUrl"

    // The first HelpManager made becomes the instance.
    explicit HelpManager(QObject *parent = nullptr);
    ~HelpManager() override;

    // The instance, null when none exists.
    static HelpManager *instance();

    // True when the product page is preset: a usable address in the settings
    // store, or marked with setPreset(). The program then leaves it alone.
    bool isPreset() const;
    void setPreset(bool preset);

    // The product page used when the store sets none.
    void setOmbrel_ProductURL(const QString &url);

    // The addresses in use.
    QUrl productUrl() const;
    QUrl supportUrl() const;
    QUrl onlineHelpUrl() const;
    QUrl feedbackUrl() const; // mailto: with a subject naming the program
    QUrl additionalProductsUrl() const;
    QUrl newsletterUrl() const;
    QUrl facebookUrl() const;
    QUrl releaseNotesUrl() const;
    QUrl reviewUrl() const;
    QUrl tellAFriendUrl() const; // mailto: without recipient, naming the product page

    // Reads the addresses anew from this store instead of omx::Settings.
    void loadSettings(QSettings *settings);

signals:
    void requestAboutDialog();
    void requestPreferencesDialog();
    void requestHelpDialog();
    void requestCheckForUpdates();
    // Both spellings are in use, one by each program; both are emitted.
    void requestSubscribeNewsletter();
    void requestSubscribeNesletter();

public slots:
    void showAbout();
    void showPreferences();
    void showHelp();
    void checkForUpdates();
    void subscribeNesletter();

    void openProductWebsite();
    void openSupportWebsite();
    void openOnlineHelp();
    void sendFeedback();
    void openAdditionalProductFeed();
    void openNewsletterWebsite();
    void openFacebookWebsite();
    void openReleaseNotes();
    void openReviewWebsite();
    void tellAFriend();

private:
    QString storedValue(const char *key) const;
    // The stored address when it is a web page or mail address, else empty.
    QUrl storedAddress(const char *key) const;
    QUrl addressOf(const char *key, const QString &fallback) const;
    void open(const QUrl &url);

    bool m_preset = false;
    QString m_productUrl;
    QPointer<QSettings> m_settings;
    static HelpManager *s_instance;
};

} // namespace omx

#endif
