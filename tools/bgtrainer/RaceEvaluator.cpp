/*
 * Picks where the side to move's chance comes from: a nonzero contact input ends the query, then
 * the bear-off table takes positions with both homes known, and the race network rates what
 * remains.
 */
#include "tools/bgtrainer/RaceEvaluator.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

namespace bgtrainer {

using namespace backgammon;

RaceEvaluator::RaceEvaluator(std::shared_ptr<const BackgammonBearoffTable> table,
                             host::DenseNetwork raceNetwork)
    : table_(std::move(table)), raceNetwork_(std::move(raceNetwork)) {}

std::optional<float> RaceEvaluator::moverChance(const BackgammonEncoding& encoding,
                                                const BackgammonEvaluatorInputs& inputs,
                                                std::vector<float>& hidden) const {
    // Nullopt sends the self-play loop back to its own policy network.
    if (inputs.values[BackgammonEvaluatorInputs::contactIndex] != 0.0f)
        return std::nullopt;
    if (const auto homes = homeBoardsOnly(encoding))
        return table_->moverWinChance(homes->mover, homes->other);
    return forward(raceNetwork_, inputs.values.data(), hidden);
}

} // namespace bgtrainer
