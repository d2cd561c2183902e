// The help manager's addresses and requests, the newsletter and About
// dialogs, and the error box.

#include "omx/AboutDialog.h"
#include "omx/FileUtils.h"
#include "omx/HelpManager.h"
#include "omx/Settings.h"
#include "omx/SubscriptionDialog.h"
#include "omx/Utils.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QtTest>

#include "TestFiles.h"

// Exercises omx::HelpManager and the dialogs around it without opening a browser or a mail
// program. openUrl() is registered as the handler for web and mail addresses and collects what
// would have been opened, so the tests compare m_openedUrls with the expected pages. Before each
// test init() empties the stored help settings and that list and makes a new manager; cleanup()
// deletes the manager and any newsletter dialog left open. The dialog tests find controls by
// object name and read what they show.
class TestHelpServices : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name, so it must remain a slot taking one QUrl. It is kept
    // out of the private slots because Qt Test looks there for its tests.
    void openUrl(const QUrl &url) { m_openedUrls << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultsAreOurOwnPages();
    void storedAddresses_data();
    void storedAddresses();
    void presetAndProductPage();
    void feedbackIsMail();
    void newsletterCommandEmitsBothSpellings();
    void newsletterDialogNeverSignsUp();
    void newsletterStartUpOfferOnlyOnce();
    void aboutDialogShowsProduct();
    void errorMessageShowsHint();

private:
    QList<QWidget *> subscriptionDialogs() const;

    // Made in init() and deleted in cleanup(), so it is valid just while a test runs.
    omx::HelpManager *m_help = nullptr;
    QList<QUrl> m_openedUrls;
};

void TestHelpServices::initTestCase()
{
    // feedbackIsMail() looks for this name in the subject of the mail.
    QCoreApplication::setApplicationName(QStringLiteral("TestHelpServices"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openUrl");
}

void TestHelpServices::init()
{
    // Done before the manager is made, so an address stored by an earlier test or run cannot stand
    // in for a default.
    omx::Settings::instance()->settings()->remove(QStringLiteral("help"));
    m_help = new omx::HelpManager;
    QCOMPARE(omx::HelpManager::instance(), m_help);
    m_openedUrls.clear();
}

void TestHelpServices::cleanup()
{
    delete m_help;
    // The destructor has to clear the instance, or the next init() would start with a pointer to a
    // deleted manager.
    QVERIFY(!omx::HelpManager::instance());
    // A test may end with a modeless dialog still open, which would spoil the counts of the next
    // one.
    qDeleteAll(subscriptionDialogs());
}

QList<QWidget *> TestHelpServices::subscriptionDialogs() const
{
    QList<QWidget *> dialogs;
    // The dialogs are opened without a parent or a returned pointer, so they are picked by type
    // from the top-level widgets of the application.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<omx::SubscriptionDialog *>(widget))
            dialogs << widget;
    }
    return dialogs;
}

void TestHelpServices::defaultsAreOurOwnPages()
{
    const QList<QUrl> pages { m_help->productUrl(),    m_help->supportUrl(),
                              m_help->onlineHelpUrl(), m_help->additionalProductsUrl(),
                              m_help->newsletterUrl(), m_help->releaseNotesUrl(),
                              m_help->reviewUrl() };
    for (const QUrl &page : pages) {
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QCOMPARE(page.host(), QStringLiteral("www.rilvane.example"));
    }
    // This page is on another host than the product's own, so just its scheme is checked.
    QCOMPARE(m_help->facebookUrl().scheme(), QStringLiteral("https"));
}

void TestHelpServices::storedAddresses_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("taken");

    QTest::newRow("web page") << "https://help.rilvane.example/faq" << true;
    QTest::newRow("plain http") << "http://intranet.example/help" << true;
    QTest::newRow("host only") << "support.rilvane.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("blank") << "   " << false;
}

void TestHelpServices::storedAddresses()
{
    QFETCH(QString, stored);
    QFETCH(bool, taken);
    // Read before the setting is stored; afterwards supportUrl() could already give the stored
    // address.
    const QUrl fallback = m_help->supportUrl();
    omx::Settings::instance()->setValue(QString::fromLatin1(omx::HelpManager::SupportUrlKey), stored);

    m_help->openSupportWebsite();
    QCOMPARE(m_openedUrls.size(), 1);
    // QUrl::fromUserInput() completes what a user may leave out: "support.rilvane.example" becomes
    // an http address with that host.
    if (taken)
        QCOMPARE(m_openedUrls.first(), QUrl::fromUserInput(stored));
    else
        QCOMPARE(m_openedUrls.first(), fallback);
}

