#ifndef RVTESTENVIRONMENT_H
#define RVTESTENVIRONMENT_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Every test keeps its single-instance channel in a runtime folder of its own
// (beside its configuration home), so tests running side by side, or a
// rilvane on the same desktop, never answer each other.
inline void rvUsePrivateRuntimeFolder()
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString home = config.isEmpty() ? QDir::tempPath() + QStringLiteral("/rilvane-test")
                                          : QFileInfo(QString::fromLocal8Bit(config)).absolutePath();
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

// A QtTest main whose application object is rilvane's own.
#define RV_APPLICATION_TEST_MAIN(TestObject) \
    int main(int argc, char **argv) \
    { \
        rvUsePrivateRuntimeFolder(); \
        RVApplication application(argc, argv); \
        TestObject test; \
        return QTest::qExec(&test, argc, argv); \
    }

#endif
