/*
 * Checks that batched training gives the same weights whatever the thread count, stops where asked
 * and can be resumed, and that a network with added hidden units or inputs rates positions as
 * before. Trainers start from the fixed settings of smallSettings, some with a network handed to
 * them, and playBatch moves them on by at most one batch. Trained weights are compared in
 * serialized form.
 */
#include "tools/bgtrainer/BatchTdTrainer.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bgtrainer {
namespace {

using Inputs = backgammon::BackgammonEvaluatorInputs;

TdTrainerSettings smallSettings(std::size_t inputs = Inputs::basicCount) {
    TdTrainerSettings settings;
    settings.seed = 41;
    settings.hiddenUnits = 6;
    settings.inputCount = static_cast<int>(inputs);
    return settings;
}

// The weights after `games` games in batches of three (the last batch short), on `threads` threads.
std::vector<std::uint8_t> batchedWeights(long games, int threads, std::size_t inputs) {
    BatchTdTrainer trainer(smallSettings(inputs), 3, threads);
    // Each call stops at the next multiple of three or at `games`: for 4 games the first call
    // plays three and the second one.
    while (trainer.gamesPlayed() < games)
        trainer.playBatch(games);
    EXPECT_EQ(trainer.gamesPlayed(), games);
    return trainer.network().serialize();
}

TEST(BatchTdTrainer, TheThreadCountDoesNotChangeTheTrainedWeights) {
    for (const auto inputs : {Inputs::basicCount, Inputs::count}) {
        const auto oneThread = batchedWeights(4, 1, inputs);
        const auto settings = smallSettings(inputs);
        // Training must have changed something, or the comparisons below would hold between
        // untouched networks.
        EXPECT_NE(oneThread,
                  randomNetwork(settings.seed, settings.hiddenUnits, settings.inputCount).serialize());
        for (const int threads : {2, 3}) {
            EXPECT_EQ(batchedWeights(4, threads, inputs), oneThread)
                << threads << " threads, " << inputs << " inputs";
        }
    }
}

TEST(BatchTdTrainer, ABatchStopsAtItsBoundaryOrAtTheGivenEnd) {
    BatchTdTrainer trainer(smallSettings(), 3, 2);
    struct Case {
        long end;
        long gamesAfter;
    };
    // From game 0: a whole batch; then a batch cut short by the end; then the rest of that batch.
    for (const auto& [end, gamesAfter] : {Case{10, 3}, Case{4, 4}, Case{10, 6}}) {
        // The last case stops at 6, not 7: boundaries count from game 0, not from where the call
        // began.
        trainer.playBatch(end);
        EXPECT_EQ(trainer.gamesPlayed(), gamesAfter) << "end " << end;
    }
}

TEST(BatchTdTrainer, ARunResumedAtABatchBoundaryEndsAsTheUnbrokenRun) {
    BatchTdTrainer unbroken(smallSettings(), 3, 2);
    unbroken.playBatch(6);
    // Besides the settings, only the weights and the game count, 3 here, pass to the new trainer,
    // so later games may depend on nothing else.
    BatchTdTrainer resumed(smallSettings(), 3, 2, unbroken.network(), unbroken.gamesPlayed());
    unbroken.playBatch(6);
    resumed.playBatch(6);
    EXPECT_EQ(resumed.gamesPlayed(), 6);
    EXPECT_EQ(resumed.network().serialize(), unbroken.network().serialize());
}

// Both networks rate every position of a greedy game of `original` alike.
void expectRatedAlike(const host::DenseNetwork& changed, const host::DenseNetwork& original) {
    std::vector<float> hidden;
    long positions = 0;
    playGreedyGame(original, 12, [&](const backgammon::BackgammonEvaluatorInputs& seen) {
        // Equality is exact, so whatever was added must contribute exactly zero. One array serves
        // both input widths, as the basic inputs come first in it.
        EXPECT_EQ(forward(changed, seen.values.data(), hidden),
                  forward(original, seen.values.data(), hidden));
        ++positions;
    });
    EXPECT_GT(positions, 10);
}

TEST(WidenedNetwork, RatesEveryPositionAsTheNarrowerOneAndThenLearnsWithItsNewUnits) {
    const auto narrow = randomNetwork(5, 4);
    const auto wide = widenedNetwork(narrow, 7, 9);
    ASSERT_EQ(wide.layers()[0].outputs, 7);
    expectRatedAlike(wide, narrow);

    // Training from it moves the new units' output weights away from zero.
    BatchTdTrainer trainer(smallSettings(), 2, 1, wide, 0);
    trainer.playBatch(2);
    // Index 6 is the last of the units 4 to 6 that widening added; the trainer keeps the seven
    // units of the network it is given, though the settings say six.
    EXPECT_NE(trainer.network().layers()[1].weights[6], 0.0f);
}

TEST(WithInputs, RatesEveryPositionAsBeforeAndThenLearnsWeightsForTheNewInputs) {
    const auto basic = randomNetwork(5, 4);
    ASSERT_EQ(basic.inputCount(), static_cast<int>(Inputs::basicCount));
    const auto extended = withInputs(basic, static_cast<int>(Inputs::count));
    ASSERT_EQ(extended.inputCount(), static_cast<int>(Inputs::count));
    expectRatedAlike(extended, basic);

    BatchTdTrainer trainer(smallSettings(), 2, 1, extended, 0);
    trainer.playBatch(2);
    const auto& weights = trainer.network().layers()[0].weights;
    // Weights lie input by input, four to each for the four hidden units, so those of the added
    // inputs start at basicCount * 4.
    const auto firstNew = weights.begin() + static_cast<long>(Inputs::basicCount) * 4;
    EXPECT_TRUE(std::any_of(firstNew, weights.end(), [](float w) { return w != 0.0f; }));
}

} // namespace
} // namespace bgtrainer
