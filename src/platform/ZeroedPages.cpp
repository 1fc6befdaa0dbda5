#include "platform/ZeroedPages.h"

#include <cstdlib>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(MAP_ANONYMOUS)

namespace {

// Blocks from this size up are mapped from the system on their own.
constexpr std::size_t MappedBlock = std::size_t(128) << 10;

} // namespace

void* AllocateZeroedPages(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    if (bytes < MappedBlock) return std::calloc(bytes, 1);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void FreeZeroedPages(void* memory, std::size_t bytes) {
    if (!memory) return;
    if (bytes < MappedBlock)
        std::free(memory);
    else
        munmap(memory, bytes);
}

#else

// Without mappings of its own the heap's calloc is the nearest thing.
void* AllocateZeroedPages(std::size_t bytes) {
    return bytes == 0 ? nullptr : std::calloc(bytes, 1);
}

void FreeZeroedPages(void* memory, std::size_t) {
    std::free(memory);
}

#endif
