#ifndef RV_OMX_NETWORKPREFERENCEPAGE_H
#define RV_OMX_NETWORKPREFERENCEPAGE_H

#include "omx/PreferencesPage.h"

#include <QNetworkProxy>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace omx {

// The Network preference page: how the application reaches the network
// (no proxy, the system's proxy settings, or a manual HTTP proxy). The choice
// is stored in omx::Settings and applied to the whole application at once.
// A proxy password is never stored; it lasts for the running session only.
class NetworkPreferencePage : public QWidget, public PreferencesPage
{
    Q_OBJECT

public:
    enum ProxyMode {
        NoProxy = 0,
        SystemProxy = 1,
        ManualProxy = 2
    };

    explicit NetworkPreferencePage(QWidget *parent = nullptr);
    ~NetworkPreferencePage() override;

    QString title() const override;
    QString description() const override;
    QIcon icon() const override;
    void loadSettings() override;
    // Fails (and says why on the page) for a manual proxy without a valid host.
    bool applySettings() override;

    // Applies the stored proxy choice to the application's network access.
    // Call once at start-up, after the settings are registered.
    static void applyStoredProxy();

    // The stored choice, as applied by applyStoredProxy.
    static ProxyMode storedProxyMode();
    static QNetworkProxy storedManualProxy();

private slots:
    void onModeChanged();

private:
    static void applyProxy(ProxyMode mode, const QNetworkProxy &manual);

    QButtonGroup *m_modeGroup;
    QRadioButton *m_noProxyButton;
    QRadioButton *m_systemProxyButton;
    QRadioButton *m_manualProxyButton;
    QLineEdit *m_hostEdit;
    QSpinBox *m_portSpinBox;
    QLineEdit *m_userEdit;
    QLineEdit *m_passwordEdit;
    QLabel *m_errorLabel;
};

} // namespace omx

#endif