void TestHelpServices::presetAndProductPage()
{
    QVERIFY(!m_help->isPreset());
    m_help->setOmbrel_ProductURL(QStringLiteral("https://www.rilvane.example/rilvane/"));
    m_help->openProductWebsite();
    // Taken out of the list, so the next step finds its own address first.
    QCOMPARE(m_openedUrls.takeFirst(), QUrl(QStringLiteral("https://www.rilvane.example/rilvane/")));

    // An address in the store is a preset: it wins, and the program leaves
    // it alone.
    omx::Settings::instance()->setValue(QString::fromLatin1(omx::HelpManager::ProductUrlKey),
                                        QStringLiteral("https://mirror.example/rilvane"));
    QVERIFY(m_help->isPreset());
    m_help->openProductWebsite();
    QCOMPARE(m_openedUrls.takeFirst(), QUrl(QStringLiteral("https://mirror.example/rilvane")));

    // A stored address that is never opened presets nothing: the program's
    // page stays the one that opens.
    omx::Settings::instance()->setValue(QString::fromLatin1(omx::HelpManager::ProductUrlKey),
                                        QStringLiteral("file:///etc/passwd"));
    QVERIFY(!m_help->isPreset());
    m_help->openProductWebsite();
    QCOMPARE(m_openedUrls.takeFirst(), QUrl(QStringLiteral("https://www.rilvane.example/rilvane/")));

    // With the stored address gone, the preset reported at the end can come from setPreset()
    // alone.
    omx::Settings::instance()->settings()->remove(QStringLiteral("help"));
    QVERIFY(!m_help->isPreset());
    m_help->setPreset(true);
    QVERIFY(m_help->isPreset());
}

void TestHelpServices::feedbackIsMail()
{
    m_help->sendFeedback();
    QCOMPARE(m_openedUrls.size(), 1);
    const QUrl mail = m_openedUrls.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // In a mailto address the path is the recipient, and the subject follows in the query.
    QCOMPARE(mail.path(), QStringLiteral("feedback@rilvane.example"));
    QVERIFY(QUrlQuery(mail).queryItemValue(QStringLiteral("subject")).contains(QStringLiteral("TestHelpServices")));

    // A stored address cannot smuggle in further mail fields.
    omx::Settings::instance()->setValue(QString::fromLatin1(omx::HelpManager::FeedbackAddressKey),
                                        QStringLiteral("a@b.example?bcc=c@d.example"));
    // The stored value is refused as a whole and the default recipient used; it is not cut off at
    // the question mark.
    QCOMPARE(m_help->feedbackUrl().path(), QStringLiteral("feedback@rilvane.example"));
    omx::Settings::instance()->setValue(QString::fromLatin1(omx::HelpManager::FeedbackAddressKey),
                                        QStringLiteral("team@rilvane.example"));
    // A plain address is accepted, which shows that the refusal above was due to the added field.
    QCOMPARE(m_help->feedbackUrl().path(), QStringLiteral("team@rilvane.example"));
}

void TestHelpServices::newsletterCommandEmitsBothSpellings()
{
    // SIGNAL() looks signals up by their text at run time, so both spellings belong to the
    // interface. One command must emit each of them once, whichever a receiver is connected to.
    QSignalSpy current(m_help, SIGNAL(requestSubscribeNewsletter()));
    QSignalSpy classic(m_help, SIGNAL(requestSubscribeNesletter()));
    m_help->subscribeNesletter();
    QCOMPARE(current.size(), 1);
    QCOMPARE(classic.size(), 1);
    QSignalSpy about(m_help, SIGNAL(requestAboutDialog()));
    m_help->showAbout();
    QCOMPARE(about.size(), 1);
}

void TestHelpServices::newsletterDialogNeverSignsUp()
{
    // The last argument tells the offer at start-up (true) from the user's own command (false).
    // The call returns with the dialog still open, so the test can go on to press its button.
    omx::SubscriptionDialog::showDialog(false, nullptr, false);
    QList<QWidget *> dialogs = subscriptionDialogs();
    QCOMPARE(dialogs.size(), 1);
    QWidget *dialog = dialogs.first();
    QTRY_VERIFY(dialog->isVisible());
    QLabel *message = dialog->findChild<QLabel *>(QStringLiteral("messageLabel"));
    QVERIFY(message);
    QVERIFY(message->text().contains(QStringLiteral("not available")));

    QPushButton *open = dialog->findChild<QPushButton *>(QStringLiteral("openPageButton"));
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    // One click opens one page and nothing else.
    QCOMPARE(m_openedUrls, QList<QUrl> { m_help->newsletterUrl() });
    // The dialog closes and, being modeless, deletes itself.
    QTRY_VERIFY(subscriptionDialogs().isEmpty());
}

