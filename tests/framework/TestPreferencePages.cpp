/*
 * Exercises the network and update preference pages and the update service against the store
 * behind omx::Settings and Qt's process-wide proxy. Both outlive the page that changed them, so
 * the store is emptied and the proxy switched off before each test and each row of a table. A
 * typical page test finds widgets by object name, works them, calls applySettings() and then looks
 * at the proxy, the store or a second page. The last tests trigger actions made by
 * omx::UpdateService and count slot calls or wait for a message box.
 */
#include "omx/NetworkPreferencePage.h"
#include "omx/Settings.h"
#include "omx/UpdatePreferencePage.h"
#include "omx/UpdateService.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

// A receiver whose slot only counts its calls. It needs Q_OBJECT and the slots section because a
// slot named by a string can only be resolved through the meta-object.
class SlotCounter : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

public slots:
    void checkForUpdates() { ++calls; }
};

// The tests reach into the pages with findChild() and object names such as "m_hostEdit". A widget
// renamed in a page has to be renamed here too, since findChild() then returns null.
class TestPreferencePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listItem_data();
    void listItem();
    void proxyApplied_data();
    void proxyApplied();
    void proxyPasswordNeverStored();
    void invalidProxyHostRefused_data();
    void invalidProxyHostRefused();
    void storedProxyAppliedAtStartUp();
    void manualFieldsFollowTheChoice();
    void updatePageRoundTrip();
    void checkForUpdateAction_data();
    void checkForUpdateAction();
    void checkForUpdatesSaysSoPlainly();

private:
    // Kept out of the slots section so that QtTest does not run it as a test.
    static QString storeContents();
};

void TestPreferencePages::initTestCase()
{
    // Set before the first test touches omx::Settings::instance(): a QSettings built without
    // arguments takes its location from these two names when it is constructed, and init() clears
    // the store it is given.
    QCoreApplication::setOrganizationName(QStringLiteral("RilvaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TestPreferencePages"));
}

