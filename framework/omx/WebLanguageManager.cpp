/*
 * Keeps one static pointer to the registered manager and passes catalogue lookups on to the
 * provider it owns. Until registerInstance() is called, instance() gives null.
 */
#include "omx/WebLanguageManager.h"

#include "omx/TranslationServiceProvider.h"

namespace omx {

WebLanguageManager *WebLanguageManager::s_instance = nullptr;

WebLanguageManager::WebLanguageManager(QObject *parent)
    : QObject(parent)
    , m_google(new TranslationServiceProvider)
{
}

WebLanguageManager::~WebLanguageManager()
{
    // A manager that was replaced by a later registration must leave its successor's pointer
    // alone.
    if (s_instance == this)
        s_instance = nullptr;
}

WebLanguageManager *WebLanguageManager::instance()
{
    return s_instance;
}

void WebLanguageManager::registerInstance(WebLanguageManager *manager)
{
    s_instance = manager;
}

WebLanguage WebLanguageManager::languageWithISOCode(const QString &isoCode) const
{
    return m_google->languageWithISOCode(isoCode);
}

TranslationServiceProvider *WebLanguageManager::google() const
{
    return m_google.data();
}

} // namespace omx
