/*
 * Turns a running match's record into the bot's next move, or into a pass. The record is replayed
 * by a referee, the turn is brought round to the bot's seat, a plan is picked for the difficulty
 * and the search runs on the referee's position. A seat, record or turn that does not fit ends in
 * a logged reason and no move.
 */
#include "games/reversi/rules/ReversiBotCalculator.hpp"

#include "platform/foundation/Logging.hpp"

#include <string>

namespace reversi {

namespace {

void log(std::string_view message) {
    platform::logGameMessage(message, platform::SessionType::reversi);
}

using Level = platform::EmberwickAIConfiguration::Level;

} // namespace

// The fields are reply depth, inversion and corner scoring. The corner switch is only ever cleared
// here, so once an easy call has run, a hard one gets {5, false, false} instead of {5, false,
// true}.
ReversiBotPlan ReversiBotCalculator::planFor(const platform::EmberwickAIConfiguration& aiConfiguration,
                                             int seat, const BoardModel& board) const {
    switch (aiConfiguration.level) {
    case Level::easy:
        scoreSettingsUseCorners_ = false;
        return {1, true, false};
    case Level::medium:
        // Level counts are not a lead: at 2 discs each the bot takes the harder branch below.
        if (board.count(ownColor(seat)) > board.count(opponentColor(seat))) {
            scoreSettingsUseCorners_ = false;
            log("[REVERSI MEDIUM BOT] LEADING - Going Easy");
            return {1, true, false};
        }
        log("[REVERSI MEDIUM BOT] LOOSING - Going Harder");
        return {0, false, scoresCorners()};
    case Level::hard:
        return {5, false, scoresCorners()};
    }
    return {5, false, scoresCorners()};
}

ReversiBotCalculator::Move
ReversiBotCalculator::decide(std::int64_t seat, const ReversiGameCreationData& creationData,
                             const platform::EmberwickAIConfiguration& aiConfiguration) const {
    log("Compute move for AI");
    const auto* running = std::get_if<ReversiGameCreationData::runningGame>(&creationData.value);
    if (!running)
        return Move::pass();
    if (!isValidSeat(static_cast<int>(seat))) {
        log("[REVERSI] - AI - seat " + std::to_string(seat) + " does not exist, no move");
        return Move::pass();
    }
    const int botSeat = static_cast<int>(seat);
    std::string refusal;
    auto referee = ReversiMatchReferee::replayed(running->data.moves, &refusal);
    if (!referee) {
        log("[REVERSI] - AI - the match record does not replay, no move: " + refusal);
        return Move::pass();
    }
    if (referee->isMatchOver())
        return Move::pass();
    // Passes are not recorded: when the seat after the last placement cannot move, the turn
    // is back with the seat that placed.
    if (referee->seatToMove() != botSeat) {
        // Only a seat without a possible move may be passed over. As the match is not over, the
        // bot's seat then has a move.
        if (referee->refusalToPass(referee->seatToMove())) {
            log("[REVERSI] - AI - seat " + std::to_string(seat) + " is not to move, no move");
            return Move::pass();
        }
        referee->pass(referee->seatToMove());
    }
    const ReversiBot bot([](std::string_view line) { log(line); });
    // planFor can clear the corner switch, so it is not asked when the bot has to pass; the
    // default plan then serves only to let chooseMove return nothing.
    const ReversiBotPlan plan = referee->ruleKeeper().hasPossibleMove(botSeat)
                                    ? planFor(aiConfiguration, botSeat, referee->board())
                                    : ReversiBotPlan{};
    const std::optional<int> tile = bot.chooseMove(referee->ruleKeeper(), botSeat, plan);
    if (!tile) {
        log("[REVERSI] - AI - There are no possible moves, PASS");
        // Unlike the bare pass returned above, this is an update of the match that names the seat.
        return Move::execute({ReversiStateUpdateMessageData::pass{seat}});
    }
    log("[REVERSI] - AI played: " + std::to_string(*tile));
    return Move::execute({ReversiStateUpdateMessageData::placeDisk{seat, *tile}});
}

} // namespace reversi
