// The zero-started arrays of the gauge data: zeros at every size, copies that
// own their numbers, and moves that leave the source empty.
#include "common/ZeroedArray.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ZeroedArray, StartsAsZerosAndCopiesOwnTheirNumbers) {
    for (std::size_t size : {std::size_t(0), std::size_t(2), std::size_t(3) << 20}) {
        ZeroedArray<float> a(size);
        ASSERT_EQ(a.size(), size);
        for (float v : a)
            ASSERT_EQ(v, 0.0f);
        if (size == 0) continue;
        a[size - 1] = 2.5f;
        ZeroedArray<float> copy = a;
        copy[0] = 1;
        EXPECT_EQ(a[0], 0.0f);
        EXPECT_EQ(copy[size - 1], 2.5f);
        EXPECT_FALSE(copy == a);
        copy = a;
        EXPECT_TRUE(copy == a);
        ZeroedArray<float> moved = std::move(copy);
        EXPECT_TRUE(moved == a);
        EXPECT_TRUE(copy.empty());
    }
}

} // namespace
