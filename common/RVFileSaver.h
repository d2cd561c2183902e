#ifndef RV_COMMON_RVFILESAVER_H
#define RV_COMMON_RVFILESAVER_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Puts bytes into a file, for the document file and the text files of both
// programs. Atomically: they go to a temporary file beside it, which replaces
// the file only when every byte was written and synced; on any failure (the
// file cannot be created, a full disk, a failed rename) the file on disk
// stays as it was. The temporary file is QSaveFile's, or one with a short
// name of our own where QSaveFile's longer name does not fit; either keeps
// the permissions of the file it replaces.
//
// Only in a folder the user may not write is an existing file written in
// place, as editors do, so that a file the user may write can always be
// saved. Its bytes are then gathered until commit(), which first reserves
// the room for them and refuses, the file untouched, when the disk (or the
// process's file size limit) cannot hold them; only a device that fails
// after that leaves the file damaged. errorString() holds the reason of a
// failure, usually the device's own error text.
//
// Only a regular file (or a symbolic link to one) is ever replaced: a
// device, a pipe or a socket at the path is refused and left as it is.
//
// Either save() at once, or open(), write() in pieces and commit(); a saver
// destroyed without a commit leaves the old file alone.
class RVFileSaver
{
public:
    explicit RVFileSaver(const QString &path);
    ~RVFileSaver();

    bool save(const QByteArray &bytes);

    bool open();
    bool write(const char *data, qint64 length);
    bool commit();

    QString errorString() const { return m_errorString; }

private:
    enum class Mode {
        Closed,
        SaveFile,
        ShortTemporary,
        InPlace
    };

    bool openShortTemporary(const QString &target);
    bool openInPlace(const QString &target);
    bool commitShortTemporary();
    bool commitInPlace();
    bool fail();
    bool failWithErrno(int error);
    void discard();

    const QString m_path;
    Mode m_mode = Mode::Closed;
    QSaveFile m_file;
    // The short temporary file or the file written in place.
    int m_descriptor = -1;
    QString m_temporaryPath;
    QString m_targetPath;
    QByteArray m_pending;
    QString m_errorString;
};

#endif
