/*
 * Checks the sequential and concurrent operations that apply coroutine closures to the elements of
 * a sequence. Closures sleep or yield on a test loop whose virtual time shows whether they ran one
 * after another or together, and counters show how many were started. Errors are checked by
 * spawning the operation and finishing its handle, which rethrows the failure. The cases cover
 * empty input, element order, early stops and closures that outlast a failure.
 */
#include "platform/foundation/AsyncSequenceOperations.hpp"

#include "host/async/Sleep.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

const std::vector<int> numbers{1, 2, 3, 4, 5};

// All closures share one counter, so a single call from any operation would show at the end. The
// clock must also stay at zero, because an empty input gives nothing to wait for.
TEST(AsyncSequenceOperationsTests, EveryOperationOnAnEmptySequenceAnswersAtOnce) {
    host::TestMainLoop loop;
    const std::vector<int> none;
    int calls = 0;
    auto count = [&calls](int) -> host::Task<int> {
        ++calls;
        co_return 0;
    };
    auto countOptional = [&calls](int) -> host::Task<std::optional<int>> {
        ++calls;
        co_return 0;
    };
    auto accept = [&calls](int) -> host::Task<bool> {
        ++calls;
        co_return true;
    };
    auto ignore = [&calls](int) -> host::Task<void> {
        ++calls;
        co_return;
    };
    auto add = [&calls](int sum, int value) -> host::Task<int> {
        ++calls;
        co_return sum + value;
    };
    loop.run([&]() -> host::Task<void> {
        EXPECT_TRUE((co_await asyncMap(none, count)).empty());
        EXPECT_TRUE((co_await asyncCompactMap(none, countOptional)).empty());
        EXPECT_FALSE((co_await asyncFirst(none, accept)).has_value());
        EXPECT_TRUE((co_await asyncFilter(none, accept)).empty());
        // With no elements, the start value is the answer.
        EXPECT_EQ(co_await asyncReduce(none, 42, add), 42);
        co_await asyncForEach(none, ignore);
        co_await concurrentForEach(none, ignore);
        EXPECT_TRUE((co_await concurrentMap(none, count)).empty());
    });
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(loop.now(), 0.0);
}

