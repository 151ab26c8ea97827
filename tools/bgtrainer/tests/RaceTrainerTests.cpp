#include "tools/bgbearoff/BearoffTableFile.hpp"
#include "tools/bgtrainer/RaceTrainer.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

using backgammon::BackgammonBearoffTable;
using backgammon::BackgammonColor;
using backgammon::testing::makeBoard;

const BackgammonBearoffTable& table() {
    static const BackgammonBearoffTable shipped = *tools::loadBearoffTable(PLAYDEN_BEAROFF_TABLE);
    return shipped;
}

// The side on roll rolls first in every round, so it wins the ties of equal roll counts.
TEST(RaceTrainer, TheSideOnRollWinsEqualRollCounts) {
    struct Case {
        FinishDistribution mover, other;
        double chance;
    };
    const Case cases[] = {
        {{0, 1}, {0, 1}, 1.0},
        {{0, 0, 1}, {0, 1}, 0.0},
        {{0, 0.5, 0.5}, {0, 0, 1}, 1.0},
        {{0, 0, 0, 1}, {0, 0, 0.5, 0.5}, 0.5},
        {{0, 0.25, 0.75}, {0, 0.5, 0.5}, 0.25 + 0.75 * 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(firstToFinish(c.mover, c.other), c.chance, 1e-12);
}

// A side already home finishes as the table says, whatever the dice.
TEST(RaceTrainer, ASideAtHomeFinishesAsTheTableSays) {
    const auto board =
        makeBoard({.light = {{6, 3}, {2, 2}}, .dark = {{20, 4}}, .lightNest = 10, .darkNest = 11});
    const auto finish = finishDistribution(table(), board, BackgammonColor::light, 3, 5);
    for (int n = 0; n < BackgammonBearoffTable::maxRolls; ++n)
        EXPECT_NEAR(finish[static_cast<std::size_t>(n)], table().finishesWithRoll({0, 2, 0, 0, 0, 3}, n),
                    1e-6)
            << n;
}

// One piece on light's 7-point against one on dark's 8-point, light on roll: light finishes with
// its first roll on 23 of 36 (a total of 7 or more, or 2-2 and 3-3), dark on 17 (8 or more, or
// 2-2 and 3-3); both surely with their second. Light wins 23/36 + 13/36 * 19/36.
TEST(RaceTrainer, ASmallRaceComesOutAtItsExactChance) {
    const TrainingPosition race{
        makeBoard({.light = {{7, 1}}, .dark = {{17, 1}}, .lightNest = 14, .darkNest = 14}),
        BackgammonColor::light};
    ASSERT_TRUE(isRaceNetworkPosition(race));
    const double exact = 23.0 / 36.0 + 13.0 / 36.0 * 19.0 / 36.0;
    EXPECT_NEAR(raceChance(table(), race, 3000, 7), exact, 0.02);
    const TrainingPosition darkOnRoll{race.board, BackgammonColor::dark};
    EXPECT_NEAR(raceChance(table(), darkOnRoll, 3000, 7), 17.0 / 36.0 + 19.0 / 36.0 * 13.0 / 36.0, 0.02);
}

TEST(RaceTrainer, OnlyRacesOutsideTheTableAreTrainingPositions) {
    struct Case {
        const char* name;
        backgammon::BackgammonBoardState board;
        bool taken;
    };
    const Case cases[] = {
        {"start", backgammon::BackgammonBoardState::start(), false},
        {"race", makeBoard({.light = {{7, 1}}, .dark = {{17, 1}}, .lightNest = 14, .darkNest = 14}), true},
        {"every piece home",
         makeBoard({.light = {{6, 1}}, .dark = {{19, 1}}, .lightNest = 14, .darkNest = 14}), false},
        {"over", makeBoard({.dark = {{17, 1}}, .lightNest = 15, .darkNest = 14}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRaceNetworkPosition({c.board, BackgammonColor::light}), c.taken) << c.name;
}

TEST(RaceTrainer, TheThreadCountDoesNotChangeTheNetwork) {
    TdTrainerSettings contactSettings;
    contactSettings.seed = 3;
    contactSettings.hiddenUnits = 8;
    TdTrainer contact(contactSettings);
    contact.playGame();
    RaceTrainerSettings settings;
    settings.seed = 11;
    settings.games = 2;
    settings.hiddenUnits = 4;
    settings.samples = 2;
    settings.epochs = 2;
    settings.threads = 1;
    long positions = 0;
    const auto alone = trainRaceNetwork(contact.network(), table(), settings, [&](const std::string& line) {
                           if (line.rfind("positions ", 0) == 0)
                               positions = std::stol(line.substr(10));
                       }).serialize();
    EXPECT_GT(positions, 0) << "self-play reaches races";
    settings.threads = 3;
    EXPECT_EQ(trainRaceNetwork(contact.network(), table(), settings).serialize(), alone);
    settings.seed = 12;
    EXPECT_NE(trainRaceNetwork(contact.network(), table(), settings).serialize(), alone);

    // Started from the contact network, it keeps that network's shape and moves away from it.
    settings.fromContact = true;
    const auto warm = trainRaceNetwork(contact.network(), table(), settings);
    EXPECT_EQ(warm.layers()[0].outputs, contactSettings.hiddenUnits);
    EXPECT_NE(warm.serialize(), contact.network().serialize());
}

} // namespace
} // namespace bgtrainer
