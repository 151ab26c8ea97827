#include "games/backgammon/rules/BackgammonBotCalculator.hpp"

#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonLog.hpp"

#include <chrono>
#include <sstream>

namespace backgammon {

namespace {
std::string elapsed(std::chrono::steady_clock::time_point start)
{
    std::ostringstream text;
    text << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " sec";
    return text.str();
}
} // namespace

BackgammonBotCalculator::BackgammonBotCalculator(const BackgammonGameConfiguration& configuration)
    : BackgammonBotCalculator(configuration, std::make_shared<BackgammonMLBot>())
{
}

BackgammonBotCalculator::BackgammonBotCalculator(const BackgammonGameConfiguration& configuration,
                                                 std::shared_ptr<BackgammonMLBot> bot)
    : configuration_(configuration), mlBot_(std::move(bot))
{
}

std::optional<BackgammonGameState> BackgammonBotCalculator::runningGame(const host::UUID& matchID,
                                                                        const std::vector<BackgammonAction>& moves,
                                                                        BackgammonMatchScore matchScore,
                                                                        std::int64_t seed, std::string* error) const
{
    return BackgammonGameState::replay(matchID, configuration_, moves, matchScore, seed, error);
}

BackgammonGameState BackgammonBotCalculator::newGame(const host::UUID& matchID, std::int64_t seed) const
{
    return BackgammonGameState(matchID, configuration_, configuration_.matchScore, {}, seed);
}

std::optional<BackgammonGameState> BackgammonBotCalculator::debugGame(const host::UUID& matchID,
                                                                      std::string_view boardText, std::int64_t seed,
                                                                      std::string* error) const
{
    auto board = BackgammonBoardState::initFromDebugString(boardText, error);
    if (!board) {
        return std::nullopt;
    }
    BackgammonGameState state(matchID, configuration_, BackgammonMatchScore::one, {}, seed);
    state.board = *board;
    state.endingReason = BackgammonMoveCalculator::getEndingReason(state.board, {});
    return state.startRound(false);
}

BackgammonBotDecision BackgammonBotCalculator::computeMove(int seat, const BackgammonGameState& state,
                                                           BackgammonBotDifficulty difficulty)
{
    using Kind = BackgammonBotDecision::Kind;
    if (state.endingReason != BackgammonEndingReason::none) {
        return {};
    }
    if (seat != 0 && seat != 1) {
        // Seats come from the seat table; a stranger seat has nothing to play.
        logGameMessage("no colour for seat " + std::to_string(seat));
        return {};
    }
    const auto color = colorForSeat(seat);
    const auto* last = state.moves.empty() ? nullptr : &state.moves.back();
    if (last) {
        switch (last->kind) {
        case BackgammonAction::Kind::doublingRequested: {
            if (last->requester == color) {
                return {};
            }
            const auto start = std::chrono::steady_clock::now();
            const bool take = difficulty == BackgammonBotDifficulty::easy
                                  ? mlBot_->shouldDoubleRespondZeroPly(state, color)
                                  : mlBot_->shouldDoubleRespondOnePly(state, color);
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(start));
            return {take ? Kind::doubleAccept : Kind::doubleReject, {}, last->requester};
        }
        case BackgammonAction::Kind::doublingRejected:
            return {};
        case BackgammonAction::Kind::doublingAccepted:
            return state.currentTurn == color ? BackgammonBotDecision{Kind::rollDice, {}, color} : BackgammonBotDecision{};
        default:
            break;
        }
    }
    if (state.currentTurn != color) {
        return {};
    }
    if (state.possibleMoves.count() == 0) {
        logGameMessage("No possible moves");
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<BackgammonMoveAction> sequence;
    switch (difficulty) {
    case BackgammonBotDifficulty::easy:
        if (state.possibleMoves.count() < 1) {
            break;
        }
        sequence = state.board.isRace() ? BackgammonAutoBearOff::nextMoveSequence(state, color)
                                        : mlBot_->chooseMoveZeroPly(state, opponent(color));
        break;
    case BackgammonBotDifficulty::medium:
        sequence = mlBot_->chooseMoveZeroPly(state, color);
        break;
    case BackgammonBotDifficulty::hard:
        sequence = mlBot_->chooseMoveOnePly(state, color);
        break;
    }
    if (!sequence.empty()) {
        logGameMessage("finished calculating bot move in " + elapsed(start));
        return {Kind::move, std::move(sequence), color};
    }
    if (!last) {
        // A match before its first round: the controller starts the round, not a seat.
        return {};
    }
    switch (last->kind) {
    case BackgammonAction::Kind::move:
    case BackgammonAction::Kind::diceroll:
        return {Kind::confirm, {}, color};
    case BackgammonAction::Kind::pass:
        if (state.canRequestDouble(state.currentTurn) && difficulty != BackgammonBotDifficulty::easy) {
            const auto doubleStart = std::chrono::steady_clock::now();
            const bool offer = mlBot_->shouldDoubleOnePly(state, color);
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(doubleStart));
            if (offer) {
                return {Kind::requestDouble, {}, state.currentTurn};
            }
        } else if (state.canRequestDouble(state.currentTurn)) {
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(start));
        }
        return {Kind::rollDice, {}, color};
    default:
        // A log that ends in an undo or a doubling entry here was not written by the rules;
        // the seat waits instead of guessing.
        logGameMessage("This should never happen");
        return {};
    }
}

} // namespace backgammon
