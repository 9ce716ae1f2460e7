#include "HugePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tessmar::cli {

namespace {

constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;

// Blocks up to this size come from the heap instead of a mapping of their own.
constexpr int kLargestHeapBlock = 1 << 30;

// A huge page backs a 2 MiB stretch only where none of its small pages was
// touched before: the heap's first blocks (the program's start) lie in small
// pages, so a block kept for good fills the heap up to the next huge page,
// and the blocks of the run begin there.
constexpr std::size_t kProbeBytes = 1 << 20;
constexpr std::size_t kBlockOverhead = 64;

// The block kept for good; volatile, or the compiler would drop a block that
// is never read.
void *volatile heapSpacer = nullptr;

void SkipToHugePage() {
    void *probe = std::malloc(kProbeBytes); // taken from the heap's unused end
    if (probe == nullptr) return;
    const auto at = reinterpret_cast<std::uintptr_t>(probe);
    const std::uintptr_t gap = ((at + kHugePageBytes - 1) & ~(kHugePageBytes - 1)) - at;
    std::free(probe);
    if (gap > kBlockOverhead) heapSpacer = std::malloc(gap - kBlockOverhead);
}

} // namespace

void UseHugePageHeap() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for the C library's heap: there is
    // nothing to tune, and the probe's 64 MiB, poisoned and unpoisoned,
    // would cost some 50 ms of every run.
    return;
#endif
    // Every block from the one heap (threads included), which is never
    // given back before the end of the run.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
    mallopt(M_ARENA_MAX, 1);
    void *room = std::malloc(kHugePageHeapBytes);
    if (room == nullptr) return; // an address-space limit: the heap as it was
    std::free(room);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t heapBytes = mallinfo2().arena;
    if (heapBytes > end) return;
    const std::uintptr_t begin = (end - heapBytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (begin >= end || madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE) != 0)
        return;
    SkipToHugePage();
}

} // namespace tessmar::cli
