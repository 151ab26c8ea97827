// The controller as the engine game's observer: each report becomes a game event for the table,
// and keeps the match's bookkeeping (captured pieces, statistics, turns, result, achievements,
// saving). Reports only queue; the operation that made the engine move hands the queue over.
#include "games/chess/session/ChessGame.hpp"

#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Human.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/foundation/Logging.hpp"

#include <typeinfo>

namespace chess {

namespace {

int tagOf(const chesswright::Piece& piece) {
    // The creation data was checked: every piece carries a tag.
    return piece.tag.value_or(-1);
}

} // namespace

void ChessGame::gameWillBeginUpdates(chesswright::Game& game) {
    if (auto color = colorToMove())
        statistics_.updateClock(*color);
    eventQueue_.enqueue(std::make_shared<GameWillBeginUpdates>(game.shared_from_this()));
}

void ChessGame::gameDidAddPiece(chesswright::Game& game) {
    eventQueue_.enqueue(std::make_shared<GameDidAddPiece>(game.shared_from_this()));
}

void ChessGame::gameDidRemovePiece(chesswright::Game&, const chesswright::Piece& piece,
                                   chesswright::BoardLocation,
                                   chesswright::BoardOperation::RemoveReason reason) {
    const bool enPassant = reason == chesswright::BoardOperation::RemoveReason::enPassantCapture;
    const CapturedPiece captured{toChessPieceColor(piece.color), toChessPieceType(piece.type), enPassant};
    capturedPieces_.push_back(captured);
    statistics_.recordCapture(piece, enPassant);
    completeLastMoveWithCapture(eventQueue_, piece.tag, enPassant);
    // Reported once per capture, on the device of the player who made it.
    if (enPassant && deps_.achievementManager &&
        isLocalPlayer(toChessPieceColor(chesswright::opposite(piece.color))))
        deps_.achievementManager->report(platform::AchievementIdentifier::chessEnPassant, 1);
}

void ChessGame::gameDidMovePiece(chesswright::Game& game, const chesswright::Piece& piece,
                                 chesswright::BoardLocation toLocation) {
    eventQueue_.enqueue(std::make_shared<GameDidMovePiece>(
        game.shared_from_this(), tagOf(piece), piece.location, toLocation, isMakingHumanMove_, piece.type));
    endTurn(piece.color);
    statistics_.recordMove(piece, toLocation, game.board);
}

void ChessGame::gameDidTransformPiece(chesswright::Game& game, const chesswright::Piece& piece,
                                      chesswright::BoardLocation location) {
    eventQueue_.enqueue(std::make_shared<GameDidTransformPiece>(game.shared_from_this(), tagOf(piece),
                                                                toChessPieceType(piece.type),
                                                                toChessPieceColor(piece.color), location));
    statistics_.recordPromotion(piece, location);
    endTurn(piece.color);
}

void ChessGame::gameDidEndUpdates(chesswright::Game& game) {
    eventQueue_.enqueue(std::make_shared<GameDidEndUpdates>(game.shared_from_this()));
}

void ChessGame::gameDidChangeCurrentPlayer(chesswright::Game& game) {
    eventQueue_.enqueue(std::make_shared<GameDidChangeCurrentPlayer>(game.shared_from_this()));
    if (auto color = colorToMove())
        deps_.playerSlots.startTurn(static_cast<std::int64_t>(*color));
    // Saved only now that the turn has passed: a save taken while the mover is still the
    // side to move would let it move twice when the match is resumed.
    save();
    checkForBotTurn();
}

void ChessGame::gameWonByPlayer(chesswright::Game& game, chesswright::Player& player) {
    platform::logGameMessage("GameEndedCheckmate", platform::SessionType::chess);
    const chesswright::Color winner = player.color.value_or(chesswright::Color::white);
    endSummary_ = summarise(ChessEndType{ChessEndType::checkMate{toChessPieceColor(winner)}});
    registerAchievements(winner);
    eventQueue_.enqueue(
        std::make_shared<GameWonByPlayer>(game.shared_from_this(), toChessPieceColor(winner), *endSummary_));
    save();
}

void ChessGame::gameEndedInStaleMate(chesswright::Game& game) {
    endSummary_ = summarise(ChessEndType{ChessEndType::staleMate{}});
    eventQueue_.enqueue(std::make_shared<GameEndedInStaleMate>(game.shared_from_this(), *endSummary_));
    save();
}

void ChessGame::gameWonByForfeit(chesswright::Game& game, chesswright::Player& player) {
    // Every player of the match is given its colour when it is made; one without can name no
    // winner, and the match is left as it stands rather than stopped.
    if (!player.color) {
        platform::logMessage("Player who won is not assigned a color", platform::LogCategory::guruMeditation);
        return;
    }
    const chesswright::Color loser = *player.color;
    const ChessPieceColor winner = toChessPieceColor(chesswright::opposite(loser));
    endSummary_ = summarise(ChessEndType{ChessEndType::forfeit{winner}});
    eventQueue_.enqueue(std::make_shared<GameWonByPlayer>(game.shared_from_this(), winner, *endSummary_));
    handEventsToSink();
    save();
}

void ChessGame::promotedTypeForPawn(chesswright::BoardLocation toLocation,
                                    const std::shared_ptr<chesswright::Human>& player,
                                    const std::vector<chesswright::PieceType>& possiblePromotions,
                                    std::function<void(chesswright::PieceType)> callback) {
    std::vector<ChessPieceType> choices;
    for (auto type : possiblePromotions)
        choices.push_back(toChessPieceType(type));
    const ChessPieceColor color =
        toChessPieceColor(player && player->color ? *player->color : chesswright::Color::white);
    pendingPromotion_ = PendingPromotion{toLocation, color, choices};
    // The table answers the engine when it is handed the choice (`selectPromotedTypeForPawn`);
    // the answer does nothing once this controller is gone.
    auto answer = [controller = weak_from_this(),
                   callback = std::move(callback)](chesswright::PieceType type) {
        if (controller.lock())
            callback(type);
    };
    eventQueue_.enqueue(std::make_shared<PromotedTypeForPawn>(toLocation, player, possiblePromotions,
                                                              std::move(answer), !isDoingChessReplay_));
}

// A person beating an easy bot, or a match between two people, is an achievement.
void ChessGame::registerAchievements(chesswright::Color winner) {
    if (!deps_.achievementManager)
        return;
    const chesswright::Player* white = game_->whitePlayer.get();
    const chesswright::Player* black = game_->blackPlayer.get();
    const bool whiteIsBot = white && typeid(*white) == typeid(chesswright::AIPlayer);
    const bool blackIsBot = black && typeid(*black) == typeid(chesswright::AIPlayer);
    auto& manager = *deps_.achievementManager;
    if (!whiteIsBot && !blackIsBot) {
        manager.report(platform::AchievementIdentifier::chessMultiplayerCompleted, 1);
        manager.report(platform::AchievementIdentifier::chessMultiplayerCompleted10, 1);
        return;
    }
    if (whiteIsBot == blackIsBot)
        return;
    const auto& bot =
        static_cast<const chesswright::AIPlayer&>(whiteIsBot ? *game_->whitePlayer : *game_->blackPlayer);
    const chesswright::Color human = whiteIsBot ? chesswright::Color::black : chesswright::Color::white;
    if (winner == human && bot.configuration().difficulty == chesswright::AIConfiguration::Difficulty::easy) {
        manager.report(platform::AchievementIdentifier::chessWinEasy, 1);
        manager.report(platform::AchievementIdentifier::chessWinEasy10, 1);
    } else {
        platform::logMessage("No achievement for this yet", platform::LogCategory::gamekitAchievements);
    }
}

} // namespace chess
