#include "spelling/RVSpellCheckManager.h"

#include "spelling/Logging.h"
#include "spelling/RVSpellChecker.h"

#include "omx/FileUtils.h"

#include <QDir>

RVSpellCheckManager *RVSpellCheckManager::s_instance = nullptr;

RVSpellCheckManager::RVSpellCheckManager()
    : QObject(nullptr)
    , m_checkers(new QMap<QString, RVSpellChecker *>)
{
    ensureUserDictionaryFolder();
}

RVSpellCheckManager::~RVSpellCheckManager()
{
    delete m_checkers;
    m_checkers = nullptr;
    // A later request builds a new manager instead of reaching this one.
    if (s_instance == this)
        s_instance = nullptr;
    // The checkers go with their parent, and save their user dictionaries.
}

RVSpellCheckManager *RVSpellCheckManager::instance()
{
    if (!s_instance)
        setInstance(new RVSpellCheckManager);
    return s_instance;
}

void RVSpellCheckManager::setInstance(RVSpellCheckManager *manager)
{
    if (s_instance && s_instance != manager)
        delete s_instance;
    s_instance = manager;
}

RVSpellChecker *RVSpellCheckManager::checker(const QString &lang)
{
    RVSpellChecker *found = m_checkers->value(lang);
    if (found)
        return found;
    return createChecker(lang);
}

RVSpellChecker *RVSpellCheckManager::createChecker(const QString &lang)
{
    RVSpellChecker *checker = new RVSpellChecker(this);
    checker->load(lang, dictionariesPath(), userDictionariesPath());
    m_checkers->insert(lang, checker);
    return checker;
}

QString RVSpellCheckManager::dictionariesPath()
{
    return omx::FileUtils::applicationResourceFolder() + QLatin1String("/Dictionaries");
}

QString RVSpellCheckManager::userDictionariesPath()
{
    // The framework's folder ends with a separator.
    return omx::FileUtils::userApplicationSupportFolder(false) + QLatin1String("Dictionaries");
}

void RVSpellCheckManager::ensureUserDictionaryFolder()
{
    // The whole path: on a fresh profile even the organisation's folder
    // under the data home is missing, and the learned words would be lost.
    const QString path = userDictionariesPath();
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qCWarning(RV_SPELLING) << "user dictionary folder not created:" << path;
}
