/*
 * Counts the heap requests of the whole process while a probe lives. Under AddressSanitizer the
 * counts come from hooks that the sanitizer calls; otherwise this file defines malloc, calloc,
 * realloc and free itself and hands the work to glibc. Both ways feed the same atomic counters,
 * which belong to the process and not to a probe, so the lives of two probes must not overlap.
 */
#include "support/AllocationProbe.h"

#include <atomic>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator interface (its header ships with clang only).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, std::size_t),
                                              void (*freeHook)(const volatile void *));
std::size_t __sanitizer_get_allocated_size(const volatile void *pointer);
}
#else
// glibc's own entry points, under the public names that this file takes over.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void __libc_free(void *pointer);
}
#endif

namespace {

std::atomic<bool> s_watching { false };
std::atomic<std::size_t> s_largest { 0 };
std::atomic<long long> s_inUse { 0 };
std::atomic<long long> s_peak { 0 };

void noteRequest(std::size_t size)
{
    std::size_t largest = s_largest.load();
    // A failed exchange reloads largest with the value another thread stored, so the loop ends
    // once this size is stored or is no longer the larger.
    while (size > largest && !s_largest.compare_exchange_weak(largest, size)) {
    }
}

void noteInUse(long long change)
{
    // fetch_add returns the value before the addition, so the change is added again to get the new
    // total.
    const long long now = s_inUse.fetch_add(change) + change;
    long long peak = s_peak.load();
    while (now > peak && !s_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

namespace {

// AddressSanitizer owns malloc and reports every allocation to its hooks.
void sanitizerMallocHook(const volatile void *pointer, std::size_t size)
{
    if (s_watching.load(std::memory_order_relaxed)) {
        noteRequest(size);
        if (pointer)
            noteInUse((long long)size);
    }
}

void sanitizerFreeHook(const volatile void *pointer)
{
    if (pointer && s_watching.load(std::memory_order_relaxed))
        noteInUse(-(long long)__sanitizer_get_allocated_size(pointer));
}

void installHooks()
{
    // The static makes the hooks go in once per process, however many probes are built.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(sanitizerMallocHook, sanitizerFreeHook) != 0;
    (void)installed;
}

} // namespace

#else

namespace {

void installHooks() { }

// The glibc allocations below pass their result through here.
void *noted(void *pointer, std::size_t requested)
{
    if (s_watching.load(std::memory_order_relaxed)) {
        noteRequest(requested);
        // The usable size can exceed the request. It is counted here because free can look up the
        // same figure again, so that a block's gain and loss cancel out.
        if (pointer)
            noteInUse((long long)malloc_usable_size(pointer));
    }
    return pointer;
}

} // namespace

extern "C" {

void *malloc(std::size_t size)
{
    return noted(__libc_malloc(size), size);
}

void *calloc(std::size_t count, std::size_t size)
{
    return noted(__libc_calloc(count, size), count * size);
}

void *realloc(void *pointer, std::size_t size)
{
    // The old block's size has to be read first, since realloc may release the block.
    if (pointer && s_watching.load(std::memory_order_relaxed))
        noteInUse(-(long long)malloc_usable_size(pointer));
    return noted(__libc_realloc(pointer, size), size);
}

void free(void *pointer)
{
    if (pointer && s_watching.load(std::memory_order_relaxed))
        noteInUse(-(long long)malloc_usable_size(pointer));
    __libc_free(pointer);
}

} // extern "C"

#endif

AllocationProbe::AllocationProbe()
{
    installHooks();
    // The counters are reset before watching starts, so nothing counted for this probe is wiped.
    s_largest = 0;
    s_inUse = 0;
    s_peak = 0;
    s_watching = true;
}

AllocationProbe::~AllocationProbe()
{
    s_watching = false;
}

std::size_t AllocationProbe::largestRequest() const
{
    return s_largest.load();
}

std::size_t AllocationProbe::peakGrowth() const
{
    // Freeing blocks older than the probe can take s_inUse below zero, but the peak starts at 0
    // and only rises, so the cast is sound.
    return std::size_t(s_peak.load());
}

std::size_t AllocationProbe::allowanceFor(std::size_t fileSize)
{
    // A file of 1000 bytes may use 4000 + 65536 = 69536 bytes.
    return 4 * fileSize + 64 * 1024;
}
