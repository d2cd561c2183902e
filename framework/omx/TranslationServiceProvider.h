#ifndef RV_OMX_TRANSLATIONSERVICEPROVIDER_H
#define RV_OMX_TRANSLATIONSERVICEPROVIDER_H

#include "omx/WebLanguage.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class QComboBox;

namespace omx {

// The catalogue of the public translation service's languages, read from the
// framework's resource ":/omx/web/languages.txt" (ISO 639-1 code, English
// name, features). Names are translated in the context
// "omx::WebLanguageManager" when the catalogue is built.
class TranslationServiceProvider
{
public:
    enum Feature {
        Transliteration = 1
    };

    // The code of the automatic-detection entry of source pop-ups.
    static const QString AutoDetectCode;

    TranslationServiceProvider();
    ~TranslationServiceProvider();

    // Clears the pop-up and fills it with one entry per language in the
    // order of sortedLanguages(): the name as text, the WebLanguage as
    // Qt::UserRole data, the flag as icon. With withDetection the
    // automatic-detection entry comes first.
    void populatePopup(QComboBox *popup, bool withDetection) const;

    // True when the service offers the feature for the language of the code.
    bool supportsFeature(const QString &isoCode, int feature) const;

    // The catalogue's languages keyed by name, so iteration is in name order.
    // The automatic-detection entry is not among them.
    QMap<QString, WebLanguage> supportedLanguages() const;

    // The same languages as a reader of the interface language expects them
    // (I18NSupport's language): sorted with its collation, so that in German
    // "Dänisch" comes before "Deutsch".
    QList<WebLanguage> sortedLanguages() const;

    // The catalogue's language of the code, the automatic-detection language
    // for AutoDetectCode, and a default-constructed language otherwise.
    WebLanguage languageWithISOCode(const QString &isoCode) const;

    // The automatic-detection entry ("--", "Detect language").
    WebLanguage detectionLanguage() const;

    // Every catalogue code, in the order of the catalogue file.
    QStringList isoCodes() const;

    // The resource path of the flag picture of a code (":/omx/web/flags/<code>.png").
    static QString flagPath(const QString &isoCode);

private:
    Q_DISABLE_COPY(TranslationServiceProvider)

    void load();

    QList<WebLanguage> m_languages;
    QSet<QString> m_transliterated;
    WebLanguage m_detection;
    // sortedLanguages() for the interface language m_sortedFor.
    mutable QList<WebLanguage> m_sorted;
    mutable QString m_sortedFor;
};

} // namespace omx

#endif
