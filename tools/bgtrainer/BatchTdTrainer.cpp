/*
 * Plays a batch of games in parallel on weights that stay put, then learns from them one at a time
 * in game order. While the workers run they only read network_, and each game writes to its own
 * slot of played. The learner gets network_ after inParallel has joined its threads, so play and
 * learning never overlap. games_ picks the batch and the seeds, then steps forward as each game is
 * learned.
 */
#include "tools/bgtrainer/BatchTdTrainer.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bgtrainer {

using namespace backgammon;

namespace {

// What the learner needs of a game played ahead of it: the positions after each move, from the
// side to move next, and how it ended.
struct PlayedGame {
    std::vector<float> inputs; // one BackgammonEvaluatorInputs::values after another
    std::vector<std::uint8_t> lightToMove;
    SelfPlayResult result;
};

} // namespace

BatchTdTrainer::BatchTdTrainer(const TdTrainerSettings& settings, int batchGames, int threads)
    : BatchTdTrainer(settings, batchGames, threads,
                     randomNetwork(settings.seed, settings.hiddenUnits, settings.inputCount), 0) {}

// Both counts are raised to at least 1; playBatch divides by batchGames_.
BatchTdTrainer::BatchTdTrainer(const TdTrainerSettings& settings, int batchGames, int threads,
                               host::DenseNetwork checkpoint, long gamesPlayed)
    : settings_(settings), batchGames_(std::max(1, batchGames)), threads_(std::max(1, threads)),
      network_(std::move(checkpoint)), learner_(settings.lambda), games_(gamesPlayed) {}

long BatchTdTrainer::playBatch(long end) {
    const long first = games_;
    // Ends at the next multiple of batchGames_, not batchGames_ games further on. With batches of
    // 100 and 250 games played, last is (2 + 1) * 100 = 300, so 50 games are played; an end of 280
    // cuts that to 30.
    const long last = std::min(end, (first / batchGames_ + 1) * batchGames_);
    if (last <= first)
        return 0;
    std::vector<PlayedGame> played(static_cast<std::size_t>(last - first));
    inParallel(last - first, threads_, [&](long i) {
        auto& game = played[static_cast<std::size_t>(i)];
        game.result = playGreedyGame(
            network_, gameSeed(settings_.seed, first + i),
            [&](const BackgammonEvaluatorInputs& seen) {
                game.inputs.insert(game.inputs.end(), seen.values.begin(), seen.values.end());
                game.lightToMove.push_back(seen.lightToMove ? 1 : 0);
            },
            settings_.races.get());
    });
    long lightWins = 0;
    for (const auto& game : played) {
        // games_ is the number of the game being learned here, not the batch's first, since it
        // goes up at the end of each pass.
        learner_.startGame(network_, alphaFor(settings_, games_));
        for (std::size_t k = 0; k < game.lightToMove.size(); ++k) {
            learner_.observe(network_, game.inputs.data() + k * BackgammonEvaluatorInputs::count,
                             game.lightToMove[k] != 0);
        }
        // A game that did not finish gives no final value to learn, yet its moves and its number
        // still count.
        if (game.result.finished)
            learner_.finish(network_, game.result.lightValue);
        lightWins += game.result.lightWon ? 1 : 0;
        moves_ += game.result.moves;
        ++games_;
    }
    return lightWins;
}

} // namespace bgtrainer
