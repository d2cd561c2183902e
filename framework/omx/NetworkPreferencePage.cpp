/*
 * Edits the proxy settings and puts them in force for the whole application. loadSettings() fills
 * the widgets from the store; applySettings() checks the input, writes it back and calls
 * applyStoredProxy(), which reads the store again and sets Qt's application proxy. The password
 * bypasses the store in s_sessionPassword, so it is empty in each run until the user enters it.
 */
#include "omx/NetworkPreferencePage.h"

#include "omx/Settings.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxyFactory>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace omx {

namespace {
const char ModeKey[] = "/network/proxyMode";
const char HostKey[] = "/network/proxyHost";
const char PortKey[] = "/network/proxyPort";
const char UserKey[] = "/network/proxyUser";
// Used when the store holds no port or an unusable one.
const int DefaultPort = 8080;

// The proxy password is kept for the running session only, never stored.
QString s_sessionPassword;

// Strict mode makes QUrl reject text that cannot be a host instead of repairing it; "my proxy"
// fails because of the space.
bool isValidHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    QUrl url;
    url.setHost(host, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}
}

NetworkPreferencePage::NetworkPreferencePage(QWidget *parent)
    : QWidget(parent)
    , m_modeGroup(new QButtonGroup(this))
    , m_noProxyButton(new QRadioButton(tr("&No proxy"), this))
    , m_systemProxyButton(new QRadioButton(tr("Use the &system's proxy settings"), this))
    , m_manualProxyButton(new QRadioButton(tr("&Manual HTTP proxy:"), this))
    , m_hostEdit(new QLineEdit(this))
    , m_portSpinBox(new QSpinBox(this))
    , m_userEdit(new QLineEdit(this))
    , m_passwordEdit(new QLineEdit(this))
    , m_errorLabel(new QLabel(this))
{
    m_noProxyButton->setObjectName(QStringLiteral("m_noProxyButton"));
    m_systemProxyButton->setObjectName(QStringLiteral("m_systemProxyButton"));
    m_manualProxyButton->setObjectName(QStringLiteral("m_manualProxyButton"));
    m_hostEdit->setObjectName(QStringLiteral("m_hostEdit"));
    m_portSpinBox->setObjectName(QStringLiteral("m_portSpinBox"));
    m_userEdit->setObjectName(QStringLiteral("m_userEdit"));
    m_passwordEdit->setObjectName(QStringLiteral("m_passwordEdit"));
    m_errorLabel->setObjectName(QStringLiteral("m_errorLabel"));

    // The button ids are the ProxyMode values, which lets loadSettings() find a button by mode and
    // applySettings() cast checkedId() back.
    m_modeGroup->addButton(m_noProxyButton, NoProxy);
    m_modeGroup->addButton(m_systemProxyButton, SystemProxy);
    m_modeGroup->addButton(m_manualProxyButton, ManualProxy);

    // The same range that storedManualProxy() accepts, so a saved port is read back unchanged.
    m_portSpinBox->setRange(1, 65535);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_errorLabel->hide();

    auto *passwordNote = new QLabel(tr("The password is not saved; enter it again after each start."), this);
    passwordNote->setWordWrap(true);

    auto *form = new QFormLayout;
    form->setContentsMargins(20, 0, 0, 0);
    form->addRow(tr("&Host:"), m_hostEdit);
    form->addRow(tr("&Port:"), m_portSpinBox);
    form->addRow(tr("&User name:"), m_userEdit);
    form->addRow(tr("Pass&word:"), m_passwordEdit);
    form->addRow(QString(), passwordNote);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_noProxyButton);
    layout->addWidget(m_systemProxyButton);
    layout->addWidget(m_manualProxyButton);
    layout->addLayout(form);
    layout->addWidget(m_errorLabel);
    layout->addStretch(1);

    // Watching this one button is enough: the group is exclusive, so every change to or from
    // manual mode toggles it, and the other two modes treat the fields alike.
    connect(m_manualProxyButton, &QRadioButton::toggled, this, &NetworkPreferencePage::onModeChanged);
    // A page is never shown without a choice, even before the dialog loads
    // it: that of an empty store. The stored values come with loadSettings().
    m_systemProxyButton->setChecked(true);
    m_portSpinBox->setValue(DefaultPort);
    m_errorLabel->hide();
    // Needed because the manual button was never checked, so toggled() has not fired and the
    // fields would still be enabled.
    onModeChanged();
}

