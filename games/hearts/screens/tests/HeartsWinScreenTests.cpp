/*
 * Checks what the win page derives from a finished match: the outcome in its header, the names of
 * its rows and the columns of its score table. The tests call the deriving functions directly on
 * hand-made seats and rounds, so no page is drawn. Expected texts come from the same localization
 * keys, which the fixture must have installed first.
 */
#include "games/hearts/screens/HeartsWinScreen.hpp"
#include "games/hearts/screens/HeartsAssets.hpp"

#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using Occupant = platform::PlayerSlotOccupant;

// Seat 0 is this device's player, seats 1 and 2 are bots, and seat 3 is held by nobody.
std::vector<Occupant> seats() {
    platform::PlayerData me;
    me.color = platform::PlayerColor::blue;
    return {Occupant::localPlayer(me), Occupant::ai(platform::AIColor::red),
            Occupant::ai(platform::AIColor::yellow), Occupant::none()};
}

// Builds a roundup from points given as one list per round, in seat order, adding up the totals on
// the way. A round may hold at most four entries, since the totals have exactly four places.
ScoreLedgerRoundup roundup(const std::vector<std::vector<std::int64_t>>& points) {
    ScoreLedgerRoundup r;
    r.totals.assign(4, 0);
    for (const auto& round : points) {
        std::vector<ScoreLedgerRoundup::ScoreLedgerRoundupResult> results;
        for (std::size_t seat = 0; seat < round.size(); ++seat) {
            results.push_back({round[seat], false, false});
            r.totals[seat] += round[seat];
        }
        r.rounds.push_back(results);
    }
    return r;
}

struct HeartsWinScreenTest : ::testing::Test {
    HeartsWinScreenTest() { loc::installLocalizations(); }
    ~HeartsWinScreenTest() override { platform::installQFStringLocalizer(nullptr); }
};

// One winner is named (this device's player with the solo text); several winners, none, or a
// seat nobody holds make a draw.
TEST_F(HeartsWinScreenTest, TheHeaderNamesASingleWinnerOnly) {
    struct Case {
        std::vector<std::int64_t> winners;
        bool win;
        std::string message;
    };
    const auto players = seats();
    // The text names the occupant of seat 1, the winner in the second case below.
    const std::string other =
        platform::QFString::localized("Result.WinOtherTitleText", {players[1].displayName().description()})
            .description();
    const std::string solo = platform::QFString::localized("Result.WinSoloTitleText").description();
    const std::string draw = platform::QFString::localized("Result.DrawTitleText").description();
    // Seats 7 and -1 have no entry among the four players, so a single winner there still gives a
    // draw.
    for (const Case& c : {Case{{0}, true, solo}, Case{{1}, true, other}, Case{{0, 2}, false, draw},
                          Case{{}, false, draw}, Case{{7}, false, draw}, Case{{-1}, false, draw}}) {
        const ui::MatchOutcome outcome = heartsMatchOutcome(players, c.winners);
        if (c.win) {
            const auto* win = std::get_if<ui::MatchOutcome::win>(&outcome.value);
            // Stops the test before a null pointer is read when the outcome is of the other kind.
            ASSERT_TRUE(win);
            EXPECT_EQ(win->winMsg, c.message);
        } else {
            const auto* tie = std::get_if<ui::MatchOutcome::draw>(&outcome.value);
            ASSERT_TRUE(tie);
            EXPECT_EQ(tie->winMsg, c.message);
            // A shared win shows hearts' own icon.
            const auto* picture = std::get_if<host::ui::Image::Named>(&tie->drawIcon.source);
            ASSERT_TRUE(picture);
            EXPECT_EQ(*picture, std::get<host::ui::Image::Named>(HeartsAssets::menu.icon().image().source));
        }
    }
    // If both texts were equal, the cases above could not tell the local winner from another one.
    EXPECT_NE(solo, other);
}

// Four rounds make four rows numbered from 1; each column's total is its rounds' sum, and every
// column with the lowest total is marked.
TEST_F(HeartsWinScreenTest, TheTableHasARowPerRoundAndMarksTheLowestTotals) {
    // Seat 0 adds up to 0 + 5 + 13 + 1 = 19 and seat 2 to 0 + 10 + 0 + 9 = 19, a deliberate tie
    // for the lowest total.
    const auto r = roundup({{0, 26, 0, 0}, {5, 3, 10, 8}, {13, 0, 0, 13}, {1, 0, 9, 16}});
    const auto rows = heartsRoundRows(r);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], platform::QFString::localized("Hearts.Rounds", {std::int64_t{1}}));
    EXPECT_EQ(rows[3], platform::QFString::localized("Hearts.Rounds", {std::int64_t{4}}));
    const ui::PlayersScoreTable table(rows, heartsPlayerResults(r, seats()), ui::HighLigthMode::minValue);
    ASSERT_EQ(table.matchResult.size(), 4u);
    const std::vector<std::int64_t> totals{19, 29, 19, 37};
    for (std::size_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table.matchResult[seat].totalResult, totals[seat]) << seat;
    // Both tied seats are expected, in seat order; marking only the first lowest total would fail
    // here.
    EXPECT_EQ(table.winningPlayersIndexes, (std::vector<int>{0, 2}));
}

} // namespace
} // namespace hearts
