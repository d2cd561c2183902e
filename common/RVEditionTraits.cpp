/*
 * Keeps one constant traits object per edition and returns it by reference, so callers share it.
 */
#include "common/RVEditionTraits.h"

#include <QtGlobal>

const RVEditionTraits &RVEditionTraits::of(RVEdition edition)
{
    // The values are positional: they follow the order of the struct's fields, so both lists must
    // change with it.
    static const RVEditionTraits current{ RVEdition::Current, true, false, true, true,
                                          QT_TRANSLATE_NOOP("QObject", "Rilvane Document"),
                                          QT_TRANSLATE_NOOP("QObject", "All Files") };
    static const RVEditionTraits classic{ RVEdition::Classic, false, true, false, false,
                                          QT_TRANSLATE_NOOP("QObject", "Translation Document"),
                                          QT_TRANSLATE_NOOP("QObject", "All files") };
    return edition == RVEdition::Classic ? classic : current;
}
