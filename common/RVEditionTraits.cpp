#include "common/RVEditionTraits.h"

const RVEditionTraits &RVEditionTraits::of(RVEdition edition)
{
    static const RVEditionTraits current{ RVEdition::Current, true, false, true, true };
    static const RVEditionTraits classic{ RVEdition::Classic, false, true, false, false };
    return edition == RVEdition::Classic ? classic : current;
}
