#pragma once

#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>

namespace bgtrainer {

// TD(lambda) self-play training of the backgammon evaluator: 198 inputs, one sigmoid hidden
// layer, one sigmoid output (light's chance of winning). Every game and every weight follow
// from the seed alone: one thread, the seeded generator for weights and dice.
//
// The side-to-move units of a training position name the side that has just moved, which is
// how the bot encodes the candidate boards it chooses between.
struct TdTrainerSettings {
    std::int64_t seed = 1;
    int hiddenUnits = 80;
    float lambda = 0.7f;
    // Learning rate by game number, so that any prefix of a run is itself a reproducible run.
    float alphaEarly = 0.1f;
    float alphaLate = 0.05f;
    long alphaSwitchGame = 200000;
};

class TdTrainer {
public:
    explicit TdTrainer(const TdTrainerSettings& settings);

    // Plays one self-play game and learns from it; returns true when light won.
    bool playGame();
    long gamesPlayed() const { return games_; }
    const host::DenseNetwork& network() const { return network_; }

private:
    struct Impl;
    TdTrainerSettings settings_;
    host::DenseNetwork network_;
    long games_ = 0;
    std::shared_ptr<Impl> impl_;
};

} // namespace bgtrainer
