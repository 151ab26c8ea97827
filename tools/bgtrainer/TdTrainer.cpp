/*
 * Runs self-play and learning on one network: the game's listener feeds each position to the
 * learner, which changes the weights the next move is chosen with. The game number selects both
 * the dice seed and the learning rate.
 */
#include "tools/bgtrainer/TdTrainer.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

#include "tools/bgtrainer/SelfPlayGame.hpp"

namespace bgtrainer {

using namespace backgammon;

float alphaFor(const TdTrainerSettings& settings, long game) {
    // The switch game itself uses the late rate: with 200000, game 199999 is the last early one.
    return game < settings.alphaSwitchGame ? settings.alphaEarly : settings.alphaLate;
}

TdTrainer::TdTrainer(const TdTrainerSettings& settings)
    : settings_(settings), network_(randomNetwork(settings.seed, settings.hiddenUnits, settings.inputCount)),
      learner_(settings.lambda) {}

TdTrainer::TdTrainer(const TdTrainerSettings& settings, host::DenseNetwork checkpoint, long gamesPlayed)
    : settings_(settings), network_(std::move(checkpoint)), learner_(settings.lambda), games_(gamesPlayed) {}

bool TdTrainer::playGame() {
    learner_.startGame(network_, alphaFor(settings_, games_));
    const auto result = playGreedyGame(
        network_, gameSeed(settings_.seed, games_),
        [&](const BackgammonEvaluatorInputs& inputs) {
            learner_.observe(network_, inputs.values.data(), inputs.lightToMove);
        },
        settings_.races.get());
    // A game cut off by the turn limit has no result to learn from; the next startGame clears its
    // trace.
    if (result.finished)
        learner_.finish(network_, result.lightValue);
    moves_ += result.moves;
    ++games_;
    return result.lightWon;
}

} // namespace bgtrainer
