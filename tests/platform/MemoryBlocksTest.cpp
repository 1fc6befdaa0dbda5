// The memory the platform hands out for big arrays and page images: zeros
// from the system at every size (also where the heap holds freed, dirtied
// blocks of that size), writable to the last byte, and freed the way it was
// taken; page memory aligned to the large pages where they exist.
#include "platform/PageMemory.h"
#include "platform/ZeroedPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Around the size from which blocks are mapped on their own, and well above.
const std::vector<std::size_t> Sizes = {1,           4096,          (128 << 10) - 1, 128 << 10,
                                        (128 << 10) + 1, 3 << 20, (40 << 20) + 3};

bool AllZero(const void* memory, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(memory);
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i] != 0) return false;
    return true;
}

TEST(ZeroedPages, ZerosAtEverySizeEvenFromAReusedHeap) {
    for (std::size_t bytes : Sizes) {
        SCOPED_TRACE(bytes);
        // A dirtied block of the same size goes back to the heap first.
        void* dirty = std::malloc(bytes);
        ASSERT_NE(dirty, nullptr);
        std::memset(dirty, 0xA5, bytes);
        std::free(dirty);

        void* memory = AllocateZeroedPages(bytes);
        ASSERT_NE(memory, nullptr);
        EXPECT_TRUE(AllZero(memory, bytes));
        static_cast<unsigned char*>(memory)[bytes - 1] = 7;
        FreeZeroedPages(memory, bytes);
    }
    EXPECT_EQ(AllocateZeroedPages(0), nullptr);
    FreeZeroedPages(nullptr, 0);
}

TEST(PageMemory, WritableToTheEndAndAlignedToLargePages) {
    for (std::size_t bytes : Sizes) {
        SCOPED_TRACE(bytes);
        void* memory = AllocatePageMemory(bytes);
        ASSERT_NE(memory, nullptr);
#if defined(__linux__)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % (std::uintptr_t(2) << 20), 0u);
#endif
        std::memset(memory, 0xFF, bytes);
        FreePageMemory(memory);
    }
    FreePageMemory(nullptr);
}

} // namespace
