/*
 * Turns a match's creation data into one bot move. The position is rebuilt as an engine game, then
 * checked for being in progress and for having a computer player to move; that player's choice is
 * wrapped as a state update. Each check that fails returns a pass, so nothing further down runs on
 * a half-valid game.
 */
#include "games/chess/rules/ChessBotCalculator.hpp"

#include "games/chesswright/AIPlayer.hpp"
#include "platform/foundation/Logging.hpp"

#include <typeinfo>

namespace chess {
namespace {

void log(std::string_view message) {
    platform::logGameMessage(message, platform::SessionType::chess);
}

} // namespace

ChessBotCalculator::BotMove ChessBotCalculator::chooseMove(const ChessCreateSessionMessageData& data) {
    auto game =
        gameFromPosition(data.state, data.seed, "could not parse json of the chess game state for the bots ");
    if (!game) {
        // A corrupt position (a damaged saved match) is told; the bot passes rather than stop.
        platform::logMessage("could not parse the chess game state for the bots",
                             platform::LogCategory::guruMeditation);
        return BotMove::pass();
    }
    if (!(game->state == chesswright::Game::State::inProgress())) {
        log("bot: the game is not in progress");
        return BotMove::pass();
    }
    chesswright::Player* current = game->currentPlayer.get();
    // typeid compares the exact class, so a subclass of AIPlayer would not match; the match is
    // what permits the static_cast. Testing `current` first keeps typeid from dereferencing null,
    // which would throw.
    auto* bot = current && typeid(*current) == typeid(chesswright::AIPlayer)
                    ? static_cast<chesswright::AIPlayer*>(current)
                    : nullptr;
    if (bot == nullptr) {
        log("bot: the current player is not a AI player");
        return BotMove::pass();
    }
    auto move = bot->calculateMove(game->board);
    if (!move) {
        log("bot: no possible move for bot");
        return BotMove::pass();
    }
    return BotMove::execute(
        ChessStateUpdateMessageData{ChessStateUpdateType{ChessStateUpdateType::aiMove{*move, {}}}});
}

// The seat and the AI configuration go unused: the position alone decides who moves.
ChessBotCalculator::BotMove ChessBotCalculator::decide(std::int64_t,
                                                       const ChessCreateSessionMessageData& data,
                                                       const platform::EmberwickAIConfiguration&) const {
    return chooseMove(data);
}

} // namespace chess
