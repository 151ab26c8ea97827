#pragma once

#include "tools/bgtrainer/TdLearner.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"

#include "host/ml/DenseNetwork.hpp"

namespace bgtrainer {

// TD(lambda) self-play on several threads that ends in the same weights whatever their number.
//
// The games of a run are cut into batches of `batchGames` by game number (games kB to kB+B-1).
// Every game of a batch chooses its moves by the weights as they stood before the batch, each on
// whichever thread is free; then the learner goes through the batch's games one by one, in game
// order, exactly as the one-stream trainer learns from a game. Choosing the moves is most of the
// work, so it spreads over the threads; the learning stays one stream in a fixed order. The weights
// depend on the settings and the batch size, never on the thread count. A run resumed from its
// checkpoint at a batch boundary ends exactly as the run that never stopped.
class BatchTdTrainer {
public:
    BatchTdTrainer(const TdTrainerSettings& settings, int batchGames, int threads);
    // Goes on from a checkpoint of a run with these settings, written after `gamesPlayed` games.
    BatchTdTrainer(const TdTrainerSettings& settings, int batchGames, int threads,
                   host::DenseNetwork checkpoint, long gamesPlayed);

    // Plays and learns the games up to the next batch boundary, stopping short at game `end` (a
    // game count); returns how many of them light won.
    long playBatch(long end);
    long gamesPlayed() const { return games_; }
    long movesPlayed() const { return moves_; }
    const host::DenseNetwork& network() const { return network_; }

private:
    TdTrainerSettings settings_;
    int batchGames_;
    int threads_;
    host::DenseNetwork network_;
    TdLearner learner_;
    long games_ = 0;
    long moves_ = 0;
};

} // namespace bgtrainer