void TestPreferencePages::init()
{
    // QtTest calls init() before each test function and each row, so the defaults expected for an
    // empty store hold whatever ran before.
    omx::Settings::instance()->settings()->clear();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

// Returns the raw text of the settings file, so that a search covers keys and values alike. sync()
// comes first because QSettings may still hold changes in memory. An unreadable file gives an
// empty string, so a caller checking that something is absent must also check that something else
// is present.
QString TestPreferencePages::storeContents()
{
    QSettings *store = omx::Settings::instance()->settings();
    store->sync();
    QFile file(store->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestPreferencePages::listItem_data()
{
    QTest::addColumn<bool>("withToolTip");
    QTest::addColumn<QString>("page");

    QTest::newRow("network, tool tip") << true << "network";
    QTest::newRow("network, plain") << false << "network";
    QTest::newRow("updates, tool tip") << true << "updates";
    QTest::newRow("updates, plain") << false << "updates";
}

void TestPreferencePages::listItem()
{
    QFETCH(bool, withToolTip);
    QFETCH(QString, page);

    QWidget dialog;
    // The cast gives both branches of the conditional a common type; pointers to two unrelated
    // page classes would not compile. The dialog becomes the parent and deletes the page at the
    // end of the test.
    QWidget *widget = page == QLatin1String("network") ? static_cast<QWidget *>(new omx::NetworkPreferencePage(&dialog))
                                                       : new omx::UpdatePreferencePage(&dialog);
    // The page is reached as a QWidget, so a dynamic_cast is needed to cross over to its
    // PreferencesPage side. It gives null if the class does not implement that interface.
    auto *preferences = dynamic_cast<omx::PreferencesPage *>(widget);
    QVERIFY(preferences);
    QCOMPARE(widget->parentWidget(), &dialog);

    QListWidget list;
    QListWidgetItem *item = preferences->listItem(withToolTip);
    QVERIFY(item);
    // The item arrives without a list, so until insertItem() below it belongs to the caller.
    QCOMPARE(item->listWidget(), static_cast<QListWidget *>(nullptr));
    QCOMPARE(item->text(), preferences->title());
    QVERIFY(!item->text().isEmpty());
    QVERIFY(!item->icon().isNull());
    // The dialogs show page pictures of up to 60 x 60; a small stock icon looks lost there.
    QVERIFY(item->icon().actualSize(QSize(60, 60)).width() >= 48);
    QCOMPARE(item->toolTip(), withToolTip ? preferences->description() : QString());

    // The list that takes the entry owns it.
    list.insertItem(0, item);
    QCOMPARE(list.item(0), item);
    QCOMPARE(item->listWidget(), &list);
}

void TestPreferencePages::proxyApplied_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<bool>("systemConfiguration");

    // int() matches the column type declared above: QtTest checks the type of each value streamed
    // into a row, and an enum value is not an int there.
    QTest::newRow("none") << "m_noProxyButton" << int(QNetworkProxy::NoProxy) << false;
    // Under the system choice the application has no proxy of its own, hence NoProxy together with
    // the system flag. The "stale" proxy set at the start of the test must be gone.
    QTest::newRow("system") << "m_systemProxyButton" << int(QNetworkProxy::NoProxy) << true;
    QTest::newRow("manual") << "m_manualProxyButton" << int(QNetworkProxy::HttpProxy) << false;
}

void TestPreferencePages::proxyApplied()
{
    QFETCH(QString, button);
    QFETCH(int, proxyType);
    QFETCH(bool, systemConfiguration);

    // Start from the opposite of what the page is to apply.
    if (systemConfiguration)
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("stale"), 1));
    else
        QNetworkProxyFactory::setUseSystemConfiguration(true);

    omx::NetworkPreferencePage page;
    page.loadSettings();
    // The manual proxy's fields are kept whichever choice is applied.
    page.findChild<QRadioButton *>(QStringLiteral("m_manualProxyButton"))->click();
    auto *host = page.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"));
    host->clear();
    // Typing only works in an enabled field, which is why the manual button is clicked first; a
    // disabled widget ignores key events.
    QTest::keyClicks(host, QStringLiteral("proxy.example.org"));
    page.findChild<QSpinBox *>(QStringLiteral("m_portSpinBox"))->setValue(3128);
    page.findChild<QLineEdit *>(QStringLiteral("m_userEdit"))->setText(QStringLiteral("ada"));
    // The choice of the row is made last. For "none" and "system" the fields are then disabled but
    // still filled, and applySettings() has to store them all the same, as the reopened page
    // shows.
    page.findChild<QRadioButton *>(button)->click();
    QVERIFY(page.applySettings());

    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), systemConfiguration);
    const QNetworkProxy applied = QNetworkProxy::applicationProxy();
    QCOMPARE(int(applied.type()), proxyType);
    // The host, port and user reach the application's proxy only under the manual choice; the
    // other rows are done with the proxy once its type is checked.
    if (proxyType == QNetworkProxy::HttpProxy) {
        QCOMPARE(applied.hostName(), QStringLiteral("proxy.example.org"));
        QCOMPARE(applied.port(), quint16(3128));
        QCOMPARE(applied.user(), QStringLiteral("ada"));
        // What a socket of the application is actually given.
        const QList<QNetworkProxy> chosen =
            QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("https://example.com/"))));
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(chosen.first().hostName(), QStringLiteral("proxy.example.org"));
    }

    // A fresh page shows what was applied.
    omx::NetworkPreferencePage reopened;
    reopened.loadSettings();
    QVERIFY(reopened.findChild<QRadioButton *>(button)->isChecked());
    QCOMPARE(reopened.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"))->text(),
             QStringLiteral("proxy.example.org"));
    QCOMPARE(reopened.findChild<QSpinBox *>(QStringLiteral("m_portSpinBox"))->value(), 3128);
    QCOMPARE(reopened.findChild<QLineEdit *>(QStringLiteral("m_userEdit"))->text(), QStringLiteral("ada"));

    // Only loadSettings() reads the store, so a dialog loads a page once.
    omx::NetworkPreferencePage unloaded;
    QVERIFY(unloaded.findChild<QRadioButton *>(QStringLiteral("m_systemProxyButton"))->isChecked());
    QVERIFY(unloaded.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"))->text().isEmpty());
}

