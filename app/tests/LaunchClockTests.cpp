/*
 * Reads the launch clock twice around a short sleep, so that one test can check that it has a
 * value, is not negative, stays under a day and moves forward.
 */
#include "app/LaunchClock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace app {
namespace {

TEST(LaunchClock, CountsFromTheStartOfThisProcessAndOnlyForward) {
    const auto first = secondsSinceLaunch();
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(*first, 0.0);
    EXPECT_LT(*first, 24 * 3600.0) << "a test process is not a day old: the start time was misread";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto second = secondsSinceLaunch();
    ASSERT_TRUE(second.has_value());
    EXPECT_GT(*second, *first);
}

} // namespace
} // namespace app
