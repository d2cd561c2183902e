#ifndef RV_COMMON_RVEDITION_H
#define RV_COMMON_RVEDITION_H

// Which program a shared piece of the shell serves. rilvane-classic shares the
// translation support, the language manager, the General page and the
// Getting Started dialog, with small differences in each.
enum class RVEdition {
    Current,
    Classic
};

#endif
