// The single-instance channel between real processes: forwarding, bringing
// to the front, a socket left by a killed instance, messages that must be
// refused and simultaneous starts.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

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
    void badMessagesAreRefused_data();
    void badMessagesAreRefused();
    void simultaneousStartsElectOneInstance();

private:
    QProcess *startProbe(const QStringList &arguments, const QString &mode = QString());
    QStringList lines(QProcess *process);
    bool waitForLine(QProcess *process, const QString &line, int timeoutMs = 15000);
    QStringList linesAfter(QProcess *process, const QString &marker);
    bool runToEnd(QProcess *process);

    QString m_name;
    QTemporaryDir m_workDir;
    QList<QProcess *> m_processes;
    QHash<QProcess *, QByteArray> m_output;
};

void TestSingleInstance::init()
{
    // A channel of its own for every case, so that nothing left by an
    // earlier case or run interferes.
    m_name = QStringLiteral("RilvaneProbe-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(m_workDir.isValid());
}

void TestSingleInstance::cleanup()
{
    for (QProcess *process : qAsConst(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_processes.clear();
    m_output.clear();
}

QProcess *TestSingleInstance::startProbe(const QStringList &arguments, const QString &mode)
{
    QProcess *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RV_PROBE_NAME"), m_name);
    environment.insert(QStringLiteral("RV_PROBE_MODE"), mode);
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_workDir.path());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/SingleInstanceProbe"), arguments);
    m_processes.append(process);
    return process;
}

QStringList TestSingleInstance::lines(QProcess *process)
{
    m_output[process] += process->readAllStandardOutput();
    return QString::fromUtf8(m_output.value(process)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TestSingleInstance::waitForLine(QProcess *process, const QString &line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!lines(process).contains(line)) {
        if (timer.elapsed() > timeoutMs)
            return false;
        if (!process->waitForReadyRead(100) && process->state() == QProcess::NotRunning)
            return lines(process).contains(line);
    }
    return true;
}

QStringList TestSingleInstance::linesAfter(QProcess *process, const QString &marker)
{
    const QStringList all = lines(process);
    const int at = all.indexOf(marker);
    return at < 0 ? QStringList() : all.mid(at + 1);
}

bool TestSingleInstance::runToEnd(QProcess *process)
{
    if (!process->waitForFinished(20000))
        return false;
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
    QTest::newRow("no files") << QStringList() << QStringList();
    QTest::newRow("files in order") << QStringList { QStringLiteral("notes.txt"), QStringLiteral("/tmp/with blank.rvd"),
                                                     QStringLiteral("sub/c.txt") }
                                    << QStringList { work.absoluteFilePath(QStringLiteral("notes.txt")),
                                                     QStringLiteral("/tmp/with blank.rvd"),
                                                     work.absoluteFilePath(QStringLiteral("sub/c.txt")) };
    QTest::newRow("options are not files")
        << QStringList { QStringLiteral("-x"), QStringLiteral("d.txt"), QStringLiteral("-bringToFront") }
        << QStringList { work.absoluteFilePath(QStringLiteral("d.txt")) };
}

void TestSingleInstance::forwardsFilePathsInOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedPaths);

    QProcess *first = startProbe(QStringList());
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    QVERIFY(lines(first).contains(QStringLiteral("first")));

    QProcess *second = startProbe(arguments);
    QVERIFY(runToEnd(second));
    QVERIFY2(lines(second).contains(QStringLiteral("forwarded:1")), qPrintable(lines(second).join('|')));
    QVERIFY(!lines(second).contains(QStringLiteral("window")));

    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QStringList expected;
    for (const QString &path : qAsConst(expectedPaths))
        expected << QStringLiteral("open:") + path;
    expected << QStringLiteral("front");
    QCOMPARE(linesAfter(first, QStringLiteral("window")), expected);
}

void TestSingleInstance::commandLineFilesBeforeFirstWindow()
{
    // The first instance's own files arrive before the factory is asked for
    // the first window, which is asked exactly once.
    QProcess *first = startProbe({ QStringLiteral("a.txt"), QStringLiteral("-x"), QStringLiteral("b.rvd") });
    QVERIFY(waitForLine(first, QStringLiteral("window")));
    QTest::qWait(200);
    QCOMPARE(linesAfter(first, QStringLiteral("first")),
             (QStringList { QStringLiteral("open:a.txt"), QStringLiteral("open:b.rvd"), QStringLiteral("window") }));
}

void TestSingleInstance::staleSocketDoesNotBlock()
{
    QProcess *crashed = startProbe(QStringList());
    QVERIFY(waitForLine(crashed, QStringLiteral("window")));
    QString channel;
    for (const QString &line : lines(crashed)) {
        if (line.startsWith(QLatin1String("channel:")))
            channel = line.mid(8);
    }
    QVERIFY(!channel.isEmpty());
    // Only the same user may reach the channel.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(channel) & others, QFileDevice::Permissions());
    crashed->kill();
    QVERIFY(crashed->waitForFinished(5000));
    QVERIFY2(QFileInfo::exists(channel), "a killed instance leaves its socket behind");

    QProcess *next = startProbe(QStringList());
    QVERIFY(waitForLine(next, QStringLiteral("window")));
    QVERIFY(lines(next).contains(QStringLiteral("first")));

    QProcess *later = startProbe({ QStringLiteral("x.txt") });
    QVERIFY(runToEnd(later));
    QVERIFY(lines(later).contains(QStringLiteral("forwarded:1")));
    QVERIFY(waitForLine(next, QStringLiteral("front")));
    QVERIFY(lines(next).contains(QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath("x.txt")));
}

void TestSingleInstance::badMessagesAreRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("senderReport");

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
    QVERIFY(runToEnd(sender));
    QVERIFY2(lines(sender).contains(senderReport), qPrintable(lines(sender).join('|')));

    // The running instance took nothing from it and still serves others.
    QProcess *later = startProbe({ QStringLiteral("y.txt") });
    QVERIFY(runToEnd(later));
    QVERIFY(lines(later).contains(QStringLiteral("forwarded:1")));
    QVERIFY(waitForLine(first, QStringLiteral("front")));
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(linesAfter(first, QStringLiteral("window")),
             (QStringList { QStringLiteral("open:") + QDir(m_workDir.path()).absoluteFilePath("y.txt"),
                            QStringLiteral("front") }));
}

void TestSingleInstance::simultaneousStartsElectOneInstance()
{
    QList<QProcess *> probes;
    for (int i = 0; i < 4; ++i)
        probes << startProbe(QStringList());
    QElapsedTimer timer;
    timer.start();
    int finished = 0;
    while (finished < 3 && timer.elapsed() < 30000) {
        QTest::qWait(50);
        finished = 0;
        for (QProcess *probe : qAsConst(probes))
            finished += probe->state() == QProcess::NotRunning ? 1 : 0;
    }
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
    QCOMPARE(owners, 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
