#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "platform/headless/WatchedMatchCases.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

// Whole puzzles over the in-process session, with delays, reordering between senders, a
// watching device leaving and one forging. Every device must end with the typist's state, and
// no honest press may be refused.
TEST(WordGameHeadlessMatch, EveryDeviceEndsWithTheSamePuzzleAndNothingLegalIsRefused) {
    auto cases = platform::watchedMatchCases<WordGameHeadlessMatchOptions>(21);
    // Messages are slow while the watcher leaves.
    cases[2].options.deliveryDelay = 0.09;
    platform::expectHonestMatches<WordGameHeadlessGame>(cases, [](const auto& options, const auto& report) {
        const auto state = report.record.allLanguageState();
        EXPECT_TRUE(state.isGameOver);
        EXPECT_EQ(state.foundWordCount, options.wordCount);
        EXPECT_EQ(report.moves, options.wordCount);
    });
}

} // namespace
} // namespace wordgame
