#ifndef RV_COMMON_RVDOCUMENTFILE_H
#define RV_COMMON_RVDOCUMENTFILE_H

#include "common/RVDocumentState.h"
#include "common/RVEdition.h"
#include "common/RVFileError.h"
#include "common/RVTextFile.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The document file (.rvd) of both programs: a big-endian QDataStream with
// the qint32 magic 0x4F475256 ("OGRV"), the qint32 version 2000, then the
// RVDocumentState as a QMap<QString, QVariant> at stream version 11 (Qt 4.5).
// Equal states give byte-identical files: no time stamp, and a QMap is always
// written in key order.
//
// A view reads and writes whole documents through one call each and passes a
// failure on as it stands:
//
//     RVDocumentFile file(RVEdition::Current);
//     RVDocumentState state;
//     if (!file.read(path, state)) {
//         emit notifyErrorOccured(file.error().message, file.error().hint);
//         return false;
//     }
//     restoreState(state);
//
// Both calls show the wait cursor from the moment the file is open until they
// return. The edition chooses the wording of the messages; "%1" in each is the
// file name without its folder.
//
//   failure                                 Current                          Classic
//   cannot open for reading                 "Failed to open file: \"%1\"."   "Sorry, cannot open file \"%1\"."
//                                           hint: the file's error text
//   magic found, version above 2000         same message, hint "This Rilvane file version is not supported."
//                                           (Classic: "Your file is not supported by this version of Rilvane.")
//   no magic and not the legacy layout,     "Failed to open file: \"%1\"." (context QObject), hint
//   or magic found but the map is damaged   "Please make sure that the file is a valid ombrel Rilvane 2016
//                                           document." (Classic: "Sorry, cannot open file \"%1\"." (context
//                                           QObject), hint "Please verify that your file is a valid Rilvane
//                                           document.")
//   cannot write                            "Could not save file \"%1\"."    "Sorry, cannot save file \"%1\"."
//                                           hint: the file's error text
//   larger than MaximumSize                 the open message, hint: its size and the limit (not read)
//
// A damaged map is refused rather than opened as an empty document, which a
// later Save would write over the user's file. The four keys of the program
// must hold strings; an entry of another key is ignored whatever its type
// (passed over when it is not a string), so long as its layout is one of
// Qt's core types or the plain types of its GUI module: a type that Qt
// streams only by name (QUuid, QPolygonF, a program's own) has no layout
// known here, and such a map counts as damaged.
class RVDocumentFile
{
public:
    static constexpr qint32 Magic = 0x4F475256;
    static constexpr qint32 Version = 2000;
    static constexpr int StreamVersion = 11; // QDataStream::Qt_4_5
    // The largest document read, in bytes: two panes' texts of the largest
    // text file's length, at two bytes a character, and room for the rest.
    static constexpr qint64 MaximumSize = 2 * 2 * RVTextFile::MaximumSize + 64 * 1024;

    // What the bytes of a file hold, as decode() tells it.
    enum class Content {
        Document, // the current format; the state is filled
        NoMagic, // not the current format (perhaps the legacy layout)
        UnsupportedVersion, // the magic with a version above 2000
        Damaged // the magic, but the map is cut short or malformed
    };

    explicit RVDocumentFile(RVEdition edition = RVEdition::Current);

    // Reads the document at path, in the current format or else the legacy
    // layout, into state (which should be empty). On failure returns false,
    // leaves state empty and error() says why. Allocates no more than a small
    // multiple of the file's size, whatever its length fields claim.
    bool read(const QString &path, RVDocumentState &state);
    // Whether read() would take the file, and error() as read() would set
    // it, from everything but the texts: their bytes are passed over unread.
    bool check(const QString &path);

    // Writes state to path as RVFileSaver does, atomically where it can: the
    // file on disk is replaced only when every byte was written; a failure (a
    // full disk, a device in its place) returns false, leaves the old file as
    // it was and error() says why.
    bool write(const QString &path, const RVDocumentState &state);

    // The last failure of read() or write(); null after a success.
    RVFileError error() const { return m_error; }

    // The bytes write() puts into a file.
    static QByteArray encode(const RVDocumentState &state);
    // Decodes the bytes of a file in the current format; state is filled only
    // for Content::Document. Strings are checked against the bytes that
    // remain before anything is allocated; other values are passed over
    // without allocating.
    static Content decode(const QByteArray &bytes, RVDocumentState &state);
    // The same from the current position of a device of known size.
    static Content decode(QIODevice *device, RVDocumentState &state);

private:
    // Without state, check().
    bool readOrCheck(const QString &path, RVDocumentState *state);
    void setOpenError(const QString &path, const QString &hint);
    void setInvalidDocumentError(const QString &path);

    const RVEdition m_edition;
    RVFileError m_error;
};

#endif
