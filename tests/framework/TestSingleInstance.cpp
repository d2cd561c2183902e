// The single-instance channel between real processes: forwarding, bringing
// to the front, a socket left by a killed instance, messages that must be
// refused, simultaneous starts, where the channel may live, other users on
// either end, and floods of connections.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtEndian>
#include <QtTest>

#include "omq/QtSingleApplication.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The other user in the tests that need root. No account has to exist, since chown() and seteuid()
// take bare numbers; chown() uses it as the group too.
const uid_t Nobody = 65534;

// A connected local socket to the path, or -1.
int connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    // On Linux this limit also bounds connect() on a local socket. Without it a listener whose
    // queue is full would hold the test up for good; with it the attempt fails after two seconds.
    struct timeval timeout = { 2, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // Cuts a path that does not fit and still ends it with a zero.
    qstrncpy(address.sun_path, native.constData(), sizeof(address.sun_path));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    // The descriptor belongs to the caller; the tests put it in m_sockets, which cleanup() closes.
    return fd;
}

// How many of the connections the other end has not closed.
int openConnections(const QList<int> &fds)
{
    int open = 0;
    for (int fd : fds) {
        char byte = 0;
        // Peeks without waiting, so nothing is consumed. EAGAIN means open with nothing to read, 0
        // means the other end has closed. Three sockets that give EAGAIN, 0 and ECONNRESET count
        // as one open connection; one with a byte waiting is not counted either.
        const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        open += got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 1 : 0;
    }
    return open;
}

// Builds a message as it goes over the channel: the payload's size as four big-endian bytes, then
// the list as a QDataStream writes it. For the list {"a"} the payload is 4 bytes of count, 4 of
// string length and 2 of UTF-16, so the frame is 14 bytes long and starts with 00 00 00 0a.
QByteArray frameOf(const QStringList &arguments)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // A fixed version keeps the bytes the same whichever Qt the test is built with.
    stream.setVersion(QDataStream::Qt_5_15);
    stream << arguments;
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    return frame + payload;
}

// Resident memory of a process as Linux reports it, or -1 when the process is gone or the line is
// missing. Callers have to check for -1 before they subtract.
qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:     5120 kB" the label's six characters are dropped, the blanks trimmed and
        // the first word taken, which gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Uses lstat(), so a link is judged as a link and fails even if it points to a private folder.
// Others may read but not write: mode 0755 passes, 0775 does not.
bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

// Each case runs SingleInstanceProbe processes on a channel name of its own and judges them by the
// lines they print, such as "first", "window", "open:" with a path, "front" and "forwarded:1". The
// helpers gather that output. Processes, sockets and a lasting child are kept in members rather
// than locals, because a failed check returns from the test at once and cleanup() still has to end
// them.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forwardsFilePathsInOrder_data();
    void forwardsFilePathsInOrder();
    void commandLineFilesBeforeFirstWindow();
    void staleSocketDoesNotBlock();
    void answersWhileAListIsOpened();
    void badMessagesAreRefused_data();
    void badMessagesAreRefused();
    void simultaneousStartsElectOneInstance();
    void channelLivesInAPrivateFolder_data();
    void channelLivesInAPrivateFolder();
    void untrustedFolderIsNotUsed_data();
    void untrustedFolderIsNotUsed();
    void listenerOfAnotherUserIsNotTrusted();
    void senderOfAnotherUserIsRefused();
    void floodOfIdleConnectionsKeepsTheChannel_data();
    void floodOfIdleConnectionsKeepsTheChannel();
    void floodOfUnfinishedMessagesHoldsLittleMemory();

private:
    QString channelName();
    QString deepFolder();
    void expectForwarding(QProcess *first, const QString &file);
    QProcess *startProbe(const QStringList &arguments, const QString &mode = QString());
    QStringList lines(QProcess *process);
    bool waitForLine(QProcess *process, const QString &line, int timeoutMs = 15000);
    QStringList linesAfter(QProcess *process, const QString &marker);
    bool runToEnd(QProcess *process);

    QString m_name;
    // Shared by all cases and the working folder of every probe, so a relative file name on a
    // probe's command line is resolved here.
    QTemporaryDir m_workDir;
    // A folder of the current case's own.
    QString m_caseDir;
    // Owned by this list; startProbe() adds to it and cleanup() deletes the processes.
    QList<QProcess *> m_processes;
    // All a process has printed so far. Reading from a QProcess removes the data, so it has to be
    // kept here for later checks.
    QHash<QProcess *, QByteArray> m_output;
    // Environment of the probes beyond the test's own; an empty value
    // removes the variable.
    QHash<QString, QString> m_environment;
    // Descriptors that stay open until cleanup(), which lets a test hold a flood of connections
    // while it starts further probes.
    QList<int> m_sockets;
    // Forked children that do not end by themselves.
    QList<pid_t> m_children;
};

