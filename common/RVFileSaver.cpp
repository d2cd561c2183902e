#include "common/RVFileSaver.h"

#include "common/RVWaitCursor.h"

#include <QSaveFile>

bool RVFileSaver::save(const QString &path, const QByteArray &bytes)
{
    m_errorString.clear();
    QSaveFile file(path);
    // Unbuffered, so that a write that stops short returns here and the next
    // one fails with the device's reason; a buffered flush would stop short
    // without one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_errorString = file.errorString();
        return false;
    }
    RVWaitCursor waitCursor;
    const char *data = bytes.constData();
    qint64 remaining = bytes.size();
    while (remaining > 0) {
        const qint64 written = file.write(data, remaining);
        if (written <= 0)
            break;
        data += written;
        remaining -= written;
    }
    // commit() would close the file and forget the error text, so the device
    // is checked before.
    if (remaining > 0 || file.error() != QFileDevice::NoError) {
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
