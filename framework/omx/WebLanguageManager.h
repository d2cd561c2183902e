#ifndef RV_OMX_WEBLANGUAGEMANAGER_H
#define RV_OMX_WEBLANGUAGEMANAGER_H

#include "omx/WebLanguage.h"

#include <QObject>
#include <QScopedPointer>

namespace omx {

class TranslationServiceProvider;

// The process-wide access to the language catalogue. Programs derive their
// language manager from it and register it; the registrant owns it.
class WebLanguageManager : public QObject
{
    Q_OBJECT

public:
    explicit WebLanguageManager(QObject *parent = nullptr);
    ~WebLanguageManager() override;

    // The registered manager, null when none is registered. A manager that is
    // destroyed unregisters itself.
    static WebLanguageManager *instance();
    static void registerInstance(WebLanguageManager *manager);

    // The catalogue's language of the code; "--" gives the automatic-detection
    // language. An unknown code gives a default-constructed language (empty
    // name and code), never the code itself.
    WebLanguage languageWithISOCode(const QString &isoCode) const;

    // The catalogue's translation-service provider, owned by the manager.
    TranslationServiceProvider *google() const;

private:
    QScopedPointer<TranslationServiceProvider> m_google;
    static WebLanguageManager *s_instance;
};

} // namespace omx

#endif
