#ifndef RV_TESTS_FRAMEWORK_TESTFILES_H
#define RV_TESTS_FRAMEWORK_TESTFILES_H

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Writes a small file for a test, creating its folder; true on success.
inline bool writeTestFile(const QString &path, const QByteArray &content = QByteArray())
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

#endif
