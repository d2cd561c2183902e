#ifndef RV_COMMON_RVFILESAVER_H
#define RV_COMMON_RVFILESAVER_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Puts bytes into a file atomically, for the document file and the text files
// of both programs: they go to a temporary file beside it, which replaces the
// file only when every byte was written and synced. On any failure (the file
// cannot be created, a full disk, a failed rename) the file on disk stays as
// it was and errorString() holds the device's own error text.
//
// Either save() at once, or open(), write() in pieces and commit(); a saver
// destroyed without a commit leaves the old file alone.
class RVFileSaver
{
public:
    explicit RVFileSaver(const QString &path);

    bool save(const QByteArray &bytes);

    bool open();
    bool write(const char *data, qint64 length);
    bool commit();

    QString errorString() const { return m_errorString; }

private:
    bool fail();

    QSaveFile m_file;
    QString m_errorString;
};

#endif
