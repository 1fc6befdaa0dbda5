/*
 * On Linux with MADV_HUGEPAGE, blocks are aligned to 2 MiB and marked for large pages. Elsewhere
 * plain malloc is used, and both paths free with std::free.
 */
#include "platform/PageMemory.h"

#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

} // namespace

void* AllocatePageMemory(std::size_t bytes) {
    if (bytes > std::size_t(-1) - LargePage) return nullptr;
    // Rounds up to whole large pages, so 3 MiB becomes 4 MiB; a request of 0 gets one page.
    const std::size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    void* memory = std::aligned_alloc(LargePage, rounded == 0 ? LargePage : rounded);
    if (memory) madvise(memory, rounded, MADV_HUGEPAGE);
    return memory;
}

void FreePageMemory(void* memory) {
    std::free(memory);
}

#else

void* AllocatePageMemory(std::size_t bytes) {
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void FreePageMemory(void* memory) {
    std::free(memory);
}

#endif
