/*
 * Tunes malloc, then takes and frees one large block to prepare the heap.
 */
#include "platform/host/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace quendral {

void prepareHeap() {
#if defined(M_MMAP_MAX) && defined(MADV_HUGEPAGE)
    constexpr int largePage = 2 << 20;
    constexpr int reserved = 64 * largePage;  // Only what is used becomes real memory.
    mallopt(M_MMAP_MAX, 0);
    // The freed 128 MiB stay below this threshold of 256, so they are kept.
    mallopt(M_TRIM_THRESHOLD, 2 * reserved);
    void* block = std::aligned_alloc(largePage, reserved);
    if (block) madvise(block, reserved, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace quendral
