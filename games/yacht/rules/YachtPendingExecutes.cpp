#include "games/yacht/rules/YachtPendingExecutes.hpp"

#include <algorithm>

namespace yacht {

namespace {

using Update = YachtStateUpdateMessageData;

void applyTurn(YachtGameState& state, const YachtGameStateData::TurnData& turn) {
    state.currentRound = turn.currentRound;
    state.currentPlayer = turn.currentPlayer;
    state.currentThrowsLeft = turn.currentThrowsLeft;
}

// Thrown dice rest unlocked at their results.
void applyThrow(YachtGameState& state, const std::vector<DiceGameStateData::DiceThrowData>& throwData) {
    for (const auto& die : throwData) {
        state.currentDice[die.id] = {die.id, die.endResult, false};
    }
}

} // namespace

YachtGameState stateAfter(YachtGameState state, const Update& update) {
    if (const auto* mark = std::get_if<Update::markScore>(&update.value)) {
        const auto& score = mark->scoreData;
        if (auto sheet = YachtGameStateData::categoryScores(score.scores); sheet && state.hasSheet(score.playerId)) {
            state.setScores(score.playerId, std::move(*sheet));
            if (score.latestCategory) state.latestScore = YachtLatestScore{score.playerId, *score.latestCategory};
        }
        applyTurn(state, mark->turnData);
        for (auto& [id, die] : state.currentDice) die.isLocked = false;
    } else if (const auto* dice = std::get_if<Update::diceState>(&update.value)) {
        state.updateDice(dice->data);
    } else if (const auto* begin = std::get_if<Update::beginThrow>(&update.value)) {
        applyTurn(state, begin->turnData);
        applyThrow(state, begin->throwData);
    } else if (const auto* putDown = std::get_if<Update::putDownDice>(&update.value)) {
        state.updateDice(putDown->diceData);
    } else if (const auto* botThrow = std::get_if<Update::botLockThenThrow>(&update.value)) {
        state.updateDice(botThrow->lockData);
        applyTurn(state, botThrow->turnData);
        applyThrow(state, botThrow->throwData);
    }
    return state; // a throw phase leaves the rules state as it is
}

void YachtPendingExecutes::landed(const Update& update) {
    auto found = std::find(pending_.begin(), pending_.end(), update);
    if (found != pending_.end()) pending_.erase(pending_.begin(), std::next(found));
}

YachtGameState YachtPendingExecutes::expected(const YachtGameState& real) const {
    YachtGameState state = real;
    for (const auto& update : pending_) state = stateAfter(std::move(state), update);
    return state;
}

} // namespace yacht
