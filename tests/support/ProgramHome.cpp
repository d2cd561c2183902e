/*
 * Runs programs against config, data, cache and runtime folders below one root, which they find
 * through XDG variables. The constructor makes the folders, and start() sets the environment
 * before it launches the process. The two static waits then follow that process while events are
 * still handled.
 */
#include "support/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

ProgramHome::ProgramHome(const QString &root)
    : m_root(root)
{
    for (const char *folder : { "config", "data", "cache", "runtime" })
        QDir(m_root).mkpath(QLatin1String(folder));
    // Qt wants the runtime folder to be the user's alone.
    QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString ProgramHome::root() const
{
    return m_root;
}

QProcessEnvironment ProgramHome::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void ProgramHome::start(QProcess &process, const QString &program, const QStringList &arguments,
                        const QProcessEnvironment &extra) const
{
    QProcessEnvironment combined = environment();
    // Inserted last, so extra can replace the home's own variables, its folders included.
    combined.insert(extra);
    process.setProcessEnvironment(combined);
    process.start(program, arguments);
}

int ProgramHome::waitForExit(QProcess &process, int timeoutMs)
{
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    // A process that has already ended emits no further finished signal; waiting for it would use
    // up the whole timeout.
    if (process.state() != QProcess::NotRunning) {
        QSignalSpy finished(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        if (!finished.wait(timeoutMs)) {
            process.kill();
            // Reaps the killed process before the caller goes on to destroy the QProcess.
            process.waitForFinished();
            return CrashedOrTimedOut;
        }
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : CrashedOrTimedOut;
}

QString ProgramHome::readLine(QProcess &process, int timeoutMs)
{
    const bool lineOrExit = QTest::qWaitFor(
        [&process] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, timeoutMs);
    // A full line still buffered after the exit is returned, an unterminated last piece is not. A
    // blank line also comes back empty.
    if (!lineOrExit || !process.canReadLine())
        return QString();
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}
