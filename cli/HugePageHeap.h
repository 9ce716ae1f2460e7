// The command-line tool's heap in huge pages, where the system offers them.
//
// A run of the tool is short and touches a few megabytes for the first time
// (the default sweep: its 13,803 points and the result file's text, some
// 3 MB). On a virtual machine the first touch of each 4 KiB page costs some
// 12 µs of kernel time (about 700 of them, 8 ms, in the default sweep),
// against some 90 µs for a whole 2 MiB huge page. So the heap is grown once
// by kHugePageHeapBytes, the kernel is asked to back it with huge pages
// (madvise MADV_HUGEPAGE, honoured where transparent huge pages are set to
// "madvise" or "always"), and every block, large ones and those of other
// threads too, is taken from it. Where any step is refused nothing changes
// but the speed.
#pragma once

#include <cstddef>

namespace tessmar::cli {

// The heap's first growth: room for the default sweep's blocks many times over.
inline constexpr std::size_t kHugePageHeapBytes = std::size_t{64} << 20;

void UseHugePageHeap();

} // namespace tessmar::cli
