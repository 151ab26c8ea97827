/*
 * Turns the action log of a match into per-round, per-colour counters and gives ending reasons
 * their text names. The log is first replayed as a check, then walked a second time from the same
 * seed. In that walk the game state advances one action at a time while the last entry of the
 * rounds list collects the counts. A round that ends with the match still open appends the next
 * entry.
 */
#include "games/backgammon/stats/BackgammonGameStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"

#include <array>

namespace backgammon {

std::string_view caseName(BackgammonEndingReason reason) {
    // In the order of the cases.
    static constexpr std::array<std::string_view, 9> names{
        "none",           "lightSingleGame",      "darkSingleGame",
        "lightGammon",    "darkGammon",           "lightBackgammon",
        "darkBackgammon", "lightForfeitedByCube", "darkForfeitedByCube"};
    // The index follows the enum's order, so 3 gives "lightGammon"; a value past the table, such
    // as 9, reads as "none".
    const auto index = static_cast<std::size_t>(reason);
    return index < names.size() ? names[index] : names[0];
}

std::optional<BackgammonGameStatistics>
BackgammonGameStatistics::make(const BackgammonGameConfiguration& config,
                               const BackgammonGameStateData& data) {
    BackgammonGameStatistics result;
    result.matchScore = matchTarget(data.matchScore);
    // The replay has checked every entry; the walk below applies them without asking again.
    if (!BackgammonGameState::replay(data.matchID, config, data.moves, data.matchScore, data.seed)) {
        return std::nullopt;
    }
    // A valid log without actions gives a result with the match target and no rounds at all, not
    // one blank round.
    if (data.moves.empty()) {
        return result;
    }
    // Starting the round here stands for the first action, so the loop begins at 1.
    BackgammonGameState state =
        BackgammonGameState(data.matchID, config, data.matchScore, {}, data.seed).startRound(true);
    auto& rounds = result.roundsStatistics;
    rounds.emplace_back();
    rounds.back().of(state.currentTurn).firstRoll = true;

    const auto actions = BackgammonGameState::effectiveActions(data.moves);
    for (std::size_t k = 1; k < actions.size(); ++k) {
        const BackgammonAction& action = actions[k];
        const BackgammonColor turn = state.currentTurn;
        BackgammonRoundStatistics& round = rounds.back();
        // This is a copy, written back over the round's entry after the switch. A change made
        // directly to the entry of the colour on turn would be lost, so the cases below that do so
        // repeat it on the copy.
        BackgammonPlayerStats counters = round.of(turn);
        BackgammonEndingReason verdict = BackgammonEndingReason::none;
        switch (action.kind) {
        case BackgammonAction::Kind::move: {
            const auto& move = action.moveAction;
            // Each move adds to exactly one counter: of five moves with one capture and one
            // nesting, three count as moves.
            if (move.isCapture()) {
                ++counters.piecesCaptured;
            } else if (move.to.kind() == BackgammonPosition::Kind::nest) {
                ++counters.piecesNested;
            } else {
                ++counters.moves;
            }
            state = state.applying(move);
            break;
        }
        case BackgammonAction::Kind::diceroll: {
            // Read before the state is replaced: a roll after an ended round starts the next one.
            const bool opensRound = state.endingReason != BackgammonEndingReason::none;
            state = opensRound ? state.startRound(true) : state.rollDice();
            ++counters.diceRolled;
            if (action.roll.dice1 == action.roll.dice2) {
                ++counters.doublesRolled;
            }
            if (opensRound) {
                round.of(state.currentTurn).firstRoll = true;
                if (state.currentTurn == turn) {
                    counters.firstRoll = true;
                }
            }
            break;
        }
        case BackgammonAction::Kind::doublingRequested:
            state = state.requestDouble(action.requester);
            ++counters.doublingCubesAsked;
            break;
        case BackgammonAction::Kind::doublingAccepted:
            state = state.acceptDouble(action.requester);
            ++round.of(opponent(action.requester)).doublingCubesAccepted;
            if (opponent(action.requester) == turn) {
                ++counters.doublingCubesAccepted;
            }
            break;
        case BackgammonAction::Kind::doublingRejected:
            state = state.rejectDouble(action.requester);
            ++round.of(opponent(action.requester)).doublingCubesRejected;
            if (opponent(action.requester) == turn) {
                ++counters.doublingCubesRejected;
            }
            verdict = state.endingReason;
            break;
        case BackgammonAction::Kind::pass: {
            const bool rightAfterRoll = actions[k - 1].kind == BackgammonAction::Kind::diceroll;
            // Taken before the turn finishes, while the board is still the one the player had to
            // pass on.
            const bool barHeld = !state.board.bar(turn).empty();
            state = state.finishTurn();
            verdict = state.endingReason;
            // A pass straight after the roll means no move was made. With a piece on the bar it
            // adds to passesForced and reentriesBlocked, otherwise to passesForced and
            // rollsBlocked.
            if (verdict == BackgammonEndingReason::none && rightAfterRoll) {
                ++counters.passesForced;
                ++(barHeld ? counters.reentriesBlocked : counters.rollsBlocked);
            }
            break;
        }
        case BackgammonAction::Kind::undo:
            break;
        }
        counters.score = state.rounds.totals.size() == 2 ? state.rounds.total(turn) : 0;
        round.of(turn) = counters;
        round.endingReason = verdict;
        // The match's last round gets no successor. Appending may move the entries, which ends the
        // use of the round reference; the next pass fetches it anew.
        if (verdict != BackgammonEndingReason::none && !state.isMatchOver(state.endingReason)) {
            rounds.emplace_back();
        }
    }
    return result;
}

} // namespace backgammon
