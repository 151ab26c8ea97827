/*
 * Checks how a starting state is built from a puzzle and how its levels follow from points. A
 * fresh state derives its level thresholds from the summed score of its words. A state rebuilt
 * from stored fields works out the levels reached from the points and level list handed to it.
 */
#include "PuzzleFixtures.hpp"

#include <gtest/gtest.h>

using namespace wordgamecore;
using namespace wordgamecore::testing;

TEST(StartState, FreshStateFromAPuzzle) {
    const std::vector<host::Date> reveals{host::Date{10}, host::Date{20}, host::Date{30}};
    WordConfiguration<EnglishLetter> puzzle{"en", words<EnglishLetter>({"plane", "plant"}),
                                            letters<EnglishLetter>("a"), letters<EnglishLetter>("plnets")};
    const auto state = freshState(puzzle, reveals);
    EXPECT_EQ(state.scoringWords, puzzle.scoringWords);
    EXPECT_TRUE(state.pendingWord.empty());
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_EQ(state.points, 0);
    EXPECT_EQ(state.usedHints, 0);
    EXPECT_FALSE(state.showingPanel);
    EXPECT_FALSE(state.endingReason);
    EXPECT_EQ(state.hintRevealTimes, reveals);
    EXPECT_EQ(state.levels, levels(puzzle.scoringWords));
    // plane and plant score 7 each, so the top threshold is their total, 14.
    EXPECT_EQ(state.levels.back().minimumScore, 14);
}

TEST(StartState, SmallTotalsCompleteSeveralLevelsAtOnce) {
    const auto state = freshState(words<EnglishLetter>({"aaaa", "eeee", "ii"}), letters<EnglishLetter>("a"),
                                  letters<EnglishLetter>("e"), {});
    ASSERT_EQ(state.levels.back().minimumScore, 10);
    // A total of 10 rounds the first three thresholds down to 0, so zero points already reach
    // them.
    ASSERT_EQ(state.completedLevels.size(), 3u);
    EXPECT_EQ(state.completedLevels[2].type, LevelType::movingUp);
    // Among reached levels with equal thresholds the first one counts as highest, so beginner wins
    // over movingUp.
    EXPECT_EQ(state.highestLevel, (Level{LevelType::beginner, 0}));
    const auto empty = freshState(std::set<Word<EnglishLetter>>{}, {}, {}, {});
    EXPECT_EQ(empty.levels.size(), 9u);
    EXPECT_EQ(empty.completedLevels.size(), 9u);
    EXPECT_EQ(empty.highestLevel, (Level{LevelType::beginner, 0}));
}

TEST(StartState, StoredFieldsDeriveTheLevelsReached) {
    const auto levelList = levelsForTotal(100);
    const auto state =
        State<EnglishLetter>::fromStoredFields({}, {}, {}, {}, {}, 30, levelList, {}, 0, std::nullopt);
    // 30 points reach 0, 1, 6, 14 and 25 but not 39.
    ASSERT_EQ(state.completedLevels.size(), 5u);
    EXPECT_EQ(state.highestLevel, (Level{LevelType::solid, 25}));
    EXPECT_FALSE(state.endingReason);
}
