/*
 * Turns each received update into two effects: the engine's real state changes at once, while the
 * dice follow through queued actions with their own durations. An update is checked against the
 * real state before anything is touched, so a refused one leaves the match as it was. Marks,
 * throws and seat changes end by offering the match to the bot seats, with a snapshot taken after
 * the change.
 */
#include "games/yacht/session/YachtNetworkReceiver.hpp"

#include "games/yacht/rules/YachtUpdateCheck.hpp"
#include "platform/foundation/Logging.hpp"

namespace yacht {

using Update = YachtStateUpdateMessageData;

void YachtNetworkReceiver::receiveStateUpdate(const Update& update) {
    YachtEngine& engine = game->engine();
    // The check also needs two things the real state does not hold: whether the dice are idle, and
    // whether a bot has the seat on turn.
    const YachtTableContext context{game->currentDicePhase() == DicePhase::idle,
                                    game->isAiSlot(engine.realState.currentPlayer)};
    if (auto refusal = YachtUpdateCheck::refusal(engine.realState, update, context)) {
        platform::logMessage("Discarded invalid Yacht state update of type " + update.debugDescription(),
                             platform::LogCategory::network);
        // Why it did not fit, on a line of its own for whoever follows a desync.
        platform::logMessage("The update was refused: " + *refusal, platform::LogCategory::network);
        return;
    }
    if (const auto* mark = std::get_if<Update::markScore>(&update.value)) {
        const auto& score = mark->scoreData;
        // The displayed score is queued apart from the real one, which the next line sets without
        // waiting for the display.
        engine.queueDisplayedScoreUpdate(score);
        engine.setRealScores(score.playerId, score.latestCategory, score.scores);
        applyTurn(mark->turnData);
        game->queueDiceAction({DiceActionType::confirmDice{score.playerId}, 0.5});
        game->unlockAllDice();
        const std::int64_t seats = engine.realState.numberOfPlayers;
        // Wraps round the table: with 4 seats, a mark by seat 3 passes the dice to seat 0. The
        // test on seats avoids a division by zero.
        const std::int64_t next = seats > 0 ? (score.playerId + 1) % seats : 0;
        game->queueDiceAction({DiceActionType::attachDiceWhileChangingTurn{next}, 0.5});
        // Comes last, so that the snapshot the bots get already holds the new score and turn.
        handMatchToBots();
    } else if (const auto* phase = std::get_if<Update::throwPhase>(&update.value)) {
        const auto received = dicePhaseFromRawValue(phase->data.phase);
        // A raw value that maps to no phase is ignored, and so is the phase the dice are already
        // in.
        if (received && *received != game->currentDicePhase()) {
            game->setDicePhase(*received, false);
        }
    } else if (const auto* dice = std::get_if<Update::diceState>(&update.value)) {
        engine.setDice(dice->data);
        game->queueDiceAction({DiceActionType::lockDice{dice->data}, 0.1});
    } else if (const auto* begin = std::get_if<Update::beginThrow>(&update.value)) {
        applyTurn(begin->turnData);
        playThrow(begin->throwData, begin->turnData, begin->alignTowardsLocalPosition, begin->asBot);
    } else if (const auto* putDown = std::get_if<Update::putDownDice>(&update.value)) {
        // The real dice are set first; the queued lock and alignment then bring the table's dice
        // to the same values.
        engine.setDice(putDown->diceData);
        game->queueDiceAction({DiceActionType::lockDice{putDown->diceData}, 0.0});
        game->queueDiceAction(
            {DiceActionType::alignDiceToResult{putDown->diceData, putDown->alignTowardsLocalPosition, true},
             0.2});
        // Takes effect now, without waiting for the two queued actions and without the side
        // effects of setDicePhase.
        game->setDicePhaseDirectly(DicePhase::idle);
    } else if (const auto* botThrow = std::get_if<Update::botLockThenThrow>(&update.value)) {
        // The bot's locks are stored before the throw, which then works on dice already held back.
        // The turn must be applied before playThrow, whose closing snapshot goes to the bots.
        engine.setDice(botThrow->lockData);
        game->queueDiceAction({DiceActionType::lockDice{botThrow->lockData}, 0.1});
        applyTurn(botThrow->turnData);
        playThrow(botThrow->throwData, botThrow->turnData, botThrow->alignTowardsLocalPosition, true);
    }
}

void YachtNetworkReceiver::playThrow(const std::vector<DiceGameStateData::DiceThrowData>& throwData,
                                     const YachtGameStateData::TurnData& turn, TablePosition position,
                                     bool asBot) {
    game->throwDice(turn.description(), throwData, asBot, position);
    DiceGameStateData::DiceResultData result{turn.currentPlayer, {}};
    std::vector<DiceGameStateData::DiceStateData> locked;
    // Each die's end result goes into both lists, so the reported and the locked values cannot
    // differ.
    for (const auto& die : throwData) {
        result.results.push_back({die.id, die.endResult, false});
        locked.push_back({die.id, die.endResult, true});
    }
    // After the last throw there is nothing left to choose, so the thrown dice are locked: with 0
    // throws left the lock is queued ahead of the report, with 1 only the report.
    if (turn.currentThrowsLeft < 1) {
        game->queueDiceAction({DiceActionType::lockDice{locked}, 0.1});
    }
    game->queueDiceAction({DiceActionType::reportDiceResults{result, position}, 0.05});
    handMatchToBots();
}

void YachtNetworkReceiver::applyTurn(const YachtGameStateData::TurnData& turn) {
    game->engine().applyTurn(turn);
}

void YachtNetworkReceiver::handMatchToBots() {
    const std::int64_t seats = game->engine().realState.numberOfPlayers;
    // Each bot seat is offered the match, whether or not it is on turn; with bots in seats 2 and 3
    // both get a call. A new snapshot is made per call.
    for (std::int64_t seat = 0; seat < seats; ++seat) {
        if (game->isAiSlot(seat)) {
            game->executeBotTurn(seat, currentCreationData());
        }
    }
}

YachtCreateSessionMessageData YachtNetworkReceiver::currentCreationData() const {
    return {YachtCreateSessionMessageData::runningGame{game->matchID(), game->gameStateData()}};
}

void YachtNetworkReceiver::playerSlotsChanged() {
    game->refreshScoresheetSeats();
    // If the seat on turn is no longer played here, dice still held by the local player are let go
    // before a bot may take over.
    if (!game->isLocalPlayerSlot(game->engine().realState.currentPlayer)) {
        game->releaseLocalDice();
        game->dropDicePickupSessions();
    }
    handMatchToBots();
    game->engine().beginDisplayedTurn();
}

void YachtNetworkReceiver::restart(const YachtCreateSessionMessageData& data) {
    if (const auto* fresh = std::get_if<YachtCreateSessionMessageData::newGame>(&data.value)) {
        game->setMatchID(fresh->matchID);
        game->applyGameState(YachtGameStateData::initial(game->configuredSeatCount()));
    } else if (const auto* running = std::get_if<YachtCreateSessionMessageData::runningGame>(&data.value)) {
        // Checked before the identifier is set, so a refused snapshot leaves both the old match
        // and its identifier in place.
        if (auto invalid = running->state.invalidity()) {
            platform::logMessage("Refused yacht restart: " + *invalid, platform::LogCategory::network);
            return;
        }
        game->setMatchID(running->matchID);
        game->applyGameState(running->state);
    } else {
        game->startNewGame(data.matchID());
    }
}

} // namespace yacht
