#include "platform/foundation/FixedSizeQueue.hpp"
#include "platform/foundation/LazyBox.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FixedSizeQueue, HoldsTheBoundPlusOneLatestElements) {
    platform::FixedSizeQueue<int> queue(2);
    for (int n = 1; n <= 4; ++n) {
        queue.enqueue(n);
    }
    EXPECT_EQ(queue.dequeue(), 2);
    EXPECT_EQ(queue.dequeue(), 3);
    EXPECT_EQ(queue.dequeue(), 4);
    EXPECT_EQ(queue.dequeue(), std::nullopt);

    platform::FixedSizeQueue<int> single(0);
    for (int n = 1; n <= 3; ++n) {
        single.enqueue(n);
        ASSERT_EQ(single.que().size(), 1u);
        EXPECT_EQ(single.que().front(), n);
    }
}

TEST(LazyBox, ComputesOnceAndSharesTheValueBetweenCopies) {
    int calls = 0;
    platform::LazyBox<std::string> box([&] {
        ++calls;
        return std::string("moves");
    });
    const auto copy = box;
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.isComputed());
    EXPECT_EQ(box.value(), "moves");
    EXPECT_EQ(copy.value(), "moves");
    EXPECT_EQ(box.value(), "moves");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(copy.isComputed());
}

} // namespace
