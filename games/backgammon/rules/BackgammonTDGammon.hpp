#pragma once

#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backgammon {

// The position evaluator: a network such as "TDGammon" of the backgammon resources, rating each
// 198-value encoding (units 196 and 197 name the side to move next) as light's chance of
// winning (0 to 1).
//
// Two kinds of weights file are understood, told apart by the network's input count:
// - the side-to-move network (BackgammonEvaluatorInputs::basicCount inputs, as the committed
//   one, or BackgammonEvaluatorInputs::count, the extended inputs; each network reads as many of
//   the evaluator inputs as it has): it
//   reads every position from the side to move and rates that side's chance, so a position and
//   its colour mirror get exactly p and 1 - p (scores are kept on a grid of 2^-24, on which
//   1 - p is exact);
// - the older raw network (198 inputs), trained with the side-to-move units naming the side
//   that had just moved: it is handed the encoding with those two units exchanged, which is
//   how it was trained. Kept to measure new networks against.
//
// A side-to-move evaluator may also hold a side-to-move race network (of either width), trained on
// positions without contact: it rates the races the bear-off table does not cover (pieces
// still outside a home board), and the contact network rates the rest.
class TDGammon {
public:
    enum class Kind { sideToMove, raw };

    // No network: every position rates 0.5, so bots still play legal moves (what a missing or
    // damaged network file leaves; the session loads the shipped one).
    TDGammon() = default;
    // A network of either kind; one of any other shape rates every position 0.5 (see isLoaded).
    // With a bear-off table, a side-to-move network leaves the positions with every piece home
    // to the table's exact odds.
    // A race network (see above) of another shape or a raw contact network leaves races to the
    // contact network.
    explicit TDGammon(host::DenseNetwork network,
                      std::shared_ptr<const BackgammonBearoffTable> bearoff = nullptr,
                      std::optional<host::DenseNetwork> raceNetwork = std::nullopt);
    // The kind a network of this shape is, if any.
    static std::optional<Kind> kindOf(const host::DenseNetwork& network);

    bool isLoaded() const { return network_.has_value(); }
    Kind kind() const { return kind_; }
    bool hasRaceNetwork() const { return raceNetwork_.has_value(); }
    // One score per input, in input order, computed in batches of at most 10000.
    std::vector<float> evaluate(const std::vector<BackgammonEncoding>& inputs) const;

private:
    std::optional<host::DenseNetwork> network_;
    std::optional<host::DenseNetwork> raceNetwork_;
    std::shared_ptr<const BackgammonBearoffTable> bearoff_;
    Kind kind_ = Kind::sideToMove;
};

} // namespace backgammon
