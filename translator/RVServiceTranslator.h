#ifndef RV_TRANSLATOR_RVSERVICETRANSLATOR_H
#define RV_TRANSLATOR_RVSERVICETRANSLATOR_H

#include "omx/web/GoogleTranslator.h"

// The client of the service's web API behind our own translation page, and
// rilvane-classic's translator (classic/RVTranslator): it asks for the
// romanisation as well, which the page and the classic translation pane show
// as the transliteration.
class RVServiceTranslator : public omx::GoogleTranslator
{
    Q_OBJECT

public:
    explicit RVServiceTranslator(QObject *parent = nullptr);

    bool wantsTransliteration() const override;
};

#endif
