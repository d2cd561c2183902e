#include "common/RVOpenCheck.h"

#include "common/RVDocumentFile.h"
#include "common/RVTextFile.h"

RVFileError RVOpenCheck::failure(const QString &path, RVEdition edition)
{
    // The readers refuse a FIFO or a device themselves, before they open it.
    // The window reads the texts; here only what would stop it is checked.
    if (path.endsWith(QLatin1String(".rvd"))) {
        RVDocumentFile file(edition);
        file.check(path);
        return file.error();
    }
    RVTextFile file(edition);
    file.check(path);
    return file.error();
}
