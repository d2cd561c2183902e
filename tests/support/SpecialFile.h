#ifndef RV_SUPPORT_SPECIALFILE_H
#define RV_SUPPORT_SPECIALFILE_H

#include <QString>

#include <sys/types.h>

// Nodes that are not regular files, for the tests that saving never replaces
// one.
enum class SpecialFile {
    Fifo,
    CharacterDevice, // the numbers of /dev/null; only root may make one
    Socket,
    LinkToFifo // a symbolic link to a FIFO beside it, named path + ".fifo"
};

// Makes the node at path; false when it cannot be made here.
bool makeSpecialFile(SpecialFile kind, const QString &path);
// The type bits (S_IFMT) of the node itself, links not followed; 0 when none.
mode_t nodeType(const QString &path);

#endif