void TestSingleInstance::init()
{
    // A channel of its own for every case, so that nothing left by an
    // earlier case or run interferes.
    m_name = QStringLiteral("RilvaneProbe-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(m_workDir.isValid());
    // The last eight characters of the random name keep the cases' folders apart within the shared
    // work folder.
    m_caseDir = m_workDir.path() + QLatin1Char('/') + m_name.right(8);
    QVERIFY(QDir().mkpath(m_caseDir));
}

// Runs after a failed case too, so a probe left running cannot reach into the next one.
void TestSingleInstance::cleanup()
{
    for (QProcess *process : qAsConst(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            // Waits for the end, so that the process is gone before its QProcess is deleted.
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_processes.clear();
    m_output.clear();
    // Otherwise one case's folders and limits would apply to the probes of the next.
    m_environment.clear();
    for (int fd : qAsConst(m_sockets))
        ::close(fd);
    m_sockets.clear();
    // The forked listener loops without end, so it has to be killed; waitpid() then collects it,
    // as it would stay a zombie otherwise.
    for (pid_t child : qAsConst(m_children)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    m_children.clear();
}

// Returns without waiting for the process to start; tests use waitForLine() or runToEnd() for
// that. The process stays owned by m_processes, so callers must not delete it.
QProcess *TestSingleInstance::startProbe(const QStringList &arguments, const QString &mode)
{
    QProcess *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RV_PROBE_NAME"), m_name);
    environment.insert(QStringLiteral("RV_PROBE_MODE"), mode);
    // Applied after the test's own environment and the two probe variables, so an entry here wins
    // over them.
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it) {
        if (it.value().isEmpty())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_workDir.path());
    // Errors go straight to the test's own error output, which keeps them out of the lines that
    // are compared.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe has to lie in the same folder as the test program.
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/SingleInstanceProbe"), arguments);
    m_processes.append(process);
    return process;
}

// Returns everything printed so far, not just what is new. The last entry may be an unfinished
// line: "first" followed by a line end and "win" gives two entries, so callers look for whole
// lines and wait until they come.
QStringList TestSingleInstance::lines(QProcess *process)
{
    m_output[process] += process->readAllStandardOutput();
    return QString::fromUtf8(m_output.value(process)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Looks at the whole output, so a line printed before the call counts and ends the wait at once.
// To wait for a second copy of the same line this is not enough.
bool TestSingleInstance::waitForLine(QProcess *process, const QString &line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!lines(process).contains(line)) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // A wait that brings nothing is normal and just starts the next round. The search ends
        // early when the process has ended too, after one more look at output that arrived with
        // its end.
        if (!process->waitForReadyRead(100) && process->state() == QProcess::NotRunning)
            return lines(process).contains(line);
    }
    return true;
}

// Does not wait, so the last line of interest must have been waited for before. The first copy of
// the marker counts: "first", "window", "open:/a", "front" with the marker "window" gives the last
// two. The result is empty both for a missing marker and for nothing after it.
QStringList TestSingleInstance::linesAfter(QProcess *process, const QString &marker)
{
    const QStringList all = lines(process);
    const int at = all.indexOf(marker);
    return at < 0 ? QStringList() : all.mid(at + 1);
}

bool TestSingleInstance::runToEnd(QProcess *process)
{
    // This wait also returns false for a process already known to have ended, so runToEnd() has to
    // come before anything else that could notice the end.
    if (!process->waitForFinished(20000))
        return false;
    // Collects the last output, so that the caller's checks see all of it.
    lines(process);
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

void TestSingleInstance::forwardsFilePathsInOrder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedPaths");

    // Relative paths are resolved in the later instance's folder, where the
    // user typed them.
    const QDir work(m_workDir.path());
    // Even a start without files sends a message; the running instance answers it by coming to the
    // front.
    QTest::newRow("no files") << QStringList() << QStringList();
    // The two relative names gain the work folder, while the absolute one has to pass unchanged,
    // blank included.
    QTest::newRow("files in order") << QStringList { QStringLiteral("notes.txt"), QStringLiteral("/tmp/with blank.rvd"),
                                                     QStringLiteral("sub/c.txt") }
                                    << QStringList { work.absoluteFilePath(QStringLiteral("notes.txt")),
                                                     QStringLiteral("/tmp/with blank.rvd"),
                                                     work.absoluteFilePath(QStringLiteral("sub/c.txt")) };
    // Words with a leading dash must not be opened as files, wherever they stand among the
    // arguments.
    QTest::newRow("options are not files")
        << QStringList { QStringLiteral("-x"), QStringLiteral("d.txt"), QStringLiteral("-bringToFront") }
        << QStringList { work.absoluteFilePath(QStringLiteral("d.txt")) };
}

void TestSingleInstance::forwardsFilePathsInOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedPaths);

    QProcess *first = startProbe(QStringList());
    // The second probe may start only when the first one holds the channel; otherwise either could
    // become the first.
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    QVERIFY(lines(first).contains(QStringLiteral("first")));

    QProcess *second = startProbe(arguments);
    QVERIFY(runToEnd(second));
    QVERIFY2(lines(second).contains(QStringLiteral("forwarded:1")), qPrintable(lines(second).join('|')));
    // A start that has handed over its files must end without opening a window of its own.
    QVERIFY(!lines(second).contains(QStringLiteral("window")));

    // The front line is expected after the open lines, so once it is there the list can be
    // compared as a whole.
    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QStringList expected;
    for (const QString &path : qAsConst(expectedPaths))
        expected << QStringLiteral("open:") + path;
    expected << QStringLiteral("front");
    // The exact comparison covers the order and also rules out extra lines. Without files just
    // "front" is left.
    QCOMPARE(linesAfter(first, QStringLiteral("window")), expected);
}

void TestSingleInstance::commandLineFilesBeforeFirstWindow()
{
    // The first instance's own files arrive before the factory is asked for
    // the first window, which is asked exactly once.
    QProcess *first = startProbe({ QStringLiteral("a.txt"), QStringLiteral("-x"), QStringLiteral("b.rvd") });
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    // Leaves time for a second, unwanted window line to show up before the output is compared.
    QTest::qWait(200);
    // The instance's own files appear as they were typed, whereas forwarded ones arrive as
    // absolute paths.
    QCOMPARE(linesAfter(first, QStringLiteral("first")),
             (QStringList { QStringLiteral("open:a.txt"), QStringLiteral("open:b.rvd"), QStringLiteral("window") }));
}

void TestSingleInstance::staleSocketDoesNotBlock()
{
    QProcess *crashed = startProbe(QStringList());
    QVERIFY(waitForLine(crashed, QStringLiteral("window")));
    QString channel;
    for (const QString &line : lines(crashed)) {
        // "channel:" is eight characters long; the rest of the line is the socket's path.
        if (line.startsWith(QLatin1String("channel:")))
            channel = line.mid(8);
    }
    QVERIFY(!channel.isEmpty());
    // Only the same user may reach the channel.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask keeps the group's and others' bits alone, so mode 0600 passes and 0660 does not.
    QCOMPARE(QFile::permissions(channel) & others, QFileDevice::Permissions());
    // A kill cannot be caught, so the probe has no chance to remove its socket; that is the state
    // the next start has to cope with.
    crashed->kill();
    QVERIFY(crashed->waitForFinished(5000));
    // If the file were gone, the rest of the test would pass without meeting a stale socket.
    QVERIFY2(QFileInfo::exists(channel), "a killed instance leaves its socket behind");

    QProcess *next = startProbe(QStringList());
    QVERIFY(waitForLine(next, QStringLiteral("window")));
    QVERIFY(lines(next).contains(QStringLiteral("first")));

    // Being first is not enough: the new owner must also receive messages at the channel it took
    // over.
    QProcess *later = startProbe({ QStringLiteral("x.txt") });
    QVERIFY(runToEnd(later));
    QVERIFY(lines(later).contains(QStringLiteral("forwarded:1")));
    QVERIFY(waitForLine(next, QStringLiteral("front")));
    QVERIFY(lines(next).contains(QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath("x.txt")));
}

void TestSingleInstance::answersWhileAListIsOpened()
{
    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));

    // A long list whose files open slowly; the instance must take a later
    // start's list before it is through, wherever it is held up.
    const QString holdA = m_caseDir + QStringLiteral("/hold-a.txt");
    const QString holdB = m_caseDir + QStringLiteral("/hold-b.txt");
    // The whole list is p, hold-a, q0 to q49, hold-b and r: 54 files, with one place to stop near
    // each end.
    QStringList batch { m_caseDir + QStringLiteral("/p.txt"), holdA };
    for (int i = 0; i < 50; ++i)
        batch << m_caseDir + QStringLiteral("/q%1.txt").arg(i);
    batch << holdB << m_caseDir + QStringLiteral("/r.txt");
    QProcess *slow = startProbe(batch);
    // The sender has to end although nothing has released hold-a yet, so its answer cannot depend
    // on the files having been opened.
    QVERIFY(runToEnd(slow));
    QVERIFY(lines(slow).contains(QStringLiteral("forwarded:1")));
    QVERIFY(waitForLine(first, QStringLiteral("open:") + holdA));

    // The later list is on its way before the first slow file ends, and is
    // answered while the list is still held up at its second.
    QProcess *later = startProbe({ QStringLiteral("s.txt") }, QStringLiteral("byhand"));
    // Waits until the message is out before hold-a is released, so that it already lies there when
    // the instance goes on.
    QVERIFY(waitForLine(later, QStringLiteral("written")));
    // Opening for writing creates the empty file the probe waits for; the temporary QFile closes
    // it at the end of the statement.
    QVERIFY(QFile(holdA + QStringLiteral(".go")).open(QIODevice::WriteOnly));
    QVERIFY(runToEnd(later));
    QVERIFY2(lines(later).contains(QStringLiteral("reply:A")), qPrintable(lines(later).join('|')));
    QVERIFY(waitForLine(first, QStringLiteral("open:") + holdB));
    // The last file, r.txt, must still be unopened; this shows that the answer came before the
    // list was through.
    QVERIFY(!lines(first).contains(QStringLiteral("open:") + batch.last()));

    // The later list joins the one being opened; the window comes forward
    // once at the end.
    QVERIFY(QFile(holdB + QStringLiteral(".go")).open(QIODevice::WriteOnly));
    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QStringList expected;
    for (const QString &path : qAsConst(batch))
        expected << QStringLiteral("open:") + path;
    expected << QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath(QStringLiteral("s.txt"))
             << QStringLiteral("front");
    // Makes 56 lines: the 54 files in their order, then s.txt from the later start, then a single
    // "front" for both lists.
    QCOMPARE(linesAfter(first, QStringLiteral("window")), expected);
}

