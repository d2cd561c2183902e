#ifndef RV_CLASSIC_RVTRANSLATOR_H
#define RV_CLASSIC_RVTRANSLATOR_H

#include "omx/web/GoogleTranslator.h"

class QWidget;

// The translation engine of a classic editor view: the network translator,
// asked for the romanisation of every translation too, which the translation
// pane draws under the text.
class RVTranslator : public omx::GoogleTranslator
{
    Q_OBJECT

public:
    explicit RVTranslator(QWidget *parent);
    ~RVTranslator() override;

    bool wantsTransliteration() const override;
};

#endif
