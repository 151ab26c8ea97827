#include "tools/bgtrainer/PlyDistiller.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

using backgammon::BackgammonColor;

// A small teacher: a few self-play games of an 8-unit network.
host::DenseNetwork smallTeacher() {
    TdTrainerSettings settings;
    settings.seed = 3;
    settings.hiddenUnits = 8;
    TdTrainer trainer(settings);
    trainer.playGame();
    return trainer.network();
}

TEST(PlyDistiller, TheThreadCountDoesNotChangeTheStudent) {
    const auto teacher = smallTeacher();
    PlyDistillerSettings settings;
    settings.seed = 11;
    settings.games = 3;
    settings.epochs = 2;
    settings.threads = 1;
    const auto alone = distill(teacher, settings).serialize();
    settings.threads = 3;
    EXPECT_EQ(distill(teacher, settings).serialize(), alone);
    EXPECT_NE(alone, teacher.serialize()) << "the student learned something";
    settings.seed = 12;
    EXPECT_NE(distill(teacher, settings).serialize(), alone);
}

// The look-ahead knows the game's end: a side whose every roll bears its last piece off wins
// for certain, whatever the network says of the boards.
TEST(PlyDistiller, TheOnePlyChanceCountsAWinOnEveryRoll) {
    const auto teacher = smallTeacher();
    const auto board = backgammon::testing::makeBoard({{{1, 1}}, {{24, 1}, {13, 13}}, 0, 0, 14, 1});
    EXPECT_EQ(onePlyChance(teacher, {board, BackgammonColor::light}), 1.0f);
}

TEST(PlyDistiller, SelfPlayPositionsNameTheSideToMoveInTurn) {
    const auto positions = selfPlayPositions(smallTeacher(), 5, 2, 2);
    ASSERT_GT(positions.size(), 20u);
    int changes = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        changes += positions[i].toMove != positions[i - 1].toMove ? 1 : 0;
    }
    // Within a game the side to move alternates; only the start of the second game may repeat one.
    EXPECT_GE(changes, static_cast<int>(positions.size()) - 2);
}

} // namespace
} // namespace bgtrainer
