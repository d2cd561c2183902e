/*
 * Hands the page script's two results straight on to the engine, which is also this object's
 * parent. event() swallows deferred deletion, so a deleteLater() from the page has no effect,
 * while other events are handled normally.
 */
#include "translator/RVTranslatorHost.h"

#include "translator/GoogleTranslatorViewQt.h"

#include <QEvent>

RVTranslatorHost::RVTranslatorHost(GoogleTranslatorViewQt *engine)
    : QObject(engine)
    , m_engine(engine)
{
}

void RVTranslatorHost::onTranslationChanged(const QString &translation)
{
    m_engine->onTranslationChanged(translation);
}

void RVTranslatorHost::onTransliterationChanged(const QString &transliteration)
{
    m_engine->onTransliterationChanged(transliteration);
}

bool RVTranslatorHost::event(QEvent *event)
{
    // Only the engine ends this object, as its parent.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
