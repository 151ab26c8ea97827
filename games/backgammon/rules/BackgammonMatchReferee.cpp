/*
 * Decides whether a state update may be applied and, for a list of moves, works out the state it
 * leads to. refusalOf is the gate: general refusals come first (an empty action, a finished match,
 * an open offer), then a branch picked by the kind of update puts the question to the game state.
 * No result means the update is allowed; a text gives the reason it is not. Nothing is kept
 * between calls and the given state is not changed, so an answer holds only for the state passed
 * in.
 */
#include "games/backgammon/rules/BackgammonMatchReferee.hpp"

#include "platform/foundation/Overloaded.hpp"

namespace backgammon {

namespace {

using Update = BackgammonStateUpdateMessageData;

std::string colorText(BackgammonColor color) {
    return std::string(caseName(color));
}

// What is refused while a double waits for its answer, named by the kind of update.
std::string pendingDoubleRefusal(const BackgammonStateUpdateMessageData& update,
                                 const std::string& requester) {
    if (std::holds_alternative<Update::move>(update.value))
        return "networked move was not allowed because pending doubling request from " + requester;
    if (std::holds_alternative<Update::undo>(update.value))
        return "undo was not allowed because pending doubling request from " + requester;
    if (std::holds_alternative<Update::confirm>(update.value))
        return "confirm was not allowed because pending doubling request from " + requester;
    if (std::holds_alternative<Update::pass>(update.value))
        return "pass was not allowed because pending doubling request from " + requester;
    if (std::holds_alternative<Update::rollDice>(update.value))
        return "not allowed to roll dice now";
    if (std::holds_alternative<Update::requestDouble>(update.value))
        return "not allowed to double";
    // A drop gets this text, because refusalOf tests for an open offer before it reaches its drop
    // branch.
    return "a double offered by " + requester + " waits for its answer";
}

} // namespace

// Only the last log entry counts, so whatever is logged after an offer closes it. The empty test
// has to come first, since back() on an empty vector is undefined.
bool BackgammonMatchReferee::isDoublePending(const BackgammonGameState& state) {
    return !state.moves.empty() && state.moves.back().kind == BackgammonAction::Kind::doublingRequested;
}

std::optional<BackgammonColor>
BackgammonMatchReferee::actingColor(const BackgammonGameState& state,
                                    const BackgammonStateUpdateMessageData& update) {
    using Acting = std::optional<BackgammonColor>;
    // Overload resolution prefers a lambda that names its type to the generic one, so the last
    // lambda catches just the kinds not listed above it. An accept and a reject carry the colour
    // that offered, so the actor is the other one: light's offer is answered by dark.
    return std::visit(
        platform::overloaded{
            [](const Update::emptyAction&) -> Acting { return std::nullopt; },
            [](const Update::pass& action) -> Acting { return action.turn; },
            [](const Update::confirm& action) -> Acting { return action.turn; },
            [](const Update::requestDouble& action) -> Acting { return action.requester; },
            [](const Update::doubleAccept& action) -> Acting { return opponent(action.requester); },
            [](const Update::doubleReject& action) -> Acting { return opponent(action.requester); },
            [&](const auto&) -> Acting { return state.currentTurn; },
        },
        update.value);
}

// Replays the list on a copy. Each move is tested as a sequence of one against the state left by
// the moves before it, because a later move may depend on an earlier one, as when the same piece
// moves twice. The first move that does not fit discards the copy. An empty list gives none, so a
// returned state has had at least one move applied.
std::optional<BackgammonGameState>
BackgammonMatchReferee::applyingMoves(const BackgammonGameState& state,
                                      const std::vector<BackgammonMoveAction>& moves) {
    if (moves.empty() || isDoublePending(state) || state.endingReason != BackgammonEndingReason::none) {
        return std::nullopt;
    }
    BackgammonGameState current = state;
    for (const auto& move : moves) {
        if (!current.isPossibleMoveSequence({move})) {
            return std::nullopt;
        }
        current = current.applying(move);
    }
    return current;
}

std::optional<std::string> BackgammonMatchReferee::refusalOf(const BackgammonGameState& state,
                                                             const BackgammonStateUpdateMessageData& update) {
    if (std::holds_alternative<Update::emptyAction>(update.value)) {
        return "an empty action";
    }
    if (state.endingReason != BackgammonEndingReason::none) {
        return "the match is over";
    }
    // Only an empty action yields no colour, and that has already returned, so the branches below
    // may dereference this without a test.
    const auto color = actingColor(state, update);
    const bool answer = std::holds_alternative<Update::doubleAccept>(update.value) ||
                        std::holds_alternative<Update::doubleReject>(update.value);
    // Has to stand before the branches by kind, because the drop branch below allows its update
    // without asking the state. A pending double implies a last log entry, so back() is valid
    // here.
    if (isDoublePending(state) && !answer) {
        return pendingDoubleRefusal(update, colorText(state.moves.back().requester));
    }
    if (const auto* move = std::get_if<Update::move>(&update.value)) {
        // A list is accepted if the state takes it as a whole or if its moves apply one after
        // another. The replay runs only when the first test fails, and the state it produces is
        // dropped here.
        if (!state.isPossibleMoveSequence(move->_0) && !applyingMoves(state, move->_0)) {
            return "networked move was not allowed";
        }
        return std::nullopt;
    }
    if (std::holds_alternative<Update::drop>(update.value)) {
        return std::nullopt;
    }
    if (std::holds_alternative<Update::rollDice>(update.value)) {
        return state.canRollDice() ? std::nullopt
                                   : std::optional<std::string>("not allowed to roll dice now");
    }
    if (std::holds_alternative<Update::undo>(update.value)) {
        return state.canUndo() ? std::nullopt : std::optional<std::string>("not allowed to undo now");
    }
    if (std::holds_alternative<Update::pass>(update.value)) {
        // A pass names its own colour, so that is compared with the colour on turn before the
        // state is asked about the roll and the moves left.
        if (*color != state.currentTurn) {
            return "a pass for " + colorText(*color) + " while " + colorText(state.currentTurn) +
                   " is on turn";
        }
        if (state.canRollDice()) {
            return "cant pass in this state";
        }
        return state.canPass(*color) ? std::nullopt
                                     : std::optional<std::string>("a pass while moves are left");
    }
    if (std::holds_alternative<Update::confirm>(update.value)) {
        return !state.canRollDice() && state.canConfirm(*color)
                   ? std::nullopt
                   : std::optional<std::string>("not allowed to confirm now");
    }
    if (const auto* offer = std::get_if<Update::requestDouble>(&update.value)) {
        return state.canRequestDouble(offer->requester) ? std::nullopt
                                                        : std::optional<std::string>("not allowed to double");
    }
    // actingColor turned the requester into its opponent, so a second turn gives the requester
    // back: for light's offer the actor is dark, and the colour checked here is light.
    const BackgammonColor requester = answer ? opponent(*color) : BackgammonColor::light;
    return state.canRespondToDouble(requester)
               ? std::nullopt
               : std::optional<std::string>("no double of " + colorText(requester) + " is open");
}

} // namespace backgammon
