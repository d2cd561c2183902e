#ifndef RV_COMMON_RVFILESAVER_H
#define RV_COMMON_RVFILESAVER_H

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// Puts bytes into a file, for the document file and the text files of both
// programs. As a rule atomically: they go to a temporary file beside it, which
// replaces the file only when every byte was written and synced; on any
// failure (the file cannot be created, a full disk, a failed rename) the file
// on disk stays as it was. When no temporary file can be made beside it (a
// folder the user cannot write, a name too long for a longer one), an
// existing file is written in place instead, as editors do, so that a file
// the user may write can always be saved; such a write that fails part-way
// leaves the file cut short. errorString() holds the reason of a failure,
// usually the device's own error text.
//
// Only a regular file (or a symbolic link to one) is ever replaced: a
// device, a pipe or a socket at the path is refused and left as it is.
//
// Either save() at once, or open(), write() in pieces and commit(); a saver
// destroyed without a commit leaves the old file alone, unless it was being
// written in place.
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
    bool needsDirectWrite() const;

    const QString m_path;
    QSaveFile m_file;
    QFile m_direct;
    QFileDevice *m_device = nullptr;
    QString m_errorString;
};

#endif
