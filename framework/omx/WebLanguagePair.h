#ifndef RV_OMX_WEBLANGUAGEPAIR_H
#define RV_OMX_WEBLANGUAGEPAIR_H

#include "omx/WebLanguage.h"

#include <QMetaType>

namespace omx {

// A source and a target language, source first: the data of a
// language-pair menu entry. A default-constructed pair holds two empty
// languages.
class WebLanguagePair
{
public:
    WebLanguagePair();
    WebLanguagePair(const WebLanguage &source, const WebLanguage &target);

    WebLanguage source() const;
    WebLanguage target() const;

    bool isNull() const;

    bool operator==(const WebLanguagePair &other) const;
    bool operator!=(const WebLanguagePair &other) const;

private:
    WebLanguage m_source;
    WebLanguage m_target;
};

} // namespace omx

Q_DECLARE_METATYPE(omx::WebLanguagePair)

#endif
