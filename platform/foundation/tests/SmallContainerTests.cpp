/*
 * Checks three small containers at their edges: indexes that match no case, a queue filled past
 * its bound, and a lazy value read through copies. The tests are independent of each other, and
 * the two enums serve the table test alone.
 */
#include "platform/foundation/CaseTable.hpp"
#include "platform/foundation/FixedSizeQueue.hpp"
#include "platform/foundation/LazyBox.hpp"

#include <gtest/gtest.h>

namespace {

enum class Light { red, amber, green };
enum class Signed : int { low = -1, zero = 0 };

TEST(CaseTable, ReadsEachCaseAndTheFallbackOutsideTheCases) {
    constexpr platform::CaseTable<Light, std::string_view, 3> names{{"red", "amber", "green"}};
    static_assert(names[Light::amber] == "amber");
    EXPECT_EQ(names[Light::red], "red");
    EXPECT_EQ(names[Light::green], "green");
    EXPECT_EQ(names[static_cast<Light>(3)], "red");
    EXPECT_EQ(names[static_cast<Light>(1000)], "red");

    // The second argument is the index of the fallback entry: 7 is outside the cases, so entry 2,
    // which is 30, comes back. Without it entry 0 answers, as red did above.
    constexpr platform::CaseTable<Light, int, 3> withFallback{{10, 20, 30}, 2};
    EXPECT_EQ(withFallback[Light::amber], 20);
    EXPECT_EQ(withFallback[static_cast<Light>(7)], 30);

    constexpr platform::CaseTable<Signed, int, 1> negative{{5}};
    EXPECT_EQ(negative[Signed::low], 5);
}

TEST(FixedSizeQueue, HoldsTheBoundPlusOneLatestElements) {
    platform::FixedSizeQueue<int> queue(2);
    for (int n = 1; n <= 4; ++n) {
        queue.enqueue(n);
    }
    // Bound 2 keeps three elements, so enqueuing 4 pushed out 1.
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
    // Copied before the first read, so the copy can only see the value if both share one state.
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
