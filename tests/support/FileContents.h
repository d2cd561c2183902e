#ifndef RV_SUPPORT_FILECONTENTS_H
#define RV_SUPPORT_FILECONTENTS_H

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file, empty when it cannot be read.
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file's bytes; true when all of them were written.
inline bool writeContents(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#endif
