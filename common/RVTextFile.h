#ifndef RV_COMMON_RVTEXTFILE_H
#define RV_COMMON_RVTEXTFILE_H

#include "common/RVEdition.h"
#include "common/RVFileError.h"

#include <QFile>
#include <QString>

// The text files that both programs' panes import and export: read as UTF-8
// unless a byte-order mark names another Unicode encoding (the mark is not
// part of the text), written as UTF-8 with a byte-order mark and the
// platform's line ends. A pane passes a failure on as it stands:
//
//     RVTextFile file(RVEdition::Current);
//     QString text;
//     if (!file.read(path, text)) {
//         emit notifyErrorOccured(file.error().message, file.error().hint);
//         return false;
//     }
//
// Messages ("%1" is the file name without its folder; the hint is the
// device's error text):
//   Current: "Could not read file \"%1\"."    "Could not save file \"%1\"."
//   Classic: "Sorry, cannot read file \"%1\"." "Sorry, cannot save file \"%1\"."
// A file larger than MaximumSize is refused before it is read, with the read
// message and a hint that gives its size and the limit.
// Both calls show the wait cursor while the file is open.
class RVTextFile
{
public:
    // The largest text file read, in bytes (a UTF-8 file has at most as many
    // characters). Above the some 175 MB of prose that Qt can lay out in a
    // pane of an ordinary window, so a text a pane can show is never refused
    // for its size alone; and small enough that the copies of a pane's text
    // (the one read, the pane's own, the one a save writes, at two bytes a
    // character) and a document of two such panes stay well inside the
    // 2 GiB that one Qt container holds. A larger file, read whole, ended
    // the program when a string could grow no further.
    static constexpr qint64 MaximumSize = 250000000;

    explicit RVTextFile(RVEdition edition = RVEdition::Current);

    // The file's whole text; on failure false, text unchanged.
    bool read(const QString &path, QString &text);
    // Whether read() would take the file, by everything it checks before
    // reading (a regular file that opens, of no more than MaximumSize
    // bytes); the text itself is not read.
    bool check(const QString &path);
    // Replaces the file as RVFileSaver does (atomically where it can): on
    // failure (a full disk, a device in its place) false, and the file on
    // disk stays as it was.
    bool write(const QString &path, const QString &text);

    // The last failure; null after a success.
    RVFileError error() const { return m_error; }

    // The bytes write() puts into a file.
    static QByteArray encode(const QString &text);

private:
    bool open(QFile &file, const QString &path);
    void setReadError(const QString &path, const QString &hint);

    const RVEdition m_edition;
    RVFileError m_error;
};

#endif
