#ifndef RV_COMMON_RVOPENCHECK_H
#define RV_COMMON_RVOPENCHECK_H

#include "common/RVEdition.h"
#include "common/RVFileError.h"

#include <QString>

// Whether a file that a program is asked to open can be read, before a
// window is made for it: a path ending in ".rvd" is checked as a document
// (its size and its layout), any other as a text file (it opens, and is not
// too large for a pane). The texts are not read: only the window reads
// them, once. A failure is worded as the edition's view would word it. A
// FIFO, a socket, a device or a file too large is refused without being
// read.
class RVOpenCheck
{
public:
    // Null when the file reads; else why it does not.
    static RVFileError failure(const QString &path, RVEdition edition);
};

#endif