void TestSingleInstance::badMessagesAreRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("senderReport");

    // The first two rows look for the instance's answer R, the last one for a sender that reports
    // that nothing was forwarded.
    QTest::newRow("frame over the limit") << "oversize"
                                          << "reply:R";
    QTest::newRow("list count beyond the frame") << "hugecount"
                                                 << "reply:R";
    QTest::newRow("argument list over the limit") << "biglist"
                                                  << "forwarded:0";
}

void TestSingleInstance::badMessagesAreRefused()
{
    QFETCH(QString, mode);
    QFETCH(QString, senderReport);

    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));

    QProcess *sender = startProbe(QStringList(), mode);
    // A refused sender still has to end normally with exit code 0.
    QVERIFY(runToEnd(sender));
    QVERIFY2(lines(sender).contains(senderReport), qPrintable(lines(sender).join('|')));

    // The running instance took nothing from it and still serves others.
    QProcess *later = startProbe({ QStringLiteral("y.txt") });
    QVERIFY(runToEnd(later));
    QVERIFY(lines(later).contains(QStringLiteral("forwarded:1")));
    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QCOMPARE(first->state(), QProcess::Running);
    // A refused message may not even bring the window forward: a "front" or "open:" line from it
    // would stand before y.txt and break this comparison.
    QCOMPARE(linesAfter(first, QStringLiteral("window")),
             (QStringList { QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath("y.txt"),
                            QStringLiteral("front") }));
}

