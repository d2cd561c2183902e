#ifndef RV_COMMON_RVEDITION_H
#define RV_COMMON_RVEDITION_H

// Which program a shared piece of common/ serves; RVEditionTraits says where
// the two part.
enum class RVEdition {
    Current,
    Classic
};

#endif