void TestPreferencePages::proxyPasswordNeverStored()
{
    const QString password = QStringLiteral("s3cret-Pa55");
    omx::NetworkPreferencePage page;
    page.findChild<QRadioButton *>(QStringLiteral("m_manualProxyButton"))->click();
    page.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"))->setText(QStringLiteral("10.0.0.8"));
    page.findChild<QLineEdit *>(QStringLiteral("m_userEdit"))->setText(QStringLiteral("ada"));
    auto *passwordEdit = page.findChild<QLineEdit *>(QStringLiteral("m_passwordEdit"));
    QCOMPARE(passwordEdit->echoMode(), QLineEdit::Password);
    passwordEdit->setText(password);
    QVERIFY(page.applySettings());

    // Used for this session...
    QCOMPARE(QNetworkProxy::applicationProxy().password(), password);
    // ...but nowhere in the store.
    const QString contents = storeContents();
    // Finding the host shows that the store was written and could be read. Without it, the checks
    // for the missing password would also pass on an empty string.
    QVERIFY(contents.contains(QStringLiteral("10.0.0.8")));
    QVERIFY(!contents.contains(password));
    // Looks for the password in Base64 too, so that a merely encoded copy does not slip through.
    QVERIFY(!contents.contains(QString::fromLatin1(password.toUtf8().toBase64())));
    // Goes through the values as QSettings decodes them, because characters escaped in the file
    // could hide a match from the text search above.
    for (const QString &key : omx::Settings::instance()->settings()->allKeys())
        QVERIFY2(omx::Settings::instance()->value(key).toString() != password, qPrintable(key));
}

void TestPreferencePages::invalidProxyHostRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("empty") << QString();
    // Not empty as a string, so the host has to be judged by more than isEmpty().
    QTest::newRow("blank") << "   ";
    QTest::newRow("space inside") << "proxy example";
    QTest::newRow("url") << "http://proxy:80/";
}

void TestPreferencePages::invalidProxyHostRefused()
{
    QFETCH(QString, host);

    omx::NetworkPreferencePage page;
    // isVisible() is false for a child of a hidden window, so without show() the check on the
    // error label could not succeed.
    page.show();
    page.findChild<QRadioButton *>(QStringLiteral("m_manualProxyButton"))->click();
    page.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"))->setText(host);
    QVERIFY(!page.applySettings());

    QVERIFY(page.findChild<QLabel *>(QStringLiteral("m_errorLabel"))->isVisible());
    // A refused page must leave everything as init() set it up: an empty store reads back as
    // SystemProxy, and the application still has no proxy. A mode written before the host was
    // checked would show up here.
    QCOMPARE(omx::NetworkPreferencePage::storedProxyMode(), omx::NetworkPreferencePage::SystemProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

    // Mended, the same page applies and the message goes.
    page.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"))->setText(QStringLiteral("proxy.local"));
    QVERIFY(page.applySettings());
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("m_errorLabel"))->isVisible());
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.local"));
}

void TestPreferencePages::storedProxyAppliedAtStartUp()
{
    omx::Settings *settings = omx::Settings::instance();
    // Nothing stored: the system's settings.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    omx::NetworkPreferencePage::applyStoredProxy();
    QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());

    // Mode 2 leads to the manual HTTP proxy and mode 0, used at the end, to none. The values are
    // written straight into the store because applyStoredProxy() works without a page.
    settings->setValue(QStringLiteral("/network/proxyMode"), 2);
    settings->setValue(QStringLiteral("/network/proxyHost"), QStringLiteral("gate.example.net"));
    // Ports end at 65535. Simply narrowed to 16 bits, 99999 would turn into 99999 - 65536 = 34463,
    // while the check below expects 8080.
    settings->setValue(QStringLiteral("/network/proxyPort"), 99999);
    omx::NetworkPreferencePage::applyStoredProxy();
    QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("gate.example.net"));
    // A port out of range falls back to the usual proxy port.
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(8080));

    // A stored manual choice without a usable host sends nothing to a proxy.
    settings->setValue(QStringLiteral("/network/proxyHost"), QStringLiteral("bad host"));
    omx::NetworkPreferencePage::applyStoredProxy();
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

    settings->setValue(QStringLiteral("/network/proxyMode"), 0);
    // Switched on beforehand so that the check below proves that mode 0 turns it off again.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    omx::NetworkPreferencePage::applyStoredProxy();
    QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void TestPreferencePages::manualFieldsFollowTheChoice()
{
    omx::NetworkPreferencePage page;
    auto *host = page.findChild<QLineEdit *>(QStringLiteral("m_hostEdit"));
    // The page has not been loaded, so this is the state its constructor leaves: the system
    // choice, with the manual fields disabled.
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("m_systemProxyButton"))->isChecked());
    QVERIFY(!host->isEnabled());
    page.findChild<QRadioButton *>(QStringLiteral("m_manualProxyButton"))->click();
    QVERIFY(host->isEnabled());
    QVERIFY(page.findChild<QSpinBox *>(QStringLiteral("m_portSpinBox"))->isEnabled());
    page.findChild<QRadioButton *>(QStringLiteral("m_noProxyButton"))->click();
    QVERIFY(!host->isEnabled());
}

