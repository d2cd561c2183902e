#ifndef RV_COMMON_RVDOCUMENTSTATE_H
#define RV_COMMON_RVDOCUMENTSTATE_H

#include <QMap>
#include <QString>
#include <QVariant>

// A document as both editor views save and restore it: a QVariantMap with
// four string entries, the two texts and their languages' ISO codes. It is
// streamed as a plain QMap<QString, QVariant>, so it can carry no data of its
// own beyond the map.
//
// Saving: build the state from the view with the four-argument constructor
// (or insert the entries by key). Restoring: apply the accessors in the order
// source code, source text, target code, target text; each gives the entry's
// string, or the value a missing entry takes. A present but empty entry is
// used as it is. Entries with other keys are ignored.
class RVDocumentState : public QMap<QString, QVariant>
{
public:
    static inline const QString SourceIsoKey = QStringLiteral("editor.source.iso");
    static inline const QString SourceTextKey = QStringLiteral("editor.source.text");
    static inline const QString TargetIsoKey = QStringLiteral("editor.target.iso");
    static inline const QString TargetTextKey = QStringLiteral("editor.target.text");

    RVDocumentState() = default;
    RVDocumentState(const QString &sourceIsoCode, const QString &sourceText, const QString &targetIsoCode,
                    const QString &targetText);

    // The entry, or RVSettings::sourceLanguageIsoCode() read at this moment.
    QString sourceIsoCode() const;
    // The entry, or an empty text.
    QString sourceText() const;
    // The entry, or RVSettings::targetLanguageIsoCode() read at this moment.
    QString targetIsoCode() const;
    // The entry, or an empty text.
    QString targetText() const;
};

#endif
