#pragma once

#include "tools/bgtrainer/PlyDistiller.hpp"

#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bgtrainer {

// Trains the race network: the evaluator's network for positions without contact whose pieces
// are not all home yet (the bear-off table rates those). In a race the two sides never meet,
// so each side's number of rolls to finish is independent of the other's: the trainer plays
// each side alone, with the game's own race play (the automatic bear-off, as the bots play
// races), until its pieces are home, and takes the rest from the bear-off table. Pairing the
// two sides' distributions gives the side on roll's chance of winning, the network's target.
//
// Positions are the races of greedy self-play games of the contact network and the race
// boards among the candidates of its moves. Everything depends on the settings, the contact
// network and the table alone: each position's target draws its dice from (seed, position);
// the thread count changes only the time taken.
struct RaceTrainerSettings {
    std::int64_t seed = 1;
    long games = 1000;
    int hiddenUnits = 40;
    // Plays of each side per position.
    int samples = 32;
    int epochs = 10;
    float alpha = 0.1f;
    int threads = 1;
    // Start from the contact network's weights instead of random ones (its hidden units then).
    bool fromContact = false;
};

// The chance that a side finishes with its n-th roll (n from 1), for one side of a race.
using FinishDistribution = std::vector<double>;

// The colour's finish distribution from the board, by `samples` plays of its race alone.
FinishDistribution finishDistribution(const backgammon::BackgammonBearoffTable& table,
                                      const backgammon::BackgammonBoardState& board,
                                      backgammon::BackgammonColor color, int samples, std::int64_t seed);

// The chance that the side on roll finishes first: it rolls first in every round.
double firstToFinish(const FinishDistribution& mover, const FinishDistribution& other);

// Whether the position is one the race network rates: no contact, and a piece not home.
bool isRaceNetworkPosition(const TrainingPosition& position);

// The side to move's chance of winning the race.
float raceChance(const backgammon::BackgammonBearoffTable& table, const TrainingPosition& position,
                 int samples, std::int64_t seed);

// The positions of a run's settings as network inputs, one after another, and their targets.
struct RaceTrainingSet {
    std::vector<float> inputs;
    std::vector<float> targets;
};
RaceTrainingSet raceTrainingSet(const host::DenseNetwork& contact,
                                const backgammon::BackgammonBearoffTable& table,
                                const RaceTrainerSettings& settings);

// The network's root mean square distance from the set's targets.
double rootMeanSquareError(const host::DenseNetwork& network, const RaceTrainingSet& set);

// A race network trained from random weights; `progress` hears a line per stage.
host::DenseNetwork trainRaceNetwork(const host::DenseNetwork& contact,
                                    const backgammon::BackgammonBearoffTable& table,
                                    const RaceTrainerSettings& settings,
                                    const std::function<void(const std::string&)>& progress = {});

} // namespace bgtrainer
