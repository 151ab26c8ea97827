#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

// Whole puzzles over the in-process session, with delays, reordering between senders, a
// watching device leaving and one forging. Every device must end with the typist's state, and
// no honest press may be refused.
TEST(WordGameHeadlessMatch, everyDeviceEndsWithTheSamePuzzleAndNothingLegalIsRefused) {
    const auto options = platform::matchOptions<WordGameHeadlessMatchOptions>;
    std::vector<platform::HeadlessMatchCase<WordGameHeadlessMatchOptions>> cases;
    cases.push_back(
        {"the arbitrator's player solves the puzzle, another device watches", options(2, {0}, 21)});
    {
        auto o = options(3, {1}, 22);
        o.forgingDevice = 2;
        cases.push_back({"a watching device's player solves it, a third device forges", o});
    }
    {
        auto o = options(4, {1}, 23);
        o.leavingDevice = 2;
        o.leaveAfterMoves = 2;
        o.forgingDevice = 3;
        o.deliveryDelay = 0.09;
        cases.push_back({"one watcher leaves, another forges, messages are slow", o});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WordGameHeadlessMatchReport report = playWordGameHeadlessMatch(c.options);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        const auto state = report.record.allLanguageState();
        EXPECT_TRUE(state.isGameOver);
        EXPECT_EQ(state.foundWordCount, c.options.wordCount);
        EXPECT_EQ(report.moves, c.options.wordCount);
    }
}

} // namespace
} // namespace wordgame
