/*
 * Puts decoded checkers messages to the game state. A creation message that carries a running game
 * is rebuilt into a state and asked for its moves and its ending. Updates share one match that
 * starts with no moves played, and each result replaces the state the next update sees.
 */
#include "fuzz/game_messages/Receivers.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

namespace fuzz::messages {

using namespace checkers;

void checkersCreation(std::string_view json) {
    forRunningGame<CheckersCreateSessionMessageData>(
        json, [](const CheckersCreateSessionMessageData::runningGame& running) {
            const auto state = CheckersGameState::fromStateData(CheckersGameConfiguration{}, running.state);
            if (!state)
                return;
            (void)state->possibleMoves();
            (void)state->endingReason();
        });
}

// Each executed move must be a legal move of the match as it stands; a forfeit ends an open match.
void checkersUpdates(std::string_view input) {
    auto state = CheckersGameState::fromMoves(CheckersGameConfiguration{}, {});
    forEachUpdate<CheckersStateUpdateMessageData>(input, [&](const CheckersStateUpdateMessageData& update) {
        // Once the match is over, later updates are still decoded but change nothing.
        if (state.isOver())
            return;
        if (const auto* move = std::get_if<CheckersStateUpdateMessageData::move>(&update.value)) {
            if (const auto legal = state.legalMove(move->fromX, move->fromY, move->toX, move->toY))
                state = state.applying(*legal);
        } else {
            // std::get throws on any other alternative, so this branch relies on an update being
            // either a move or a forfeit.
            const auto color =
                std::get<CheckersStateUpdateMessageData::forfeit>(update.value).colorWhoForfeited;
            state = state.withForcedEnding(color == CheckersColor::white
                                               ? CheckersForcedEndingReason::whiteForfeited
                                               : CheckersForcedEndingReason::blackForfeited);
        }
    });
}

} // namespace fuzz::messages
