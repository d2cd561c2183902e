#include "common/RVI18NSupport.h"

#include "common/Logging.h"
#include "common/RVEditionTraits.h"

#include <QCoreApplication>

RVI18NSupport::RVI18NSupport(RVEdition edition)
    : m_edition(edition)
{
}

// m_translator goes first and takes itself out of the application.
RVI18NSupport::~RVI18NSupport() = default;

QString RVI18NSupport::translationFilePrefix() const
{
    return QString::fromLatin1(RVEditionTraits::of(m_edition).translationFilePrefix);
}

bool RVI18NSupport::installTranslations(const QString &language)
{
    if (!omx::I18NSupport::installTranslations(language))
        return false;
    if (language.isEmpty())
        return true;
    // QTranslator::load also tries the names cut at each underscore, so
    // "de_AT" finds "Rilvane_de".
    if (!m_translator.load(translationFilePrefix() + language, languageSupportPath())) {
        // English is the texts' own language and has no file.
        if (!language.startsWith(QLatin1String("en")))
            qCWarning(RV_COMMON) << "interface translation not found:" << translationFilePrefix() + language << "in"
                                 << languageSupportPath();
        return false;
    }
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
