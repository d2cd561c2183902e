#ifndef RV_TRANSLATOR_RVTRANSLATIONRESULTHANDLER_H
#define RV_TRANSLATOR_RVTRANSLATIONRESULTHANDLER_H

// The editor as the translation engine sees it: told when the engine can take
// a request, how far feeding has come and when new results are there. The
// engine passes no text; the handler fetches it from the engine.
class RVTranslationResultHandler
{
public:
    virtual void setTranslatorReady(bool ready) = 0;
    virtual void translationChanged() = 0;
    virtual void transliterationChanged() = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
};

#endif