TEST(AsyncSequenceOperationsTests, SequentialOperationsAwaitOneElementAtATimeInOrder) {
    host::TestMainLoop loop;
    std::vector<std::string> trace;
    // Each call takes one second, so the start times tell the two modes apart: one at a time gives
    // 0, 1 and 2, while concurrent calls would all start at 0.
    auto slowSquare = [&trace, &loop](int value) -> host::Task<int> {
        trace.push_back("start " + std::to_string(value) + " at " + std::to_string(int(loop.now())));
        co_await host::sleepFor(1);
        co_return value* value;
    };
    const std::vector<int> three{1, 2, 3};
    auto squares =
        loop.run([&]() -> host::Task<std::vector<int>> { co_return co_await asyncMap(three, slowSquare); });
    EXPECT_EQ(squares, (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(trace, (std::vector<std::string>{"start 1 at 0", "start 2 at 1", "start 3 at 2"}));
}

TEST(AsyncSequenceOperationsTests, AsyncMapStopsAtTheFirstErrorAfterExactlyThatManyCalls) {
    host::TestMainLoop loop;
    int calls = 0;
    auto failOnThird = [&calls](int value) -> host::Task<int> {
        ++calls;
        // Yielding first makes the error come from a resumed coroutine rather than from the
        // initial call.
        co_await host::yieldNow();
        if (value == 3) {
            throw std::runtime_error("third");
        }
        co_return value;
    };
    auto handle = host::spawn(
        [&]() -> host::Task<std::vector<int>> { co_return co_await asyncMap(numbers, failOnThird); });
    EXPECT_THROW(loop.finish(handle), std::runtime_error);
    // Elements 4 and 5 are never started, since the error at 3 ends the sequence.
    EXPECT_EQ(calls, 3);
}

TEST(AsyncSequenceOperationsTests, CompactMapFilterFirstReduceAndForEach) {
    host::TestMainLoop loop;
    int predicateCalls = 0;
    // An empty optional drops the element: 2 and 4 vanish, and 1, 3 and 5 become 10, 30 and 50.
    auto oddTimesTen = [](int value) -> host::Task<std::optional<int>> {
        if (value % 2 == 0) {
            co_return std::nullopt;
        }
        co_return value * 10;
    };
    auto isEven = [](int value) -> host::Task<bool> {
        co_return value % 2 == 0;
    };
    // The predicate answers false for 1 and 2 and true for 3, so three calls are expected and 4
    // and 5 are not looked at.
    auto aboveTwo = [&predicateCalls](int value) -> host::Task<bool> {
        ++predicateCalls;
        co_return value > 2;
    };
    // Joining text depends on order, so the result ">12345" proves that reduction runs from the
    // left, which a sum could not show.
    auto concatenate = [](std::string text, int value) -> host::Task<std::string> {
        co_return text + std::to_string(value);
    };
    std::vector<int> visited;
    auto visit = [&visited](int value) -> host::Task<void> {
        // The yield gives a wrongly concurrent version the chance to interleave, while visited
        // must still match the input order.
        co_await host::yieldNow();
        visited.push_back(value);
    };
    // Results are compared outside the coroutine: GCC 12 mishandles initializer lists in co_await.
    std::vector<int> compacted, filtered;
    std::optional<int> first;
    std::string reduced;
    loop.run([&]() -> host::Task<void> {
        compacted = co_await asyncCompactMap(numbers, oddTimesTen);
        filtered = co_await asyncFilter(numbers, isEven);
        first = co_await asyncFirst(numbers, aboveTwo);
        // The start value is spelled as a std::string to match the type that the closure takes and
        // returns.
        reduced = co_await asyncReduce(numbers, std::string(">"), concatenate);
        co_await asyncForEach(numbers, visit);
    });
    EXPECT_EQ(compacted, (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(filtered, (std::vector<int>{2, 4}));
    EXPECT_EQ(first, std::optional<int>(3));
    EXPECT_EQ(reduced, ">12345");
    EXPECT_EQ(predicateCalls, 3) << "asyncFirst stops after its first true answer";
    EXPECT_EQ(visited, numbers);
}

TEST(AsyncSequenceOperationsTests, ConcurrentMapKeepsElementOrderWhenClosuresFinishInReverse) {
    host::TestMainLoop loop;
    // Element 1 sleeps 9 seconds and element 5 sleeps 5, so they finish in the order 5 to 1 while
    // the results must keep the order 1 to 5. Run together they take 9 seconds, the longest sleep;
    // one after another they would take 35.
    auto slowerForSmaller = [](int value) -> host::Task<int> {
        co_await host::sleepFor(10 - value);
        co_return value * 100;
    };
    auto results = loop.run([&]() -> host::Task<std::vector<int>> {
        co_return co_await concurrentMap(numbers, slowerForSmaller);
    });
    EXPECT_EQ(results, (std::vector<int>{100, 200, 300, 400, 500}));
    EXPECT_DOUBLE_EQ(loop.now(), 9.0) << "the closures ran at the same time";
}

TEST(AsyncSequenceOperationsTests, ConcurrentMapThrowsTheFailureAndLetsLaterClosuresRunToTheirEnd) {
    host::TestMainLoop loop;
    // The closure holds the counter by shared pointer, so closures still sleeping when the error
    // is thrown can go on using it.
    auto finished = std::make_shared<std::atomic<int>>(0);
    auto secondFails = [finished](int value) -> host::Task<int> {
        co_await host::sleepFor(value);
        if (value == 2) {
            throw std::runtime_error("second");
        }
        finished->fetch_add(1);
        co_return value;
    };
    auto handle = host::spawn(
        [&]() -> host::Task<std::vector<int>> { co_return co_await concurrentMap(numbers, secondFails); });
    EXPECT_THROW(loop.finish(handle), std::runtime_error);
    // Element 2 fails, and the other four still finish, the last of them at second 5. The failure
    // therefore does not cancel the closures that are still asleep.
    EXPECT_TRUE(loop.runUntil([&] { return finished->load() == 4; }));
    EXPECT_DOUBLE_EQ(loop.now(), 5.0);
}

TEST(AsyncSequenceOperationsTests, ConcurrentForEachWaitsForEveryClosure) {
    host::TestMainLoop loop;
    auto done = std::make_shared<std::atomic<int>>(0);
    auto work = [done](int value) -> host::Task<void> {
        co_await host::sleepFor(value);
        // Adding the value instead of one makes the total show which elements ran: 1 + 2 + 3 + 4 +
        // 5 = 15. The clock stops at 5, the longest sleep, so they overlapped.
        done->fetch_add(value);
    };
    loop.run([&]() -> host::Task<void> { co_await concurrentForEach(numbers, work); });
    EXPECT_EQ(done->load(), 15);
    EXPECT_DOUBLE_EQ(loop.now(), 5.0);
}

} // namespace
} // namespace platform
