#ifndef RV_SPELLING_RVTEXTRANGE_H
#define RV_SPELLING_RVTEXTRANGE_H

#include <QMetaType>

// Where one misspelled occurrence sits in the text that was checked, counted
// in the text's 16-bit characters.
struct RVTextRange {
    RVTextRange() = default;
    RVTextRange(int start, int length)
        : start(start)
        , length(length)
    {
    }

    bool operator==(const RVTextRange &other) const { return start == other.start && length == other.length; }
    bool operator!=(const RVTextRange &other) const { return !(*this == other); }

    int start = 0;
    int length = 0;
};

Q_DECLARE_TYPEINFO(RVTextRange, Q_PRIMITIVE_TYPE);
Q_DECLARE_METATYPE(RVTextRange)

#endif
