#ifndef RV_COMMON_RVTEXTFILE_H
#define RV_COMMON_RVTEXTFILE_H

#include "common/RVEdition.h"
#include "common/RVFileError.h"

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
// Both calls show the wait cursor while the file is open.
class RVTextFile
{
public:
    explicit RVTextFile(RVEdition edition = RVEdition::Current);

    // The file's whole text; on failure false, text unchanged.
    bool read(const QString &path, QString &text);
    // Replaces the file as RVFileSaver does (atomically where it can): on
    // failure (a full disk, a device in its place) false, and the file on
    // disk stays as it was.
    bool write(const QString &path, const QString &text);

    // The last failure; null after a success.
    RVFileError error() const { return m_error; }

    // The bytes write() puts into a file.
    static QByteArray encode(const QString &text);

private:
    const RVEdition m_edition;
    RVFileError m_error;
};

#endif
