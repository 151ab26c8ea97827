/*
 * Checks what a captured record holds, how StderrLogSink reads its filter, and that a capture
 * guard puts the earlier sink back. The capture tests replace the process-wide sink, so each one
 * has to restore it before it ends.
 */
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Log, CapturedRecordsKeepSubsystemCategoryLevelAndMessage) {
    ScopedLogCapture capture;
    Logger logger("com.playden", "network");
    // Even debug gets through here, because the capturing sink enables every level.
    logger.debug("hello");
    logger.fault("broken");

    auto records = capture.sink().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].subsystem, "com.playden");
    EXPECT_EQ(records[0].category, "network");
    EXPECT_EQ(records[0].level, LogLevel::debug);
    EXPECT_EQ(records[0].message, "hello");
    EXPECT_EQ(records[1].level, LogLevel::fault);
    EXPECT_TRUE(capture.contains("brok"));
}

TEST(Log, StderrFilterEnablesDebugOnlyForNamedCategories) {
    struct Case {
        const char* filter;
        const char* category;
        LogLevel level;
        bool enabled;
    };
    // The filter ",," splits into three empty items, which are dropped, so it enables no category.
    const Case cases[] = {
        {"", "network", LogLevel::debug, false},
        {"", "network", LogLevel::info, true},
        {"", "network", LogLevel::fault, true},
        {"lobby,network", "network", LogLevel::debug, true},
        {"lobby,network", "dice", LogLevel::debug, false},
        {"*", "dice", LogLevel::debug, true},
        {"all", "dice", LogLevel::debug, true},
        {",,", "dice", LogLevel::debug, false},
    };
    for (const auto& c : cases) {
        StderrLogSink sink(c.filter);
        EXPECT_EQ(sink.isEnabled(c.category, c.level), c.enabled) << c.filter << " " << c.category;
    }
}

TEST(Log, CaptureRestoresPreviousSink) {
    // A known outer sink shows both halves: it misses what the inner guard captured and receives
    // what is logged afterwards.
    auto outer = std::make_shared<CapturingLogSink>();
    auto original = setLogSink(outer);
    {
        ScopedLogCapture inner;
        Logger("s", "c").info("inside");
        EXPECT_TRUE(inner.contains("inside"));
    }
    Logger("s", "c").info("after");
    EXPECT_TRUE(outer->contains("after"));
    EXPECT_FALSE(outer->contains("inside"));
    // Without this, later tests in the process would go on logging into outer.
    setLogSink(original);
}

} // namespace
} // namespace host
