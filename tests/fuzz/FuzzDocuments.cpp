// libFuzzer target for both document readers. Besides crashes, leaks and
// oversized allocations it checks that a file the reader accepts reads the
// same through Qt's own QDataStream reader and survives a rewrite unchanged.
#include "common/RVDocumentFile.h"
#include "common/RVLegacyDocumentReader.h"

#include <QByteArray>
#include <QDataStream>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// What Qt itself reads from an accepted file.
bool readWithQt(const QByteArray &bytes, QMap<QString, QVariant> &map)
{
    QDataStream stream(bytes);
    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    stream.setVersion(RVDocumentFile::StreamVersion);
    stream >> map;
    return stream.status() == QDataStream::Ok;
}

// Qt keeps every entry of a repeated key and answers the last one; the
// document reader keeps only that one, and only when it is a string (or
// invalid): values of other types it passes over. A view sees the same
// either way.
bool sameAnswers(const QMap<QString, QVariant> &reference, const RVDocumentState &state)
{
    QStringList keys = reference.keys(); // sorted, repeats side by side
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QStringList kept;
    for (const QString &key : qAsConst(keys)) {
        const QVariant value = reference.value(key);
        if (!value.isValid() || value.userType() == QMetaType::QString)
            kept.append(key);
    }
    if (kept != state.keys())
        return false;
    for (auto entry = state.cbegin(); entry != state.cend(); ++entry) {
        if (reference.value(entry.key()) != entry.value())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));

    RVDocumentState state;
    if (RVDocumentFile::decode(bytes, state) == RVDocumentFile::Content::Document) {
        QMap<QString, QVariant> reference;
        if (!readWithQt(bytes, reference) || !sameAnswers(reference, state))
            std::abort();
        RVDocumentState reread;
        if (RVDocumentFile::decode(RVDocumentFile::encode(state), reread) != RVDocumentFile::Content::Document
            || reread != state)
            std::abort();
    } else if (!state.isEmpty()) {
        std::abort();
    }

    RVDocumentState legacy;
    if (!RVLegacyDocumentReader().read(bytes, legacy) && !legacy.isEmpty())
        std::abort();
    return 0;
}
