/*
 * Fills the four map entries and reads them back; a missing language code falls back to
 * RVSettings, a missing text to an empty string.
 */
#include "common/RVDocumentState.h"

#include "common/RVSettings.h"

RVDocumentState::RVDocumentState(const QString &sourceIsoCode, const QString &sourceText, const QString &targetIsoCode,
                                 const QString &targetText)
{
    insert(SourceIsoKey, sourceIsoCode);
    insert(SourceTextKey, sourceText);
    insert(TargetIsoKey, targetIsoCode);
    insert(TargetTextKey, targetText);
}

QString RVDocumentState::sourceIsoCode() const
{
    // constFind() leaves the settings unread unless the key is missing; a default argument to
    // value() would be evaluated on each call.
    const auto entry = constFind(SourceIsoKey);
    return entry != constEnd() ? entry->toString() : RVSettings::instance()->sourceLanguageIsoCode();
}

QString RVDocumentState::sourceText() const
{
    return value(SourceTextKey).toString();
}

QString RVDocumentState::targetIsoCode() const
{
    const auto entry = constFind(TargetIsoKey);
    return entry != constEnd() ? entry->toString() : RVSettings::instance()->targetLanguageIsoCode();
}

QString RVDocumentState::targetText() const
{
    return value(TargetTextKey).toString();
}
