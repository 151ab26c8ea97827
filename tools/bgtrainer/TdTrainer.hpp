#pragma once

#include "tools/bgtrainer/RaceEvaluator.hpp"
#include "tools/bgtrainer/TdLearner.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bgtrainer {

// TD(lambda) self-play training of the backgammon evaluator: the network reads the
// side-to-move inputs of the rules' evaluator (BackgammonEvaluatorInputs), one sigmoid hidden
// layer, one sigmoid output (the side to move's chance of winning). Each move is chosen
// greedily by the network and the weights learn after every move.
//
// Game g draws its dice from a generator seeded with (seed, g) alone, and a game's only
// legacy to the next is the weights: a run resumed from its checkpoint of game g ends exactly
// as the run that never stopped.
struct TdTrainerSettings {
    std::int64_t seed = 1;
    int hiddenUnits = 80;
    // How many of the evaluator inputs a fresh network reads: the basic layout or all of them.
    int inputCount = static_cast<int>(backgammon::BackgammonEvaluatorInputs::basicCount);
    float lambda = 0.7f;
    // Learning rate by game number, so that any prefix of a run is itself a reproducible run.
    float alphaEarly = 0.1f;
    float alphaLate = 0.05f;
    long alphaSwitchGame = 200000;
    // When given, self-play stops at the first race and learns towards its value by the game's
    // race evaluator, which also rates the candidate races: the network learns contact alone.
    std::shared_ptr<const RaceEvaluator> races;
};

// The learning rate of game `game` of a run.
float alphaFor(const TdTrainerSettings& settings, long game);

class TdTrainer {
public:
    explicit TdTrainer(const TdTrainerSettings& settings);
    // Goes on from a checkpoint of a run with these settings, written after `gamesPlayed` games.
    TdTrainer(const TdTrainerSettings& settings, host::DenseNetwork checkpoint, long gamesPlayed);

    // Plays the next self-play game and learns from it; returns true when light won.
    bool playGame();
    long gamesPlayed() const { return games_; }
    long movesPlayed() const { return moves_; }
    const host::DenseNetwork& network() const { return network_; }

private:
    TdTrainerSettings settings_;
    host::DenseNetwork network_;
    TdLearner learner_;
    long games_ = 0;
    long moves_ = 0;
};

} // namespace bgtrainer