void TestSingleInstance::simultaneousStartsElectOneInstance()
{
    // All four are started without waiting in between, so that they compete for the channel.
    QList<QProcess *> probes;
    for (int i = 0; i < 4; ++i)
        probes << startProbe(QStringList());
    QElapsedTimer timer;
    timer.start();
    int finished = 0;
    // Stops at three ended probes or after 30 seconds. The count starts from zero in each round,
    // so no process is counted twice.
    while (finished < 3 && timer.elapsed() < 30000) {
        // Runs the event loop, through which each QProcess learns that its process has ended; a
        // plain sleep would leave the states unchanged.
        QTest::qWait(50);
        finished = 0;
        for (QProcess *probe : qAsConst(probes))
            finished += probe->state() == QProcess::NotRunning ? 1 : 0;
    }
    // A fourth ended probe would fail here as well, since one instance has to stay.
    QCOMPARE(finished, 3);

    int owners = 0;
    for (QProcess *probe : qAsConst(probes)) {
        const QStringList output = lines(probe);
        if (output.contains(QStringLiteral("first"))) {
            ++owners;
            QCOMPARE(probe->state(), QProcess::Running);
        } else {
            QCOMPARE(probe->exitCode(), 0);
            QVERIFY2(output.contains(QStringLiteral("forwarded:1")), qPrintable(output.join('|')));
        }
    }
    // Two owners would mean two windows, none would mean that the starts all gave way to each
    // other.
    QCOMPARE(owners, 1);
}

