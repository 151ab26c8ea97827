/*
 * Checks that TD self-play training is repeatable: equal seeds give byte-equal weights, and a run
 * continued from its network and game count matches one that never stopped. All tests use a small
 * network to stay quick and compare serialized weights.
 */
#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

TdTrainerSettings smallSettings(std::int64_t seed) {
    TdTrainerSettings settings;
    settings.seed = seed;
    settings.hiddenUnits = 8;
    return settings;
}

// The weights after two self-play games from a seed.
std::vector<std::uint8_t> trainedWeights(std::int64_t seed) {
    TdTrainer trainer(smallSettings(seed));
    for (int i = 0; i < 2; ++i)
        trainer.playGame();
    EXPECT_EQ(trainer.gamesPlayed(), 2);
    return trainer.network().serialize();
}

TEST(TdTrainer, TheSeedAloneDecidesTheTrainedWeights) {
    // Two runs of one seed agree; runs of two seeds, trained alike, differ.
    const auto first = trainedWeights(77);
    EXPECT_EQ(trainedWeights(77), first);
    // Without this, a trainer that ignored its seed would pass.
    EXPECT_NE(trainedWeights(78), first);
}

TEST(TdTrainer, ARunResumedFromItsCheckpointEndsAsTheUnbrokenRun) {
    TdTrainer unbroken(smallSettings(5));
    unbroken.playGame();
    // Only settings, weights and the game count are handed over, so a game may depend on no other
    // state left by earlier games.
    TdTrainer resumed(smallSettings(5), unbroken.network(), unbroken.gamesPlayed());
    unbroken.playGame();
    resumed.playGame();
    EXPECT_EQ(resumed.gamesPlayed(), 2);
    EXPECT_EQ(resumed.network().serialize(), unbroken.network().serialize());
}

TEST(TdTrainer, TrainsTheNetworkTheEvaluatorReadsFromTheSideToMove) {
    TdTrainer trainer(smallSettings(1));
    const auto untrained = trainer.network().serialize();
    trainer.playGame();
    // The kind below is thus read from a network that training has really changed.
    EXPECT_NE(trainer.network().serialize(), untrained);
    EXPECT_EQ(backgammon::TDGammon::kindOf(trainer.network()), backgammon::TDGammon::Kind::sideToMove);
}

} // namespace
} // namespace bgtrainer
