#ifndef RV_SUPPORT_PROGRAMHOME_H
#define RV_SUPPORT_PROGRAMHOME_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A home of its own for whole starts of a program: settings, user data,
// cache and the single-instance channel's runtime folder, so that a start
// never sees the user's files or another test's running instance.
class ProgramHome
{
public:
    // The folders go below root, which must exist.
    explicit ProgramHome(const QString &root);

    QString root() const;
    // The system's environment with the home's folders, headless.
    QProcessEnvironment environment() const;

    // Starts the program in this home; extra variables go on top.
    void start(QProcess &process, const QString &program, const QStringList &arguments,
               const QProcessEnvironment &extra = QProcessEnvironment()) const;

    // Waits for the end of the process while the caller's event loop keeps
    // running (loopback servers in this process go on answering). The exit
    // code, or CrashedOrTimedOut.
    static constexpr int CrashedOrTimedOut = -1000;
    static int waitForExit(QProcess &process, int timeoutMs);
    // Waits for the next line of the process's standard output; empty when
    // none came in time or the process ended.
    static QString readLine(QProcess &process, int timeoutMs);

private:
    QString m_root;
};

#endif