// Asks a probe in its "channel" mode, which prints the path and ends. The probe gets the current
// m_environment, so the folders set there must be the same as for the instance under test. Returns
// an empty string on failure.
QString TestSingleInstance::channelName()
{
    QProcess *probe = startProbe(QStringList(), QStringLiteral("channel"));
    if (!runToEnd(probe))
        return QString();
    for (const QString &line : lines(probe)) {
        if (line.startsWith(QLatin1String("channel:")))
            return line.mid(8);
    }
    return QString();
}

QString TestSingleInstance::deepFolder()
{
    QString folder = m_caseDir + QStringLiteral("/runtime");
    // A local socket's address holds 108 bytes on Linux, so a path of 160 characters cannot fit.
    // Each round adds 26 characters: from 70 it takes four, to 174.
    while (folder.size() < 160)
        folder += QStringLiteral("/a-rather-long-folder-name");
    QDir().mkpath(folder);
    // Open to the owner alone, so that its depth is the one reason not to use it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

// A later start hands the file to the first instance, which is still the
// first and still answers.
void TestSingleInstance::expectForwarding(QProcess *first, const QString &file)
{
    QProcess *later = startProbe({ file });
    // A failed check here returns from this helper, not from the test that called it.
    QVERIFY(runToEnd(later));
    QVERIFY2(lines(later).contains(QStringLiteral("forwarded:1")), qPrintable(lines(later).join('|')));
    // An earlier "front" would end this wait at once, so the tests call this helper once per first
    // instance.
    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QVERIFY(lines(first).contains(QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath(file)));
}

void TestSingleInstance::channelLivesInAPrivateFolder_data()
{
    QTest::addColumn<QString>("setting");
    // Changes nothing about the runtime folder: the probe gets the one of the test's own
    // environment.
    QTest::newRow("the runtime folder") << "runtime";
    QTest::newRow("no runtime folder") << "none";
    QTest::newRow("a runtime folder of another user: never the shared temporary folder") << "foreign";
    QTest::newRow("a runtime folder too deep for a socket name") << "deep";
    QTest::newRow("a relative runtime folder counts as none") << "relative";
}

void TestSingleInstance::channelLivesInAPrivateFolder()
{
    QFETCH(QString, setting);
    if (setting == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("needs root to give a folder to another user");
    const QString shared = m_caseDir + QStringLiteral("/shared-tmp");
    QVERIFY(QDir().mkpath(shared));
    // Mode 01777 is that of a usual shared temporary folder, where everyone may create files. A
    // socket placed directly in it would fail isPrivateFolder() below.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    m_environment.insert(QStringLiteral("TMPDIR"), shared);
    // The empty value makes startProbe() remove the variable instead of setting it to nothing.
    if (setting == QLatin1String("none"))
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    else if (setting == QLatin1String("deep"))
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), deepFolder());
    if (setting == QLatin1String("relative")) {
        // A private folder as seen from the probe's working folder.
        const QString relative = QFileInfo(m_caseDir).fileName() + QStringLiteral("/relative-runtime");
        // The probe gets a name such as "1a2b3c4d/relative-runtime", which does exist as seen from
        // its working folder.
        QVERIFY(QDir(m_workDir.path()).mkpath(relative));
        // Mode 0700 leaves the relative path as the one thing wrong with this folder.
        QVERIFY(::chmod(QFile::encodeName(m_workDir.filePath(relative)).constData(), 0700) == 0);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), relative);
    }
    if (setting == QLatin1String("foreign")) {
        const QString foreign = m_caseDir + QStringLiteral("/foreign-runtime");
        QVERIFY(QDir().mkpath(foreign));
        QVERIFY(::chmod(QFile::encodeName(foreign).constData(), 0700) == 0);
        // The mode is private but the owner is not us, so a check of the mode alone would accept
        // it.
        QVERIFY(::chown(QFile::encodeName(foreign).constData(), Nobody, Nobody) == 0);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), foreign);
    }

    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    QString channel;
    for (const QString &line : lines(first)) {
        if (line.startsWith(QLatin1String("channel:")))
            channel = line.mid(8);
    }
    QVERIFY(!channel.isEmpty());
    QVERIFY2(QFileInfo(channel).isAbsolute(), qPrintable(channel));
    // Room for the terminating zero in every platform's socket address.
    QVERIFY2(QFile::encodeName(channel).size() < 104, qPrintable(channel));
    QVERIFY2(isPrivateFolder(QFileInfo(channel).path()), qPrintable(channel));
    expectForwarding(first, QStringLiteral("p.txt"));
}

