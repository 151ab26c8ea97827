#include "tools/bgtrainer/TdTrainer.hpp"

#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

// The weights after a round of two self-play games from a seed.
std::vector<std::uint8_t> trainedWeights(std::int64_t seed, int threads = 1)
{
    TdTrainerSettings settings;
    settings.seed = seed;
    settings.hiddenUnits = 8;
    settings.gamesPerRound = 2;
    settings.threads = threads;
    TdTrainer trainer(settings);
    trainer.playRound();
    EXPECT_EQ(trainer.gamesPlayed(), 2);
    return trainer.network().serialize();
}

TEST(TdTrainer, TheSeedAloneDecidesTheTrainedWeights)
{
    // Two runs of one seed agree, however many threads play; runs of two seeds, trained alike, differ.
    const auto first = trainedWeights(77);
    EXPECT_EQ(trainedWeights(77), first);
    EXPECT_EQ(trainedWeights(77, 2), first);
    EXPECT_NE(trainedWeights(78), first);
}

TEST(TdTrainer, ARunResumedFromItsCheckpointEndsAsTheUnbrokenRun)
{
    TdTrainerSettings settings;
    settings.seed = 5;
    settings.hiddenUnits = 8;
    settings.gamesPerRound = 1;
    TdTrainer unbroken(settings);
    unbroken.playRound();
    TdTrainer resumed(settings, unbroken.network(), unbroken.gamesPlayed());
    unbroken.playRound();
    resumed.playRound();
    EXPECT_EQ(resumed.gamesPlayed(), 2);
    EXPECT_EQ(resumed.network().serialize(), unbroken.network().serialize());
}

TEST(TdTrainer, TrainsTheNetworkTheEvaluatorReadsFromTheSideToMove)
{
    TdTrainerSettings settings;
    settings.hiddenUnits = 4;
    settings.gamesPerRound = 1;
    TdTrainer trainer(settings);
    const auto untrained = trainer.network().serialize();
    trainer.playRound();
    EXPECT_NE(trainer.network().serialize(), untrained);
    EXPECT_EQ(backgammon::TDGammon::kindOf(trainer.network()), backgammon::TDGammon::Kind::sideToMove);
}

} // namespace
} // namespace bgtrainer
