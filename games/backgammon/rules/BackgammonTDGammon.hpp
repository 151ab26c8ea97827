#pragma once

#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backgammon {

// The position evaluator: the network "TDGammon" of the backgammon resources, rating each
// 198-value encoding as light's chance of winning (0 to 1).
class TDGammon {
public:
    // Loads the network from the backgammon resource bundle. A missing or damaged file is
    // logged and leaves an evaluator that rates every position 0.5, so bots still play legal moves.
    TDGammon();
    explicit TDGammon(host::DenseNetwork network);
    static std::optional<std::filesystem::path> defaultModelPath();

    bool isLoaded() const { return network_.has_value(); }
    // One score per input, in input order, computed in batches of at most 10000.
    std::vector<float> evaluate(const std::vector<BackgammonEncoding>& inputs) const;

private:
    std::optional<host::DenseNetwork> network_;
};

} // namespace backgammon
