#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bgtrainer {

// Teaches a network the one-ply look-ahead of a teacher network: the student rates a position
// as the teacher does after averaging, over the 21 rolls, the side to move's best answer. The
// bots' own one-ply search over such a student then sees as far as a two-ply search over the
// teacher, at the cost of one.
//
// Everything depends on the settings and the teacher alone: positions come from greedy
// self-play of the teacher, game g's dice from (seed, g); each position's target is computed on
// its own; the training pass is one stream in an order drawn from the seed. The thread count
// changes only the time taken.
struct PlyDistillerSettings {
    std::int64_t seed = 1;
    long games = 1000;
    int epochs = 4;
    float alpha = 0.01f;
    int threads = 1;
};

// A position of self-play: the board and the colour that rolls next.
struct TrainingPosition {
    backgammon::BackgammonBoardState board;
    backgammon::BackgammonColor toMove = backgammon::BackgammonColor::light;
};

// Every position after a move of `games` greedy self-play games of the network, in game order;
// with `withCandidates`, each game's positions are followed by every candidate board its moves
// were chosen from. Only the positions `keep` accepts (all without it).
std::vector<TrainingPosition> selfPlayPositions(const host::DenseNetwork& network, std::int64_t seed,
                                                long games, int threads,
                                                const std::function<bool(const TrainingPosition&)>& keep = {},
                                                bool withCandidates = false);

// The side to move's chance by the network's one-ply look-ahead: its best move after each roll.
float onePlyChance(const host::DenseNetwork& network, const TrainingPosition& position);

// The teacher's weights trained towards its own one-ply chances; `progress` hears a line per stage.
host::DenseNetwork distill(const host::DenseNetwork& teacher, const PlyDistillerSettings& settings,
                           const std::function<void(const std::string&)>& progress = {});

} // namespace bgtrainer
