#include "tools/bgtrainer/BatchTdTrainer.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

TdTrainerSettings smallSettings()
{
    TdTrainerSettings settings;
    settings.seed = 41;
    settings.hiddenUnits = 6;
    return settings;
}

// The weights after `games` games in batches of three (the last batch short), on `threads` threads.
std::vector<std::uint8_t> batchedWeights(long games, int threads)
{
    BatchTdTrainer trainer(smallSettings(), 3, threads);
    while (trainer.gamesPlayed() < games) trainer.playBatch(games);
    EXPECT_EQ(trainer.gamesPlayed(), games);
    return trainer.network().serialize();
}

TEST(BatchTdTrainer, TheThreadCountDoesNotChangeTheTrainedWeights)
{
    const auto oneThread = batchedWeights(4, 1);
    EXPECT_NE(oneThread, randomNetwork(smallSettings().seed, smallSettings().hiddenUnits).serialize());
    for (const int threads : {2, 3}) {
        EXPECT_EQ(batchedWeights(4, threads), oneThread) << threads << " threads";
    }
}

TEST(BatchTdTrainer, ABatchStopsAtItsBoundaryOrAtTheGivenEnd)
{
    BatchTdTrainer trainer(smallSettings(), 3, 2);
    struct Case {
        long end;
        long gamesAfter;
    };
    // From game 0: a whole batch; then a batch cut short by the end; then the rest of that batch.
    for (const auto& [end, gamesAfter] : {Case{10, 3}, Case{4, 4}, Case{10, 6}}) {
        trainer.playBatch(end);
        EXPECT_EQ(trainer.gamesPlayed(), gamesAfter) << "end " << end;
    }
}

TEST(BatchTdTrainer, ARunResumedAtABatchBoundaryEndsAsTheUnbrokenRun)
{
    BatchTdTrainer unbroken(smallSettings(), 3, 2);
    unbroken.playBatch(6);
    BatchTdTrainer resumed(smallSettings(), 3, 2, unbroken.network(), unbroken.gamesPlayed());
    unbroken.playBatch(6);
    resumed.playBatch(6);
    EXPECT_EQ(resumed.gamesPlayed(), 6);
    EXPECT_EQ(resumed.network().serialize(), unbroken.network().serialize());
}

TEST(WidenedNetwork, RatesEveryPositionAsTheNarrowerOneAndThenLearnsWithItsNewUnits)
{
    const auto narrow = randomNetwork(5, 4);
    const auto wide = widenedNetwork(narrow, 7, 9);
    ASSERT_EQ(wide.layers()[0].outputs, 7);
    std::vector<float> hidden;
    long positions = 0;
    playGreedyGame(narrow, 12, [&](const backgammon::BackgammonEvaluatorInputs& seen) {
        EXPECT_EQ(forward(wide, seen.values.data(), hidden), forward(narrow, seen.values.data(), hidden));
        ++positions;
    });
    EXPECT_GT(positions, 10);

    // Training from it moves the new units' output weights away from zero.
    BatchTdTrainer trainer(smallSettings(), 2, 1, wide, 0);
    trainer.playBatch(2);
    EXPECT_NE(trainer.network().layers()[1].weights[6], 0.0f);
}

} // namespace
} // namespace bgtrainer