void TestSingleInstance::untrustedFolderIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder others can write") << "writable";
    QTest::newRow("a link to a folder") << "link";
    QTest::newRow("a folder of another user") << "foreign";
}

void TestSingleInstance::untrustedFolderIsNotUsed()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("needs root to give a folder to another user");

    // A runtime folder too deep for a socket leaves the folder of our own in
    // the temporary folder, which someone else made first.
    const QString shared = m_caseDir + QStringLiteral("/shared-tmp");
    QVERIFY(QDir().mkpath(shared));
    m_environment.insert(QStringLiteral("TMPDIR"), shared);
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), deepFolder());
    // The name that our folder would have, for example omq-1000 for user 1000; making it first is
    // what another user could do.
    const QString taken = shared + QStringLiteral("/omq-") + QString::number(::geteuid());
    if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(m_caseDir + QStringLiteral("/elsewhere")));
        // The folder behind the link is our own, so a check that followed the link would accept
        // it.
        QVERIFY(QFile::link(m_caseDir + QStringLiteral("/elsewhere"), taken));
    } else {
        QVERIFY(QDir().mkpath(taken));
        // Each kind gets one thing wrong: "writable" is ours but open to all, "foreign" is closed
        // with mode 0700 but given to another user below.
        QVERIFY(::chmod(QFile::encodeName(taken).constData(), kind == QLatin1String("writable") ? 0777 : 0700) == 0);
        if (kind == QLatin1String("foreign"))
            QVERIFY(::chown(QFile::encodeName(taken).constData(), Nobody, Nobody) == 0);
    }

    // Single instance is off rather than in someone else's hands.
    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    // The line has to be exactly "channel:" with no path after it, which means that no channel is
    // in use.
    QVERIFY2(lines(first).contains(QStringLiteral("channel:")), qPrintable(lines(first).join('|')));
    // Without a channel the program still has to start as a normal first instance with its window.
    QVERIFY(lines(first).contains(QStringLiteral("first")));
    // Sockets are listed only with QDir::System, so without that flag one left in the folder would
    // go unnoticed here.
    QVERIFY(QDir(taken).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

void TestSingleInstance::listenerOfAnotherUserIsNotTrusted()
{
    if (::geteuid() != 0)
        QSKIP("needs root to listen as another user");
    // Asked for while no instance is running, so that the name is still free for the listener.
    const QString channel = channelName();
    QVERIFY(!channel.isEmpty());

    // Another user's listener at our channel's name, which passes on what
    // it receives.
    int received[2];
    QVERIFY(::pipe(received) == 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(channel).constData(), sizeof(address.sun_path));
    // Bound before the fork and thus still as root, because another user could not create a socket
    // in our private folder. The child changes its user after that.
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The credentials a listener shows are those it listened with.
        if (::seteuid(Nobody) != 0 || ::listen(listener, 8) != 0)
            ::_exit(1);
        // Serves one connection after another and never returns, so the child cannot run on into
        // the rest of the test.
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            char buffer[4096];
            ssize_t got = 0;
            while (connection >= 0 && (got = ::read(connection, buffer, sizeof(buffer))) > 0) {
                if (::write(received[1], buffer, size_t(got)) < 0)
                    ::_exit(1);
            }
            if (connection >= 0)
                ::close(connection);
        }
    }
    // Recorded right after the fork, so that cleanup() ends the child even if a later check fails.
    m_children.append(child);
    ::close(listener);
    ::close(received[1]);
    m_sockets.append(received[0]);

    // The start takes the channel over and tells the stranger nothing.
    QProcess *start = startProbe({ QStringLiteral("secret.txt") });
    QVERIFY(waitForLine(start, QStringLiteral("window")));
    // Somebody does listen at the channel, yet the start has to count itself as first instead of
    // handing its file over.
    QVERIFY2(lines(start).contains(QStringLiteral("first")), qPrintable(lines(start).join('|')));
    char byte = 0;
    QCOMPARE(::recv(received[0], &byte, 1, MSG_DONTWAIT), ssize_t(-1));
    expectForwarding(start, QStringLiteral("q.txt"));
}

