/*
 * Predicts the rules state by replaying carried-out updates that have not come back, oldest first,
 * on a copy of the real one.
 */
#include "games/yacht/rules/YachtPendingExecutes.hpp"

#include "games/yacht/rules/YachtBotMatch.hpp"

#include <algorithm>

namespace yacht {

YachtGameState stateAfter(YachtGameState state, const YachtStateUpdateMessageData& update) {
    applyExecutedUpdate(state, update); // a throw phase leaves the rules state as it is
    return state;
}

void YachtPendingExecutes::landed(const YachtStateUpdateMessageData& update) {
    // Drops everything up to the first equal entry: with A, B and C pending, B landing leaves C.
    // Without a match the queue stays as it is.
    auto found = std::find(pending_.begin(), pending_.end(), update);
    if (found != pending_.end())
        pending_.erase(pending_.begin(), std::next(found));
}

YachtGameState YachtPendingExecutes::expected(const YachtGameState& real) const {
    YachtGameState state = real;
    for (const auto& update : pending_)
        state = stateAfter(std::move(state), update);
    return state;
}

} // namespace yacht
