#ifndef RV_COMMON_RVI18NSUPPORT_H
#define RV_COMMON_RVI18NSUPPORT_H

#include "common/RVEdition.h"

#include "omx/I18NSupport.h"

#include <QTranslator>

// Installs the product's interface translation for the configured interface
// language, after the framework has installed its own.
class RVI18NSupport : public omx::I18NSupport
{
public:
    explicit RVI18NSupport(RVEdition edition = RVEdition::Current);
    ~RVI18NSupport() override;

    bool installTranslations(const QString &language) override;

    // "Rilvane_" for rilvane, "rv_" for rilvane-classic.
    QString translationFilePrefix() const;

private:
    const RVEdition m_edition;
    QTranslator m_translator;
};

#endif
