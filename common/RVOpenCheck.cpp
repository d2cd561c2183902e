#include "common/RVOpenCheck.h"

#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVTextFile.h"

RVFileError RVOpenCheck::failure(const QString &path, RVEdition edition)
{
    // The readers refuse a FIFO or a device themselves, before they open it.
    if (path.endsWith(QLatin1String(".rvd"))) {
        RVDocumentFile file(edition);
        RVDocumentState state;
        file.read(path, state);
        return file.error();
    }
    // The window reads the text; here only what would stop it is checked.
    RVTextFile file(edition);
    file.check(path);
    return file.error();
}
