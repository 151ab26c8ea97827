/*
 * Checks what the win page will show without drawing it: winners, players and figures go into
 * CheckersWinScreenContent::make, and the headline, lit seats and columns that come out are
 * compared. One test varies the winners' list, the other the counts and the number of players.
 */
#include "games/checkers/screens/CheckersWinScreen.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using Occupant = platform::PlayerSlotOccupant;

// The localizations are installed for each test, since one of them searches a finished headline
// for the bot's name.
struct CheckersWinScreenTest : ::testing::Test {
    CheckersWinScreenTest() { loc::installLocalizations(); }
    ~CheckersWinScreenTest() override { platform::installQFStringLocalizer(nullptr); }
};

// Six rows in the page's order, each with the same two counts; a test that needs distinct rows
// changes them afterwards.
std::vector<CheckersStatistic> figures(std::int64_t white, std::int64_t black) {
    std::vector<CheckersStatistic> rows;
    for (const char* key :
         {"Checkers.Statistics.Moves", "Checkers.Statistics.Captures", "Checkers.Statistics.Crowns",
          "Checkers.Statistics.Doubles", "Checkers.Statistics.Triples", "Checkers.Statistics.Quadruples"})
        rows.push_back({platform::QFString::localized(key), white, black});
    return rows;
}

// Who the header names and which columns glow, for every shape of the winners' list.
TEST_F(CheckersWinScreenTest, TheHeaderNamesTheWinnerAndLightsTheWinnersColumns) {
    const Occupant local = Occupant::localPlayer({});
    const Occupant bot = Occupant::ai(platform::AIColor::red);
    struct Case {
        const char* name;
        std::vector<Occupant> winners;
        const char* headline;
        std::vector<int> lit;
        bool single;
    };
    // The players are always {local, bot}, so seat 0 is the local player and seat 1 the bot. With
    // both as winners the headline is a draw and there is no single winner, yet both columns are
    // lit: the lighting follows membership in the list, the headline its length.
    const Case cases[] = {
        {"local winner", {local}, "Result.WinSoloTitleText", {0}, true},
        {"bot winner", {bot}, "Result.WinOtherTitleText", {1}, true},
        {"draw", {}, "Result.DrawTitleText", {}, false},
        {"both as winners", {local, bot}, "Result.DrawTitleText", {0, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = CheckersWinScreenContent::make(c.winners, {local, bot}, figures(1, 2));
        EXPECT_EQ(content.headline.key, c.headline);
        EXPECT_EQ(content.highlightIndexes, c.lit);
        EXPECT_EQ(content.winner.has_value(), c.single);
        EXPECT_EQ(content.winnerPlayers, c.winners);
        EXPECT_EQ(content.players, (std::vector<Occupant>{local, bot}));
    }
    // The key alone would not show that the name was filled in, so the finished text is searched
    // for it.
    const auto botWins = CheckersWinScreenContent::make({bot}, {local, bot}, {});
    EXPECT_NE(botWins.headline.description().find(bot.displayName().description()), std::string::npos)
        << botWins.headline.description();
}

// Seat 0's column holds the white counts and seat 1's the black counts, row by row in the
// given order; zero counts still make their rows, and missing seats count as empty.
TEST_F(CheckersWinScreenTest, TheTableHasEveryRowWithWhiteThenBlackCounts) {
    auto rows = figures(0, 0);
    // Different counts on one row reveal swapped columns; the other rows stay at 0.
    rows[1].white = 3;
    rows[1].black = 5;
    // Only seat 0 is given, so seat 1 must be filled in as an empty seat.
    const auto content = CheckersWinScreenContent::make({}, {Occupant::localPlayer({})}, rows);
    ASSERT_EQ(content.rowLabels.size(), 6u);
    EXPECT_EQ(content.rowLabels[0].key, "Checkers.Statistics.Moves");
    EXPECT_EQ(content.rowLabels[5].key, "Checkers.Statistics.Quadruples");
    ASSERT_EQ(content.playerResults.size(), 2u);
    EXPECT_EQ(content.players[1], Occupant::none());
    EXPECT_EQ(content.playerResults[0].valueFor(rows[1].label), 3);
    EXPECT_EQ(content.playerResults[1].valueFor(rows[1].label), 5);
    EXPECT_EQ(content.playerResults[1].valueFor(rows[5].label), 0);
}

} // namespace
} // namespace checkers
