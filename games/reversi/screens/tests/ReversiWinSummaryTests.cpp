/*
 * Checks that the summary of a finished match takes its winner, title, highlight offset and disc
 * count from the final counts and from who sits in which seat.
 */
#include "games/reversi/screens/ReversiWinSummary.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using platform::PlayerSlotOccupant;

// Flips and winner stay as constructed, so the summary has to find the winner from the discs
// alone.
ReversiGameStatistics counts(int black, int white) {
    ReversiGameStatistics stats;
    stats.scoreBlack = black;
    stats.scoreWhite = white;
    return stats;
}

TEST(ReversiWinSummary, TheWinnerHeaderAndHighlightFollowTheCounts) {
    const auto me = PlayerSlotOccupant::localPlayer({});
    const auto bot = PlayerSlotOccupant::ai(platform::AIColor::red);
    struct Case {
        int black, white;
        std::vector<PlayerSlotOccupant> players;
        int index;
        double offset;
        platform::QFString title;
    };
    // Players are listed in seat order, black first. Swapping them at 40:24 keeps index 0 but
    // changes the title, which then names the bot. In each case the offset is 1 minus the index: 1
    // for black, 0 for white, 2 for a draw at -1.
    const Case cases[] = {
        {40, 24, {me, bot}, 0, 1.0, platform::QFString::localized("Result.WinSoloTitleText")},
        {40,
         24,
         {bot, me},
         0,
         1.0,
         platform::QFString::localized("Result.WinOtherTitleText", {bot.displayName().description()})},
        {31,
         33,
         {me, bot},
         1,
         0.0,
         platform::QFString::localized("Result.WinOtherTitleText", {bot.displayName().description()})},
        {32, 32, {me, bot}, -1, 2.0, platform::QFString::localized("Result.DrawTitleText")},
    };
    for (const auto& c : cases) {
        const auto summary = ReversiWinSummary::make(c.players, counts(c.black, c.white));
        EXPECT_EQ(summary.winningPlayerIndex, c.index) << c.black << ":" << c.white;
        EXPECT_EQ(summary.columnOffset(), c.offset);
        EXPECT_EQ(summary.title, c.title);
        EXPECT_EQ(summary.blackDiscs, c.black);
        // A draw has index -1 and must leave the winner empty.
        EXPECT_EQ(summary.winner.has_value(), c.index >= 0);
    }
}

} // namespace
} // namespace reversi
