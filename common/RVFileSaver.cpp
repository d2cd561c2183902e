#include "common/RVFileSaver.h"

#include "common/RVWaitCursor.h"

#include <QSaveFile>

bool RVFileSaver::save(const QString &path, const QByteArray &bytes)
{
    m_errorString.clear();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_errorString = file.errorString();
        return false;
    }
    RVWaitCursor waitCursor;
    // A write that stops short (a file-size limit, a disk that fills up) sets
    // no error; the next write then fails with the device's reason.
    const char *data = bytes.constData();
    qint64 remaining = bytes.size();
    while (remaining > 0) {
        const qint64 written = file.write(data, remaining);
        if (written <= 0)
            break;
        data += written;
        remaining -= written;
    }
    // commit() would close the file and forget the error text, so the buffer
    // is flushed and checked before.
    if (remaining > 0 || !file.flush() || file.error() != QFileDevice::NoError) {
        m_errorString = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_errorString = file.errorString();
        return false;
    }
    return true;
}
