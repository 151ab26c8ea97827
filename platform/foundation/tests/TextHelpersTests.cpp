/*
 * Exercises text helpers, their preconditions and a stopwatch whose report goes to the log. The
 * stopwatch reads time through an injected function, so a test moves a local variable between
 * checkpoints and then compares the lines caught by a scoped log capture. The chosen times are
 * exact in binary, which keeps the expected texts short.
 */
#include "platform/foundation/StopWatch.hpp"
#include "platform/foundation/TextHelpers.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TextHelpers, IndentedDropsEmptyLines) {
    EXPECT_EQ(platform::indented(2, "a\n\nb"), "  a\n  b");
    EXPECT_EQ(platform::indented(1, "\nx\n"), " x");
    EXPECT_EQ(platform::indented(3, ""), "");
    EXPECT_EQ(platform::indented(3, "\n\n"), "");
    EXPECT_EQ(platform::indented(0, "a\nb"), "a\nb");
    EXPECT_EQ(platform::repeatedText("\t", 3), (std::vector<std::string>{"\t", "\t", "\t"}));
    EXPECT_TRUE(platform::repeatedText("x", 0).empty());
}

TEST(TextHelpers, CharactersAreUserPerceived) {
    // Twelve bytes and five code points make three characters: the emoji with its skin tone, the e
    // with its accent, and x.
    const std::string thumbsUpDark = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF"; // U+1F44D U+1F3FF
    const std::string text = thumbsUpDark + "e\xCC\x81" + "x";           // e + combining acute
    EXPECT_EQ(platform::userPerceivedLength(text), 3u);
    EXPECT_EQ(platform::characterAtOffset(text, 0), thumbsUpDark);
    EXPECT_EQ(platform::characterAtOffset(text, 1), "e\xCC\x81");
    EXPECT_EQ(platform::characterAtOffset(text, 2), "x");
}

TEST(TextHelpersDeathTest, PreconditionsStopTheProgram) {
    // Offsets run from 0 to 2 here, so 3 is the first one past the end.
    EXPECT_DEATH(platform::characterAtOffset("abc", 3), "offset outside the text");
    EXPECT_DEATH(platform::indented(-1, "a"), "not negative");
}

TEST(StopWatch, ReportsPaddedLinesAndTheTotal) {
    double now = 100.0;
    platform::StopWatch watch([&] { return now; });
    now = 100.5;
    watch.checkpoint("bot");
    now = 100.75;
    watch.checkpoint("apply");
    // Must exist before report(), which writes its lines to the log.
    host::ScopedLogCapture capture;
    watch.report();
    const auto records = capture.sink().records();
    ASSERT_EQ(records.size(), 4u);
    // Names are padded to a common width, and the first entry has nothing before it to measure
    // from, hence 0.0.
    EXPECT_EQ(records[0].message, "start  took 0.0s");
    EXPECT_EQ(records[1].message, "bot    took 0.5s");
    EXPECT_EQ(records[2].message, "apply  took 0.25s");
    EXPECT_EQ(records[3].message, "total       0.75");
    EXPECT_EQ(records[3].category, "performance");
    EXPECT_EQ(records[3].level, host::LogLevel::debug);
}

TEST(StopWatchDeathTest, AnEmptiedListIsAProgrammingError) {
    platform::StopWatch watch;
    watch.checkpoints.clear();
    EXPECT_DEATH(watch.report(), "there should be a time here");
}

TEST(StopWatch, DecimalTextsAreShortest) {
    EXPECT_EQ(platform::shortestDecimalText(0), "0.0");
    EXPECT_EQ(platform::shortestDecimalText(0.1), "0.1");
    EXPECT_EQ(platform::shortestDecimalText(2), "2.0");
    EXPECT_EQ(platform::shortestDecimalText(1e-5), "1e-05");
}

} // namespace
