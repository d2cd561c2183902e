#ifndef RV_CLASSIC_RVTRANSLATOR_H
#define RV_CLASSIC_RVTRANSLATOR_H

#include "translator/RVServiceTranslator.h"

class QWidget;

// rilvane-classic's translator, unrelated to rilvane's RVTranslator interface.
// The translation engine of a classic editor view: the client of the
// service's web API that rilvane's own page uses too, asking for the
// romanisation of every translation, which the translation pane draws under
// the text.
class RVTranslator : public RVServiceTranslator
{
    Q_OBJECT

public:
    explicit RVTranslator(QWidget *parent);
    ~RVTranslator() override;
};

#endif
