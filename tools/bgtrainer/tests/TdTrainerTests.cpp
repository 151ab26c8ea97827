#include "tools/bgtrainer/TdTrainer.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

// The weights after three self-play games from a seed.
std::vector<std::uint8_t> trainedWeights(std::int64_t seed)
{
    TdTrainerSettings settings;
    settings.seed = seed;
    settings.hiddenUnits = 8;
    TdTrainer trainer(settings);
    for (int i = 0; i < 3; ++i)
        trainer.playGame();
    return trainer.network().serialize();
}

TEST(TdTrainer, TheSeedAloneDecidesTheTrainedWeights)
{
    // Two runs of one seed agree; runs of two seeds, trained alike, differ.
    const auto first = trainedWeights(77);
    EXPECT_EQ(trainedWeights(77), first);
    EXPECT_NE(trainedWeights(78), first);
}

} // namespace
} // namespace bgtrainer
