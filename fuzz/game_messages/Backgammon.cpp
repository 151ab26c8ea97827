/*
 * Runs decoded backgammon messages through the rules code. A creation message becomes a state
 * through one shared calculator, and two queries are then asked of it. A string of updates plays
 * on one running match: each update goes to the referee first, and only one it does not refuse is
 * turned into the next state, which the following update then meets.
 */
#include "fuzz/game_messages/Receivers.hpp"

#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "games/backgammon/rules/BackgammonMatchReferee.hpp"

namespace fuzz::messages {
namespace {

using namespace backgammon;
using Update = BackgammonStateUpdateMessageData;

// The calculator builds the match a creation message describes; made once. Building states
// needs no evaluator network, so it has none.
const BackgammonBotCalculator& calculator() {
    // Built on the first call and kept for the whole process, so the cost is paid once rather than
    // per input; callers get it as const.
    static const BackgammonBotCalculator calculator{
        BackgammonGameConfiguration{}, std::make_shared<BackgammonMLBot>(std::make_shared<const TDGammon>())};
    return calculator;
}

// The state after an update the referee let through, as the game instance performs it.
BackgammonGameState performed(const BackgammonGameState& state, const Update& update) {
    // The spelled-out return type gives all branches the same result, which std::visit requires of
    // its visitor.
    return std::visit(
        [&](const auto& action) -> BackgammonGameState {
            using T = std::decay_t<decltype(action)>;
            // The result of applyingMoves is dereferenced without a test, so the update must
            // already have passed refusalOf against this same state.
            if constexpr (std::is_same_v<T, Update::move>)
                return *BackgammonMatchReferee::applyingMoves(state, action._0);
            else if constexpr (std::is_same_v<T, Update::rollDice>)
                return state.rollDice();
            else if constexpr (std::is_same_v<T, Update::undo>)
                return state.undo();
            else if constexpr (std::is_same_v<T, Update::pass> || std::is_same_v<T, Update::confirm>)
                return state.finishTurn();
            else if constexpr (std::is_same_v<T, Update::requestDouble>)
                return state.requestDouble(action.requester);
            else if constexpr (std::is_same_v<T, Update::doubleAccept>)
                return state.acceptDouble(action.requester);
            else if constexpr (std::is_same_v<T, Update::doubleReject>)
                return state.rejectDouble(action.requester);
            else
                return state; // an empty action or a drop changes nothing
        },
        update.value);
}

} // namespace

void backgammonCreation(std::string_view json) {
    decodeThen<BackgammonCreateSessionMessageData>(json,
                                                   [](const BackgammonCreateSessionMessageData& message) {
                                                       const auto state = calculator().stateFor(message);
                                                       if (!state)
                                                           return;
                                                       (void)state->canRollDice();
                                                       (void)state->canUndo();
                                                   });
}

void backgammonUpdates(std::string_view input) {
    // The match is made anew for each input, so an input gives the same run whatever came before
    // it.
    auto state = calculator().newGame(host::UUID{}, 1).startRound(true);
    forEachUpdate<Update>(input, [&](const Update& update) {
        // This return leaves only the lambda, not the loop. With three updates of which the second
        // is refused, the third is judged against the state the first one left.
        if (BackgammonMatchReferee::refusalOf(state, update))
            return;
        state = performed(state, update);
    });
}

} // namespace fuzz::messages
