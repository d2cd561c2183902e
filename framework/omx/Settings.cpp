#include "omx/Settings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

namespace omx {

namespace {
const char GeometryKey[] = "/mainwindow/geometry";
const char StateKey[] = "/mainwindow/state";
const char LastFileDirectoryKey[] = "/app/lastFileDirectory";
const char RecentFilesKey[] = "/app/recentFiles";

QPointer<QSettings> s_store;
}

Settings *Settings::s_instance = nullptr;

Settings::Settings(QSettings *settings)
    : m_settings(settings)
{
}

Settings::~Settings()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Settings *Settings::instance()
{
    if (!s_instance)
        registerInstance(new Settings(applicationStore()));
    return s_instance;
}

void Settings::registerInstance(Settings *settings)
{
    s_instance = settings;
}

QSettings *Settings::applicationStore()
{
    if (!s_store) {
        // Without an organisation name QSettings files the store under
        // "Unknown Organization" and reports an access error; the program's
        // own name makes the folder instead, as for its data folder.
        QString organization = QCoreApplication::organizationName();
        if (organization.isEmpty())
            organization = QCoreApplication::applicationName();
        s_store = new QSettings(QSettings::NativeFormat, QSettings::UserScope, organization,
                                QCoreApplication::applicationName(), QCoreApplication::instance());
    }
    return s_store;
}

QSettings *Settings::settings() const
{
    return m_settings;
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void Settings::sync()
{
    m_settings->sync();
}

QByteArray Settings::mainWindowGeometry() const
{
    return m_settings->value(GeometryKey).toByteArray();
}

void Settings::setMainWindowGeometry(const QByteArray &geometry)
{
    m_settings->setValue(GeometryKey, geometry);
}

QByteArray Settings::mainWindowState() const
{
    return m_settings->value(StateKey).toByteArray();
}

void Settings::setMainWindowState(const QByteArray &state)
{
    m_settings->setValue(StateKey, state);
}

QString Settings::lastFileDirectory() const
{
    return m_settings->value(LastFileDirectoryKey).toString();
}

void Settings::setLastFileDirectory(const QString &directory)
{
    m_settings->setValue(LastFileDirectoryKey, directory);
}

QStringList Settings::recentFiles() const
{
    return m_settings->value(RecentFilesKey).toStringList();
}

void Settings::setRecentFiles(const QStringList &files)
{
    m_settings->setValue(RecentFilesKey, files);
}

} // namespace omx
