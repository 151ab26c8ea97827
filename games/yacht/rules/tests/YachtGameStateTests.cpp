/*
 * Checks the plain match state on its own: one score sheet per seat, dice keyed by id, and the
 * turn counters. The dice exist independently of the seats, and updates to them merge by id. Score
 * setters overwrite, totals are summed from the sheets, and access to a seat without a sheet ends
 * the program.
 */
#include "games/yacht/rules/YachtGameState.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Die = DiceGameStateData::DiceStateData;

TEST(YachtGameState, FreshStateForThreeSeats) {
    const YachtGameState state(12, 3, 3);
    EXPECT_EQ(state.playerScores.size(), 3u);
    EXPECT_EQ(state.totals(), (std::map<std::int64_t, std::int64_t>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(state.currentRound, 0);
    EXPECT_EQ(state.currentPlayer, 0);
    EXPECT_EQ(state.currentThrowsLeft, 3);
    ASSERT_EQ(state.sortedDice().size(), 5u);
    for (std::int64_t id = 0; id < 5; ++id) {
        // A fresh die has its position as id, shows 1 and is unlocked.
        EXPECT_EQ(state.sortedDice()[static_cast<std::size_t>(id)], (Die{id, 1, false}));
    }
    EXPECT_FALSE(state.latestScore);
}

TEST(YachtGameState, ZeroSeatsHaveNoSheetsButDice) {
    const YachtGameState state(12, 0, 3);
    EXPECT_TRUE(state.playerScores.empty());
    EXPECT_TRUE(state.totals().empty());
    EXPECT_EQ(state.currentDice.size(), 5u);
}

TEST(YachtGameState, UpdateDiceReplacesNamedDiceOnly) {
    YachtGameState state(12, 2, 3);
    const YachtGameState before = state;
    state.updateDice({});
    EXPECT_EQ(state, before);
    state.updateDice({{2, 5, true}});
    EXPECT_EQ(state.currentDice.at(2), (Die{2, 5, true}));
    EXPECT_EQ(state.currentDice.at(1), (Die{1, 1, false}));
    // An unknown id is added as a sixth die instead of being refused, so keeping ids within 0 to 4
    // is the caller's task.
    state.updateDice({{7, 4, false}});
    EXPECT_EQ(state.currentDice.size(), 6u);
    state.updateDice({{4, 6, false}, {0, 2, false}, {3, 3, true}, {3, 5, false}});
    const auto sorted = state.sortedDice();
    std::vector<std::int64_t> ids;
    for (const auto& die : sorted) {
        ids.push_back(die.id);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(state.currentDice.at(3), (Die{3, 5, false})); // the later entry wins
}

TEST(YachtGameState, ScoresTotalsAndEquality) {
    YachtGameState state(12, 2, 3);
    state.setScore(0, YachtCategory::ones, 3);
    state.setScore(0, YachtCategory::fullHouse, 25);
    state.setScore(0, YachtCategory::yacht, 50);
    EXPECT_EQ(state.totals().at(0), 78);
    // The total goes from 3 + 25 + 50 = 78 to 4 + 25 + 50 = 79, so the old 3 is replaced and not
    // added to.
    state.setScore(0, YachtCategory::ones, 4); // overwrites
    state.setScore(1, YachtCategory::choice, 0);
    EXPECT_EQ(state.totals().at(0), 79);
    // A zero is stored as an entry. Code that asks whether a category is used must look for the
    // key, not for points.
    EXPECT_TRUE(state.scores(1).contains(YachtCategory::choice));
    EXPECT_EQ(state.totals().at(1), 0);

    YachtGameState other = state;
    // Equality leaves out `latestScore`, so two states that differ only there still match, while a
    // single changed lock makes them differ.
    other.latestScore = YachtLatestScore{1, YachtCategory::choice};
    EXPECT_EQ(other, state);
    other.currentDice[3].isLocked = true;
    EXPECT_NE(other, state);
}

TEST(YachtGameStateDeathTest, SeatsWithoutSheetStop) {
    // Two seats mean sheets 0 and 1, so 2 is the first seat past the end. `EXPECT_DEATH` runs its
    // statement in a child process, which leaves this state usable for the next line.
    YachtGameState state(12, 2, 3);
    EXPECT_DEATH(state.scores(2), "Tried to retrieve scores for invalid player");
    EXPECT_DEATH(state.setScore(-1, YachtCategory::ones, 1), "Tried to set scores for invalid player");
    EXPECT_DEATH(state.setScores(5, {}), "Tried to set scores for invalid player");
}

} // namespace
} // namespace yacht
