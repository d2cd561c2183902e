#ifndef RV_COMMON_RVFILESAVER_H
#define RV_COMMON_RVFILESAVER_H

#include <QByteArray>
#include <QString>

// Puts bytes into a file atomically, for the document file and the text files
// of both programs: they go to a temporary file beside it, which replaces the
// file only when every byte was written and flushed. On any failure (the file
// cannot be created, a full disk, a failed rename) the file on disk stays as
// it was and errorString() holds the device's own error text. The wait cursor
// shows while the bytes are written.
class RVFileSaver
{
public:
    bool save(const QString &path, const QByteArray &bytes);

    QString errorString() const { return m_errorString; }

private:
    QString m_errorString;
};

#endif
