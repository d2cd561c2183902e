#ifndef RV_COMMON_RVLEGACYDOCUMENTREADER_H
#define RV_COMMON_RVLEGACYDOCUMENTREADER_H

#include "common/RVDocumentState.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads documents of the older layout (version 1000), which is never written
// any more: a little-endian qint32 version, then four records, each a qint32
// byte length and that many bytes of UTF-8 (source code, target code, source
// text, target text). A record's text ends at its first zero byte; a length
// of 0 or less gives an empty text, "--" for the source code.
//
// RVDocumentFile::read falls back to this reader for files without the
// document magic; a view never needs to call it itself.
class RVLegacyDocumentReader
{
public:
    static constexpr qint32 Version = 1000;

    RVLegacyDocumentReader() = default;

    // True when the file could be opened, starts with version 1000 and holds
    // all four records; then the four entries are put into state. A record
    // that claims more bytes than remain makes the read fail. Nothing is put
    // into state when the read fails, and nothing larger than the file is
    // ever allocated.
    bool read(const QString &path, RVDocumentState &state) const;
    // The same on a file's bytes.
    bool read(const QByteArray &bytes, RVDocumentState &state) const;
    // The same from the current position of a device of known size.
    bool read(QIODevice *device, RVDocumentState &state) const;
    // Whether read() would take the device's bytes; the records' bytes are
    // passed over unread.
    bool check(QIODevice *device) const;

private:
    // Reads the records into the texts given, passes over the others.
    static bool readRecords(QIODevice *device, QString *sourceIsoCode, QString *targetIsoCode, QString *sourceText,
                            QString *targetText);
};

#endif
