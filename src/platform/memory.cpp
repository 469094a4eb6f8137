// The heap the game loads into. Start-up decodes over a hundred megabytes of pictures and
// sounds, and on a machine where every page fault is costly (a virtual machine, say) faulting
// that memory in 4 KB at a time took half the start-up: about 30,000 faults for 120 MB. Kept in
// one heap marked for huge pages it takes a few thousand.
#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>

#include "platform/internal.h"

namespace platform::internal {

void PrepareHeap() {
#if defined(__GLIBC__)
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // Blocks up to 32 MB (every picture and tune) come from the one heap instead of mappings of
    // their own; the heap grows 256 MB at a time, which costs address space only until pages are
    // used, and freed memory stays for the next load instead of going back and faulting in again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 256 << 20);
    void* const top = sbrk(0);
    if (top == reinterpret_cast<void*>(-1)) return;
    const auto before = reinterpret_cast<std::uintptr_t>(top);
    // a block no free piece of the heap holds makes it grow now, by the pad above
    void* volatile grow = std::malloc(8 << 20);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grow);
    constexpr std::uintptr_t kHugePage = 2u << 20;
    const std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
    // Where huge pages are off (or a sanitizer keeps its own heap and nothing grew), nothing
    // changes but the thresholds.
    if (after > start) {
        madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
    }
#endif
}

}  // namespace platform::internal
