#pragma once

#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace bgtrainer {

// The game's evaluator where contact has ended: the bear-off table's exact chance once every
// piece is home, the race network before that. Self-play that stops at the first race takes it
// as the game's outcome, so the contact network learns contact positions alone and learns them
// towards the values the game's evaluator gives the races they turn into (the bots play races
// by the automatic bear-off and never ask the contact network about them).
class RaceEvaluator {
public:
    RaceEvaluator(std::shared_ptr<const backgammon::BackgammonBearoffTable> table,
                  host::DenseNetwork raceNetwork);

    // The side to move's chance when the position is a race; nothing while the sides are in contact.
    // `inputs` are the evaluator inputs of `encoding`; `hidden` is scratch for the network.
    std::optional<float> moverChance(const backgammon::BackgammonEncoding& encoding,
                                     const backgammon::BackgammonEvaluatorInputs& inputs,
                                     std::vector<float>& hidden) const;

private:
    std::shared_ptr<const backgammon::BackgammonBearoffTable> table_;
    host::DenseNetwork raceNetwork_;
};

} // namespace bgtrainer
