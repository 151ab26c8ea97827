#pragma once

#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace backgammon {

// The position evaluator the application ships among the backgammon resources: the network
// "TDGammon" with the exact bear-off table "Bearoff" and the race network
// "TDGammonRace", each read once per process and then shared (an evaluator is never changed). A
// file that is missing or damaged is logged: without the network every position rates 0.5, so
// bots still play legal moves; without the table (or the race network) the network rates
// bear-offs (or races) too.
struct BackgammonShippedEvaluator {
    static std::optional<std::filesystem::path> networkPath();
    static std::optional<std::filesystem::path> raceNetworkPath();
    static std::optional<std::filesystem::path> bearoffTablePath();

    static std::shared_ptr<const BackgammonBearoffTable> bearoffTable();
    static std::shared_ptr<const TDGammon> evaluator();
};

// The bot a backgammon match plays with: the rules' bot on the shipped evaluator.
class BackgammonShippedBotCalculator : public BackgammonBotCalculator {
public:
    explicit BackgammonShippedBotCalculator(const BackgammonGameConfiguration& configuration)
        : BackgammonBotCalculator(
              configuration, std::make_shared<BackgammonMLBot>(BackgammonShippedEvaluator::evaluator())) {}
};

} // namespace backgammon
