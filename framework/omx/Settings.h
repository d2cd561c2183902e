#ifndef RV_OMX_SETTINGS_H
#define RV_OMX_SETTINGS_H

#include <QByteArray>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace omx {

// The process-wide settings object over the application's one QSettings
// store. Programs derive their own typed settings from it and register them.
class Settings
{
public:
    explicit Settings(QSettings *settings);
    virtual ~Settings();

    // The registered instance; when none is registered, a plain Settings over
    // the application's store is created and registered first.
    static Settings *instance();
    static void registerInstance(Settings *settings);

    QSettings *settings() const;

    // The application's one store: the platform's per-user configuration for
    // the organisation and application names (the application name stands in
    // for a missing organisation), created on first use and owned by the
    // application object.
    static QSettings *applicationStore();

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    void sync();

    QByteArray mainWindowGeometry() const;
    void setMainWindowGeometry(const QByteArray &geometry);
    QByteArray mainWindowState() const;
    void setMainWindowState(const QByteArray &state);

    QString lastFileDirectory() const;
    void setLastFileDirectory(const QString &directory);

    QStringList recentFiles() const;
    void setRecentFiles(const QStringList &files);

private:
    Q_DISABLE_COPY(Settings)

    QSettings *m_settings;
    static Settings *s_instance;
};

} // namespace omx

#endif
