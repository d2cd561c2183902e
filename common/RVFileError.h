#ifndef RV_COMMON_RVFILEERROR_H
#define RV_COMMON_RVFILEERROR_H

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QString>

// Why a file operation failed, worded for the user: a translated message that
// names the file and a hint (usually the device's own error text). Views pass
// both on as notifyErrorOccured(message, hint).
struct RVFileError {
    QString message;
    QString hint;

    bool isNull() const { return message.isEmpty(); }

    // A path that exists but is neither a regular file nor a folder: a
    // device, a FIFO, a socket, or a link to one. Reading it may wait for
    // ever, and writing over it would replace the node.
    static bool isSpecialFile(const QString &path)
    {
        const QFileInfo info(path);
        return info.exists() && !info.isFile() && !info.isDir();
    }

    // The hint of a reader that refuses such a path.
    static QString specialFileHint() { return QCoreApplication::translate("RVFileError", "It is not a regular file."); }

    // The hint of a reader that refuses a file of size bytes, larger than
    // the limit it reads.
    static QString tooLargeHint(qint64 size, qint64 limit)
    {
        const QLocale locale;
        return QCoreApplication::translate("RVFileError", "The file is too large to be shown: %1 (at most %2).")
            .arg(locale.formattedDataSize(size, 1, QLocale::DataSizeSIFormat),
                 locale.formattedDataSize(limit, 0, QLocale::DataSizeSIFormat));
    }
};

#endif