void TestHelpServices::newsletterStartUpOfferOnlyOnce()
{
    // Removes the mark an earlier run may have left, or the first offer would already be
    // suppressed.
    omx::Settings::instance()->settings()->remove(QString::fromLatin1(omx::SubscriptionDialog::OfferShownKey));
    omx::SubscriptionDialog::showDialog(false, nullptr, true);
    QCOMPARE(subscriptionDialogs().size(), 1);
    // With the first dialog deleted, a count of 0 below means that the second call opened none.
    qDeleteAll(subscriptionDialogs());
    omx::SubscriptionDialog::showDialog(false, nullptr, true);
    QCOMPARE(subscriptionDialogs().size(), 0);
    // Asked for by the user, it always opens.
    omx::SubscriptionDialog::showDialog(false, nullptr, false);
    QCOMPARE(subscriptionDialogs().size(), 1);
}

void TestHelpServices::aboutDialogShowsProduct()
{
    QTemporaryDir dir;
    const QString credits = dir.filePath(QStringLiteral("About.html"));
    QVERIFY(writeTestFile(credits, "<p>Made with <b>Qt</b> and Hunspell.</p>"));
    // The file goes into the program's resource folder and not into the temporary one, so a fresh
    // UUID keeps it from meeting an existing name. It can stay empty, since the button depends on
    // the file being there.
    const QString acknowledgements = QStringLiteral("Ack-%1.pdf").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString acknowledgementsPath = omx::FileUtils::resourceWithName(acknowledgements);
    QVERIFY(writeTestFile(acknowledgementsPath));

    omx::AboutDialog about(nullptr, Qt::WindowFlags(), false);
    // Larger than 128 in both directions, so the size check on the shown picture proves that it
    // was scaled down.
    QPixmap picture(400, 200);
    picture.fill(Qt::blue);
    about.setProductPicture(picture);
    about.setFullProductName(QStringLiteral("ombrel Rilvane 2016"));
    about.setProductVersion(QStringLiteral("1.0.0"));
    about.setCreditsPath(credits);
    about.setCopyrightYears(QStringLiteral("2014-2016"));

    auto *browser = about.findChild<QTextBrowser *>(QStringLiteral("creditsBrowser"));
    auto *button = about.findChild<QPushButton *>(QStringLiteral("acknowledgementsButton"));
    QVERIFY(browser && button);

    // Only a plain name in the resource folder counts.
    about.setAcknowledgementsFileName(QStringLiteral("../") + acknowledgements);
    // The dialog has to be shown first: a child of a hidden window is never visible, and the next
    // check would pass for the wrong reason.
    about.show();
    QVERIFY(!button->isVisible());
    about.setAcknowledgementsFileName(acknowledgements);
    QVERIFY(button->isVisible());
    // Removed before the remaining checks, because a failing QVERIFY or QCOMPARE returns from the
    // function at once.
    QFile::remove(acknowledgementsPath);

    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("ombrel Rilvane 2016"));
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("versionLabel"))->text().contains(QStringLiteral("1.0.0")));
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("copyrightLabel"))->text().contains(QStringLiteral("2014-2016")));
    QVERIFY(browser->isVisible());
    // Plain text without the tags, which shows that the credits were read as HTML.
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Made with Qt and Hunspell.")));
    const QPixmap shown = about.findChild<QLabel *>(QStringLiteral("pictureLabel"))->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull() && shown.width() <= 128 && shown.height() <= 128);

    about.setCreditsPath(dir.filePath(QStringLiteral("missing.html")));
    // The browser was visible before, so a missing file has to hide it again and not leave the old
    // credits standing.
    QVERIFY(!browser->isVisible());
}

void TestHelpServices::errorMessageShowsHint()
{
    QString text;
    QString hint;
    // Set up before the call below, which does not return until its box is closed. The timer fires
    // inside the event loop of that box, reads the texts and closes it.
    QTimer::singleShot(0, this, [&]() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                // Matched by object name, so another message box would be left alone.
                if (box->objectName() == QLatin1String("omxErrorMessage")) {
                    text = box->text();
                    hint = box->informativeText();
                    // Ends the loop of the box; without it the test would hang. Both texts are
                    // copied first.
                    box->accept();
                }
            }
        }
    });
    omx::Utils::displayErrorMessage(nullptr, QStringLiteral("Could not read file \"a.rvd\"."),
                                    QStringLiteral("Permission denied"));
    // If no box was found, both strings are still empty and the comparison fails.
    QCOMPARE(text, QStringLiteral("Could not read file \"a.rvd\"."));
    QCOMPARE(hint, QStringLiteral("Permission denied"));
}

QTEST_MAIN(TestHelpServices)
#include "TestHelpServices.moc"
