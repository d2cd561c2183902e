#ifndef RV_OMX_I18NSUPPORT_H
#define RV_OMX_I18NSUPPORT_H

#include <QString>

class QTranslator;

namespace omx {

// The interface-language singleton: which language the interface speaks,
// installing its translations, and finding language-specific local files.
// Programs derive from it to add their own translation files.
class I18NSupport
{
public:
    I18NSupport();
    virtual ~I18NSupport();

    // The registered instance; when none is registered, a plain I18NSupport
    // is created and registered first.
    static I18NSupport *instance();
    static void registerInstance(I18NSupport *support);

    // The interface language as an ISO 639-1 code ("en", "de"), optionally
    // with a region ("de_AT"); until set, the user's locale's.
    void setSystemLanguage(const QString &language);
    QString systemLanguage() const;

    // Installs the translations of the system language.
    void init();

    // Installs Qt's own translation for the language when one is available.
    // True for an empty language, for English and for any well-formed code;
    // false for a code that is not a language code.
    virtual bool installTranslations(const QString &language);

    // The folder of the interface translation files: the resource folder.
    QString languageSupportPath() const;

    // The template with %1 replaced by the interface language's folder name
    // ("de_AT", then "de") when that file exists; otherwise the fallback.
    QString localName(const QString &templatePath, const QString &fallback) const;

    // True when the text can name a language folder or file (letters,
    // digits, '_' and '-' only).
    static bool isLanguageCode(const QString &language);

private:
    Q_DISABLE_COPY(I18NSupport)

    QString m_systemLanguage;
    QTranslator *m_qtTranslator = nullptr;
    static I18NSupport *s_instance;
};

} // namespace omx

#endif
