// A small program on the single-instance application for the channel tests.
// It reports on stdout what reaches it: "first" when it owns the channel,
// "channel:<name>", "window" for each window the factory makes, "open:<path>"
// for each fileOpenRequest, "front" when a window is brought to the front,
// and, as a later instance, "forwarded:<1|0>".
//
// RV_PROBE_NAME sets the application name (one channel per test case).
// RV_PROBE_MODE makes a later instance send something the running instance
// must refuse: "oversize", a frame whose length exceeds the limit, and
// "hugecount", a short frame announcing an enormous list, both by hand,
// reporting "written" once the frame is out and the answer as
// "reply:<byte|none>"; "byhand", its own well-formed list (file paths made
// absolute, then "-bringToFront") the same way; "biglist", an argument list
// over the limit through sendOtherInstanceMessage; "channel", only the
// channel's name, without claiming it.
//
// RV_PROBE_SPAREFILES=N leaves the first instance N file descriptors beyond
// those it holds once it owns the channel.
//
// A file whose name starts with "hold" takes long to open: the instance
// reports it and then does nothing else, as a window that takes long to
// build, until a file of that path with ".go" appended exists.

#include "omq/QtMainWindow.h"
#include "omq/QtSingleApplication.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#include <cstdio>
#include <sys/resource.h>

namespace {

void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

class ProbeWindow : public omq::QtMainWindow
{
    Q_OBJECT

public slots:
    void bringToFront() { report(QStringLiteral("front")); }
};

class ProbeApplication : public omq::QtSingleApplication
{
    Q_OBJECT

public:
    ProbeApplication(int &argc, char **argv)
        : omq::QtSingleApplication(argc, argv, true, QStringLiteral("/Library/Preferences"))
    {
        const QString name = qEnvironmentVariable("RV_PROBE_NAME");
        if (!name.isEmpty())
            QCoreApplication::setApplicationName(name);
        connect(this, &ProbeApplication::fileOpenRequest, this, &ProbeApplication::onFileOpenRequest);
    }

protected:
    QMainWindow *createMainWindow() override
    {
        report(QStringLiteral("window"));
        return new ProbeWindow;
    }

private slots:
    void onFileOpenRequest(const QString &path)
    {
        report(QStringLiteral("open:") + path);
        if (!QFileInfo(path).fileName().startsWith(QLatin1String("hold")))
            return;
        while (!QFileInfo::exists(path + QStringLiteral(".go")))
            QThread::msleep(10);
    }
};

static QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

static int sendRawFrame(const QString &serverName, const QByteArray &frame)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(5000)) {
        report(QStringLiteral("reply:none"));
        return 0;
    }
    socket.write(frame);
    socket.waitForBytesWritten(5000);
    report(QStringLiteral("written"));
    char reply = 0;
    if ((socket.bytesAvailable() || socket.waitForReadyRead(5000)) && socket.getChar(&reply))
        report(QStringLiteral("reply:") + QLatin1Char(reply));
    else
        report(QStringLiteral("reply:none"));
    return 0;
}

// Leaves the process only the given number of descriptors beyond those open.
static void limitFileDescriptors(int spare)
{
    const int open = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    struct rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = rlim_t(open + spare);
    setrlimit(RLIMIT_NOFILE, &limit);
}

int main(int argc, char **argv)
{
    ProbeApplication application(argc, argv);
    const QString mode = qEnvironmentVariable("RV_PROBE_MODE");
    report(QStringLiteral("channel:") + application.serverName());
    if (mode == QLatin1String("channel"))
        return 0;
    if (application.isRunning()) {
        if (mode == QLatin1String("oversize")) {
            return sendRawFrame(application.serverName(),
                                bigEndian(omq::QtSingleApplication::MaxMessageSize + 1) + QByteArray(64 * 1024, 'x'));
        }
        if (mode == QLatin1String("hugecount"))
            return sendRawFrame(application.serverName(), bigEndian(4) + bigEndian(0x7fffffff));
        if (mode == QLatin1String("byhand")) {
            QStringList list = QCoreApplication::arguments();
            for (int i = 1; i < list.size(); ++i)
                list[i] = QDir::current().absoluteFilePath(list.at(i));
            list.append(QStringLiteral("-bringToFront"));
            QByteArray payload;
            QDataStream stream(&payload, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_5_15);
            stream << list;
            return sendRawFrame(application.serverName(), bigEndian(quint32(payload.size())) + payload);
        }
        QStringList arguments = QCoreApplication::arguments();
        if (mode == QLatin1String("biglist"))
            arguments.append(QString(omq::QtSingleApplication::MaxMessageSize / 2, QLatin1Char('x')));
        arguments.append(QStringLiteral("-bringToFront"));
        const bool sent = application.sendOtherInstanceMessage(arguments);
        report(QStringLiteral("forwarded:") + (sent ? QLatin1Char('1') : QLatin1Char('0')));
        return 0;
    }
    report(QStringLiteral("first"));
    if (qEnvironmentVariableIsSet("RV_PROBE_SPAREFILES"))
        limitFileDescriptors(qEnvironmentVariableIntValue("RV_PROBE_SPAREFILES"));
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

#include "SingleInstanceProbe.moc"
