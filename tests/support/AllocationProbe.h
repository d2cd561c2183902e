#ifndef RV_SUPPORT_ALLOCATIONPROBE_H
#define RV_SUPPORT_ALLOCATIONPROBE_H

#include <cstddef>

// Watches the process's heap while it lives: the largest single request and
// how far the bytes in use grew above where they stood at the start. Every
// malloc, calloc and realloc of the process (Qt's included) passes through it,
// so a reader that trusts a length field shows up here before it can take the
// machine down.
class AllocationProbe
{
public:
    AllocationProbe();
    ~AllocationProbe();

    std::size_t largestRequest() const;
    std::size_t peakGrowth() const;

    // What a reader of a file of fileSize bytes may use: a small multiple of
    // the file and a little for the file's name, engine and messages.
    static std::size_t allowanceFor(std::size_t fileSize);

private:
    AllocationProbe(const AllocationProbe &) = delete;
    AllocationProbe &operator=(const AllocationProbe &) = delete;
};

#endif
