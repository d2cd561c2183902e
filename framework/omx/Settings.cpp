#include "omx/Settings.h"

#include "omx/Logging.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <exception>

namespace omx {

namespace {
const char GeometryKey[] = "/mainwindow/geometry";
const char StateKey[] = "/mainwindow/state";
const char LastFileDirectoryKey[] = "/app/lastFileDirectory";
const char RecentFilesKey[] = "/app/recentFiles";

QPointer<QSettings> s_store;

// How QSettings writes a value it keeps as a data stream, and the same
// value as the raw bytes of that stream, marked.
const char VariantTag[] = "@Variant(";
const char MarkedTag[] = "@ByteArray(~rilvane-variant~";
const char Marker[] = "~rilvane-variant~";

bool decodesWhole(const QByteArray &stream)
{
    try {
        QDataStream in(stream);
        // The version QSettings writes with.
        in.setVersion(QDataStream::Qt_4_0);
        QVariant value;
        in >> value;
        return in.status() == QDataStream::Ok && in.atEnd();
    } catch (const std::exception &) {
        return false;
    }
}

bool isReadable(const QVariant &value)
{
    if (value.type() == QVariant::List) {
        for (const QVariant &item : value.toList()) {
            if (!isReadable(item))
                return false;
        }
        return true;
    }
    if (value.type() != QVariant::ByteArray)
        return true;
    const QByteArray bytes = value.toByteArray();
    return !bytes.startsWith(Marker) || decodesWhole(bytes.mid(int(sizeof(Marker)) - 1));
}

// QSettings reads a value it keeps as a data stream without checking it: a
// damaged one reads as a wrong value or, where the sizes it claims cannot be
// allocated, throws, and then on every start. Before the store reads the
// file, such values are taken out of it and logged; the rest stays.
void dropUnreadableValues(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray text = file.readAll();
    file.close();
    if (!text.contains(VariantTag))
        return;

    // A copy that reads each such value as its raw stream, marked.
    QTemporaryDir folder;
    const QString copyName = folder.filePath(QStringLiteral("settings.conf"));
    QFile copyFile(copyName);
    if (!folder.isValid() || !copyFile.open(QIODevice::WriteOnly))
        return;
    copyFile.write(text.replace(VariantTag, MarkedTag));
    copyFile.close();

    QStringList damaged;
    {
        QSettings copy(copyName, QSettings::IniFormat);
        for (const QString &key : copy.allKeys()) {
            if (!isReadable(copy.value(key)))
                damaged.append(key);
        }
        if (damaged.isEmpty())
            return;
        for (const QString &key : qAsConst(damaged)) {
            qCWarning(RV_FRAMEWORK) << "settings value that cannot be read, left out:" << key << "in" << fileName;
            copy.remove(key);
        }
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return;
    }
    if (!copyFile.open(QIODevice::ReadOnly))
        return;
    const QByteArray cleaned = copyFile.readAll().replace(MarkedTag, VariantTag);
    // The lock QSettings itself takes while it writes the file.
    QLockFile lock(fileName + QStringLiteral(".lock"));
    lock.lock();
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(cleaned) != cleaned.size() || !out.commit())
        qCWarning(RV_FRAMEWORK) << "settings file not cleaned:" << fileName << out.errorString();
}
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
        const QString fileName =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, QCoreApplication::applicationName())
                .fileName();
        dropUnreadableValues(fileName);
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
    // What cannot be read counts as missing, should Qt still throw on it.
    try {
        return m_settings->value(key, defaultValue);
    } catch (const std::exception &error) {
        qCWarning(RV_FRAMEWORK) << "settings value that cannot be read:" << key << error.what();
        return defaultValue;
    }
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void Settings::sync()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qCWarning(RV_FRAMEWORK) << "settings not written:" << m_settings->fileName();
}

QByteArray Settings::mainWindowGeometry() const
{
    return value(GeometryKey).toByteArray();
}

void Settings::setMainWindowGeometry(const QByteArray &geometry)
{
    m_settings->setValue(GeometryKey, geometry);
}

QByteArray Settings::mainWindowState() const
{
    return value(StateKey).toByteArray();
}

void Settings::setMainWindowState(const QByteArray &state)
{
    m_settings->setValue(StateKey, state);
}

QString Settings::lastFileDirectory() const
{
    return value(LastFileDirectoryKey).toString();
}

void Settings::setLastFileDirectory(const QString &directory)
{
    m_settings->setValue(LastFileDirectoryKey, directory);
}

QStringList Settings::recentFiles() const
{
    return value(RecentFilesKey).toStringList();
}

void Settings::setRecentFiles(const QStringList &files)
{
    m_settings->setValue(RecentFilesKey, files);
}

} // namespace omx
