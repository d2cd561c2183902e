#include "common/RVOpenCheck.h"

#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVTextFile.h"

#include <QFileInfo>

RVFileError RVOpenCheck::failure(const QString &path, RVEdition edition)
{
    const bool document = path.endsWith(QLatin1String(".rvd"));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // Reading a FIFO or a device would wait or never end; a folder the
        // reader refuses itself. The message is the reader's own, hence its
        // context.
        const QString message = document
            ? (edition == RVEdition::Classic
                   ? QCoreApplication::translate("RVEditorView", "Sorry, cannot open file \"%1\".")
                   : QCoreApplication::translate("RVEditorView", "Failed to open file: \"%1\"."))
            : (edition == RVEdition::Classic
                   ? QCoreApplication::translate("RVTextEdit", "Sorry, cannot read file \"%1\".")
                   : QCoreApplication::translate("RVTextEdit", "Could not read file \"%1\"."));
        return RVFileError { message.arg(info.fileName()), tr("It is not a regular file.") };
    }
    if (document) {
        RVDocumentFile file(edition);
        RVDocumentState state;
        file.read(path, state);
        return file.error();
    }
    RVTextFile file(edition);
    QString text;
    file.read(path, text);
    return file.error();
}