NetworkPreferencePage::~NetworkPreferencePage() = default;

QString NetworkPreferencePage::title() const
{
    return tr("Network");
}

QString NetworkPreferencePage::description() const
{
    return tr("Network Settings");
}

QIcon NetworkPreferencePage::icon() const
{
    return frameworkIcon(QStringLiteral("network.png"));
}

void NetworkPreferencePage::loadSettings()
{
    const QNetworkProxy manual = storedManualProxy();
    // storedProxyMode() returns only known modes, so a button exists for the result.
    m_modeGroup->button(storedProxyMode())->setChecked(true);
    m_hostEdit->setText(manual.hostName());
    m_portSpinBox->setValue(manual.port());
    m_userEdit->setText(manual.user());
    // Taken from the session variable, because the proxy object carries no password when the user
    // name is empty.
    m_passwordEdit->setText(s_sessionPassword);
    m_errorLabel->hide();
    onModeChanged();
}

// On a bad host it shows the error and returns false before anything is written, so the store and
// the proxy in force stay as they were.
bool NetworkPreferencePage::applySettings()
{
    const auto mode = static_cast<ProxyMode>(m_modeGroup->checkedId());
    const QString host = m_hostEdit->text().trimmed();
    // The host matters only in manual mode; in the other modes it is stored unchecked, so the
    // entry is kept for later.
    if (mode == ManualProxy && !isValidHost(host)) {
        m_errorLabel->setText(tr("Enter the host name or address of the proxy."));
        m_errorLabel->show();
        m_hostEdit->setFocus();
        return false;
    }
    m_errorLabel->hide();

    Settings *settings = Settings::instance();
    settings->setValue(QString::fromLatin1(ModeKey), int(mode));
    settings->setValue(QString::fromLatin1(HostKey), host);
    settings->setValue(QString::fromLatin1(PortKey), m_portSpinBox->value());
    settings->setValue(QString::fromLatin1(UserKey), m_userEdit->text().trimmed());
    // Must be set before applyStoredProxy(), which builds the proxy's login from it.
    s_sessionPassword = m_passwordEdit->text();

    applyStoredProxy();
    return true;
}

void NetworkPreferencePage::applyStoredProxy()
{
    applyProxy(storedProxyMode(), storedManualProxy());
}

// A missing key or a number that is no known mode gives the system's settings.
NetworkPreferencePage::ProxyMode NetworkPreferencePage::storedProxyMode()
{
    const int mode = Settings::instance()->value(QString::fromLatin1(ModeKey), int(SystemProxy)).toInt();
    switch (mode) {
    case NoProxy:
    case ManualProxy:
        return static_cast<ProxyMode>(mode);
    default:
        return SystemProxy;
    }
}

QNetworkProxy NetworkPreferencePage::storedManualProxy()
{
    Settings *settings = Settings::instance();
    const QString host = settings->value(QString::fromLatin1(HostKey)).toString();
    bool ok = false;
    int port = settings->value(QString::fromLatin1(PortKey), DefaultPort).toInt(&ok);
    // Checked before the cast to quint16, which would wrap: 70000 would become 4464, whereas here
    // it becomes 8080. Text that is no number clears ok and gives 8080 too.
    if (!ok || port < 1 || port > 65535)
        port = DefaultPort;
    const QString user = settings->value(QString::fromLatin1(UserKey)).toString();
    // Without a user name the password is left out as well.
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port), user,
                         user.isEmpty() ? QString() : s_sessionPassword);
}

// Manual mode with an unusable stored host falls through to the last branch and connects directly,
// since the store may hold a host that applySettings() did not check.
void NetworkPreferencePage::applyProxy(ProxyMode mode, const QNetworkProxy &manual)
{
    // Setting the application proxy also drops any proxy factory, so the
    // system configuration is switched on last.
    if (mode == ManualProxy && isValidHost(manual.hostName())) {
        QNetworkProxy::setApplicationProxy(manual);
    } else if (mode == SystemProxy) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    } else {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
}

// Disabled fields keep their text, so applySettings() still saves it whatever the mode.
void NetworkPreferencePage::onModeChanged()
{
    const bool manual = m_manualProxyButton->isChecked();
    m_hostEdit->setEnabled(manual);
    m_portSpinBox->setEnabled(manual);
    m_userEdit->setEnabled(manual);
    m_passwordEdit->setEnabled(manual);
}

} // namespace omx
