#pragma once

#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <memory>

namespace bgtrainer {

// TD(lambda) self-play training of the backgammon evaluator: the network reads the
// side-to-move inputs of the rules' evaluator (BackgammonEvaluatorInputs), one sigmoid hidden
// layer, one sigmoid output (the side to move's chance of winning).
//
// Games are played in rounds of `gamesPerRound`. Every game of a round is played with the
// weights as they were when the round began and learns offline TD(lambda) from its own moves;
// the round's changes are then added to the weights in game order. Game g draws its dice from a
// generator seeded with (seed, g) alone, so the weights depend on the seed and the settings,
// never on how many threads played the round.
struct TdTrainerSettings {
    std::int64_t seed = 1;
    int hiddenUnits = 128;
    float lambda = 0.7f;
    // Learning rate by game number, so that any prefix of a run is itself a reproducible run.
    float alphaEarly = 0.1f;
    float alphaLate = 0.05f;
    long alphaSwitchGame = 200000;
    int gamesPerRound = 12;
    int threads = 1; // how many games of a round are played at once; does not change the result
};

class TdTrainer {
public:
    explicit TdTrainer(const TdTrainerSettings& settings);
    // Goes on from a checkpoint of a run with these settings, written after `gamesPlayed`
    // games: the rest of the run is the same as if it had never stopped.
    TdTrainer(const TdTrainerSettings& settings, host::DenseNetwork checkpoint, long gamesPlayed);

    // Plays the next round of self-play games and learns from them.
    void playRound();
    long gamesPlayed() const { return games_; }
    // Games won by light and moves made, since the trainer began.
    long lightWins() const { return lightWins_; }
    long movesPlayed() const { return moves_; }
    const host::DenseNetwork& network() const { return network_; }

private:
    TdTrainerSettings settings_;
    host::DenseNetwork network_;
    long games_ = 0;
    long lightWins_ = 0;
    long moves_ = 0;
};

} // namespace bgtrainer
