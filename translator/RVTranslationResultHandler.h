#ifndef RV_TRANSLATOR_RVTRANSLATIONRESULTHANDLER_H
#define RV_TRANSLATOR_RVTRANSLATIONRESULTHANDLER_H

#include <QString>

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

    // A request ended without a result: the page did not answer in time, or
    // could not be loaded, or left the translation service. reason is a short
    // translated sentence for the user. It is the request's last call and
    // comes after setTranslatorReady(true), so the handler may show a modal
    // box from here. The editor view resets its progress dialog and passes
    // reason to translationProcessFinishedWithError(), which shows "Sorry,
    // the translation failed." with it; translation() is left empty.
    virtual void translationFailed(const QString &reason) { Q_UNUSED(reason) }
};

#endif