void TestSingleInstance::senderOfAnotherUserIsRefused()
{
    if (::geteuid() != 0)
        QSKIP("needs root to connect as another user");
    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    const QString channel = channelName();
    // A well-formed message, so that a refusal cannot be put down to its contents.
    const QByteArray frame = frameOf({ QStringLiteral("probe"), QStringLiteral("/tmp/planted.txt") });
    // The child only makes system calls: nothing of Qt after the fork.
    const QByteArray channelPath = QFile::encodeName(channel);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child reports through its exit code: 0 for refused, 1 for answered, 2 for no change of
    // user, 3 for no connection. It leaves by _exit(), which skips the clean-up of the Qt objects
    // it shares with the parent's copy.
    if (child == 0) {
        // Another user as the peer sees it, still able to reach our folder.
        if (::seteuid(Nobody) != 0)
            ::_exit(2);
        ::setfsuid(0);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        ::strncpy(address.sun_path, channelPath.constData(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            ::_exit(3);
        // The instance may close the connection before the frame is sent:
        // that is a refusal too, not a broken pipe that kills the child.
        if (::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size())
            ::_exit(0);
        struct pollfd wait = { fd, POLLIN, 0 };
        char reply = 0;
        // When the instance closes the connection, poll() returns 1 but read() gives 0, so that
        // counts as no answer, and so do five seconds of silence. Any byte at all counts as an
        // answer.
        const bool answered = ::poll(&wait, 1, 5000) == 1 && ::read(fd, &reply, 1) == 1;
        ::_exit(answered ? 1 : 0);
    }
    int status = 0;
    // The child ends by itself and is collected here, so it does not go into m_children.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    expectForwarding(first, QStringLiteral("r.txt"));
    // The planted path must not appear: the output holds r.txt and one "front", nothing else.
    QCOMPARE(linesAfter(first, QStringLiteral("window")),
             (QStringList { QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath("r.txt"),
                            QStringLiteral("front") }));
}

void TestSingleInstance::floodOfIdleConnectionsKeepsTheChannel_data()
{
    QTest::addColumn<int>("spareFiles");
    // The number is passed to the probe. With 64 the instance's own limit on connections can come
    // into play, with 6 the descriptors run short first.
    QTest::newRow("more connections than the instance keeps") << 64;
    QTest::newRow("no file descriptor left to accept with") << 6;
}

void TestSingleInstance::floodOfIdleConnectionsKeepsTheChannel()
{
    QFETCH(int, spareFiles);
    m_environment.insert(QStringLiteral("RV_PROBE_SPAREFILES"), QString::number(spareFiles));
    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    // The limit is meant for the first instance alone; the probes started from here on run without
    // it.
    m_environment.remove(QStringLiteral("RV_PROBE_SPAREFILES"));
    const QString channel = channelName();

    for (int i = 0; i < 250; ++i) {
        const int fd = connectTo(channel);
        // Some attempts may fail once the instance is full. They are left out, and the check below
        // demands merely that one got through.
        if (fd >= 0)
            m_sockets.append(fd);
    }
    QVERIFY(!m_sockets.isEmpty());
    // A later start needs two descriptors (its check and its message). While
    // the flood holds all the instance has, the later start may be turned
    // away; the held connections time out, and then it gets through.
    const int canHold = qMin(omq::QtSingleApplication::MaxPendingConnections, spareFiles - 2);
    // Asked again and again for up to 30 seconds, since the instance needs time to let idle
    // connections go.
    QTRY_VERIFY_WITH_TIMEOUT(openConnections(m_sockets) <= canHold, 30000);
    expectForwarding(first, QStringLiteral("s.txt"));
}

void TestSingleInstance::floodOfUnfinishedMessagesHoldsLittleMemory()
{
    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    const QString channel = channelName();
    // Measured after the window is up and the channel has been asked for, so that start-up does
    // not count as growth.
    const qint64 before = residentKiB(first->processId());
    QVERIFY(before > 0);

    // Each announces the largest message and sends all of it but a byte.
    constexpr int Connections = 128;
    // One byte less than announced, so no message is ever complete and the instance has to go on
    // waiting for the rest.
    const qint64 body = omq::QtSingleApplication::MaxMessageSize - 1;
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(omq::QtSingleApplication::MaxMessageSize), header.data());
    // Body bytes taken so far per descriptor. A connection that is closed or fails is set to the
    // full size, which takes it out of the loop below.
    QHash<int, qint64> sent;
    for (int i = 0; i < Connections; ++i) {
        const int fd = connectTo(channel);
        if (fd < 0)
            continue;
        m_sockets.append(fd);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        // The instance may already have closed the connection; without MSG_NOSIGNAL the broken
        // pipe would kill the test. Such a connection does not enter the table.
        if (::send(fd, header.constData(), 4, MSG_NOSIGNAL) == 4)
            sent.insert(fd, 0);
    }
    const QByteArray chunk(64 * 1024, 'x');
    // Write until the instance takes nothing more for a second.
    for (;;) {
        // Built anew in each round from the connections that still have bytes to send.
        QVector<struct pollfd> waiting;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
            if (it.value() < body)
                waiting.append({ it.key(), POLLOUT, 0 });
        }
        // Ends when nothing is left to send, or when for a second no connection can take more,
        // which is what happens once the instance stops reading.
        if (waiting.isEmpty() || ::poll(waiting.data(), nfds_t(waiting.size()), 1000) <= 0)
            break;
        for (const struct pollfd &entry : qAsConst(waiting)) {
            // A closed connection would be reported in every round, so without this the loop would
            // never come to rest.
            if (entry.revents & (POLLERR | POLLHUP)) {
                sent[entry.fd] = body;
            } else if (entry.revents & POLLOUT) {
                // The last piece is cut to size: with 65535 bytes left it sends those and not the
                // chunk's 65536, since one byte more would complete the message. The sockets do
                // not block, so a full one cannot hold up the others.
                const ssize_t written = ::send(entry.fd, chunk.constData(),
                                               size_t(qMin<qint64>(chunk.size(), body - sent[entry.fd])), MSG_NOSIGNAL);
                if (written > 0)
                    sent[entry.fd] += written;
                else if (errno != EAGAIN)
                    sent[entry.fd] = body;
            }
        }
    }
    const qint64 grown = residentKiB(first->processId()) - before;
    // Both sides are in KiB, so the bound is 64 MiB; spread over 128 connections that is 512 KiB
    // each.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
    // The unfinished connections are still open on this side, as cleanup() closes them later, and
    // the instance has to serve a new start all the same.
    expectForwarding(first, QStringLiteral("t.txt"));
}

// The test itself shows no window, so it runs without a GUI application and needs no display of
// its own.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