void TestPreferencePages::updatePageRoundTrip()
{
    QVERIFY(!omx::UpdateService::automaticCheck());
    {
        // This page is gone at the end of the block, so the tick seen on the second page can only
        // have come from the store.
        omx::UpdatePreferencePage page;
        page.loadSettings();
        auto *box = page.findChild<QCheckBox *>(QStringLiteral("m_automaticCheckBox"));
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(page.applySettings());
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("m_noFeedLabel"))
                    ->text()
                    .contains(QStringLiteral("No update feed")));
    }
    QVERIFY(omx::UpdateService::automaticCheck());
    // Matches the key=value form of an INI file, so it needs a store that QSettings keeps as such
    // a file.
    QVERIFY(storeContents().contains(QStringLiteral("checkAutomatically=true")));

    omx::UpdatePreferencePage page;
    page.loadSettings();
    QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("m_automaticCheckBox"))->isChecked());
}

void TestPreferencePages::checkForUpdateAction_data()
{
    QTest::addColumn<QString>("slot");
    // The SLOT() macro puts the digit 1 before the signature, giving "1checkForUpdates()". Both
    // spellings must end up connected to the same slot.
    QTest::newRow("SLOT() string") << QString::fromLatin1(SLOT(checkForUpdates()));
    QTest::newRow("bare signature") << "checkForUpdates()";
}

void TestPreferencePages::checkForUpdateAction()
{
    QFETCH(QString, slot);

    SlotCounter receiver;
    QAction *action = omx::UpdateService::instance()->checkForUpdateAction(5, &receiver, slot);
    QVERIFY(action);
    // With no fourth argument given, the receiver is the parent and deletes the action along with
    // itself.
    QCOMPARE(action->parent(), &receiver);
    QCOMPARE(action->data().toInt(), 5);
    QVERIFY(!action->text().isEmpty());
    action->trigger();
    // One trigger must give exactly one call: a slot connected twice would already count 2 here.
    // The second trigger shows that the connection lasts beyond its first use.
    QCOMPARE(receiver.calls, 1);
    action->trigger();
    QCOMPARE(receiver.calls, 2);
}

void TestPreferencePages::checkForUpdatesSaysSoPlainly()
{
    // The message checked below belongs to the case where no update service is available, so that
    // case is confirmed first.
    QVERIFY(!omx::UpdateService::instance()->isAvailable());
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);

    // Through the action, as the classic window wires it; it must not block.
    QAction *action = omx::UpdateService::instance()->checkForUpdateAction(
        5, omx::UpdateService::instance(), QString::fromLatin1(SLOT(checkForUpdates())), &window);
    // trigger() runs the connected slot directly. If the slot opened the box with exec(), control
    // would stay here until someone closed it, and the lines below could not press Ok.
    action->trigger();

    QMessageBox *box = nullptr;
    // QTRY_VERIFY keeps processing events until the condition holds or time runs out, so the box
    // may appear later. The extra parentheses surround an assignment: each attempt stores the box
    // found, and a null pointer counts as not yet.
    QTRY_VERIFY((box = window.findChild<QMessageBox *>(QStringLiteral("omxUpdateServiceMessage"))));
    QTRY_VERIFY(box->isVisible());
    // Both texts are joined, so the wording may stand in either part of the box.
    const QString text = box->text() + QLatin1Char(' ') + box->informativeText();
    QVERIFY(text.contains(QStringLiteral("No update service is available")));
    QVERIFY(!text.contains(QStringLiteral("up to date"), Qt::CaseInsensitive));

    // A QPointer turns null when its object is destroyed. Waiting for that shows that the box is
    // deleted after Ok and not merely hidden; the wait allows for a deletion that happens later in
    // the event loop.
    QPointer<QMessageBox> watched(box);
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(watched.isNull());
}

QTEST_MAIN(TestPreferencePages)
#include "TestPreferencePages.moc"
