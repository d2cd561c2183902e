#ifndef RV_COMMON_RVEDITION_H
#define RV_COMMON_RVEDITION_H

// Which program a shared piece of common/ serves, for the small differences
// between the two: the interface translations, the language manager, the
// preferences dialog and its General page, Getting Started, documents and
// text files (the wording of their errors), the check before an open, the
// text pane and the editor view base.
enum class RVEdition {
    Current,
    Classic
};

#endif
