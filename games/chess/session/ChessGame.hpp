#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/session/ChessGameEventQueue.hpp"
#include "games/chess/session/ChessInvalidMoveEvent.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/chess/session/Chess.hpp"
#include "games/chess/session/ChessNetworkActions.hpp"

#include "host/scene/Transform.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AchievementManager;
}

namespace chess {

// Receives the controller's event queue at the end of every operation that filled it.
class ChessEventSink {
public:
    virtual ~ChessEventSink() = default;
    virtual void populateEvents(ChessGameEventQueue& queue) = 0;
};

// The controller of one chess match: it owns the engine game and stands between it and
// everything else. Executed updates become engine moves; what the engine reports becomes game
// events for the table, turns on the seat table, statistics, achievements and saves. Every
// executed update is judged first (`refusalOf`); a judged one is applied the same way on every
// device. Main loop only.
class ChessGame final : public chesswright::GameDelegate, public std::enable_shared_from_this<ChessGame> {
public:
    struct Dependencies {
        ChessGameConfiguration configuration;
        // The link to the network instance, through which this device's actions leave.
        std::shared_ptr<ChessNetworkActions> chessNetworkActions;
        platform::GamePlayerSlots<Chess> playerSlots;
        // Optional: without it nothing is saved.
        std::shared_ptr<platform::GameSaveService<Chess>> gameSaveService;
        // Optional: without it no achievement is reported.
        std::shared_ptr<platform::AchievementManager> achievementManager;
    };

    // A pawn waiting for its new type.
    struct PendingPromotion {
        chesswright::BoardLocation location;
        ChessPieceColor color = ChessPieceColor::white;
        std::vector<ChessPieceType> choices;
    };

    // Why the creation data cannot be played (it comes from a peer or a saved game), or nothing:
    // the engine must accept the position, every piece must carry a distinct tag, each colour
    // must have one king, and no more than 15 pieces of a colour can have been captured.
    static std::optional<std::string> refusalOfCreationData(const ChessCreateSessionMessageData& data);
    // The controller of the creation data, or null when `refusalOfCreationData` refuses it.
    static std::shared_ptr<ChessGame> create(Dependencies dependencies,
                                             const ChessCreateSessionMessageData& data);

    // The events go to this sink, held weakly; without one they stay queued.
    void setEventSink(std::weak_ptr<ChessEventSink> sink) { sink_ = std::move(sink); }
    // Announces the whole position (SetState), lets a bot move, and shows a finished match's end
    // again without reporting or saving it a second time.
    void setState();

    // --- executed updates; callers judged them with `refusalOf`
    // A person's move: applied through the engine, or refused with an event that sends the
    // piece back from where it was dropped.
    void tryMakeMoveHuman(const HumanMove& move);
    void performAiMove(const chesswright::Move& move);
    // Answers the pending promotion.
    void selectPromotedTypeForPawn(ChessPieceType type);
    void snapPiece(int pieceId);
    void forfeit(ChessPieceColor color);

    // Why an update may not be carried out in the match as it stands, or nothing. A person's
    // drop on a square the piece cannot reach is not refused: it is answered by sending the piece
    // back on every device.
    std::optional<std::string> refusalOf(const ChessStateUpdateMessageData& update) const;
    // The seat an update acts for, derived from the match: the side to move for moves,
    // promotions and snap-backs, the named colour for a forfeit.
    std::optional<std::int64_t> seatActingFor(const ChessStateUpdateMessageData& update) const;

    // --- sending this device's actions
    void tryMakeMoveHumanNetwork(int currentX, int currentY, int newX, int newY, const host::Transform& drop);
    void snapPieceNetwork(int pieceId) { deps_.chessNetworkActions->snapPieceNetwork(pieceId); }
    void tryPawnPromotionNetwork(ChessPieceType type) {
        deps_.chessNetworkActions->tryPawnPromotionNetwork(PawnPromotion{type});
    }

    // --- seats
    // Rebuilds the engine's two players from the seats: a bot seat plays as the computer with
    // its difficulty, any other seat as a person.
    void assignPlayers(const platform::GamePlayerSlots<Chess>& slots);
    // Asks the seat table to let the bot play when the side to move sits on a bot seat.
    void checkForBotTurn();
    bool isLocalPlayer(ChessPieceColor color) const;

    // --- the match
    ChessCreateSessionMessageData creationData() const;
    const chesswright::Game& game() const { return *game_; }
    bool isPlaying() const { return game_->state == chesswright::Game::State::inProgress(); }
    std::optional<ChessPieceColor> colorToMove() const;
    const StatisticsCollector& statistics() const { return statistics_; }
    const std::vector<CapturedPiece>& capturedPieces() const { return capturedPieces_; }
    const std::optional<PendingPromotion>& pendingPromotion() const { return pendingPromotion_; }
    // The end of the match as shown: set when the engine reports it, also for a replayed end.
    const std::optional<ChessGameSummary>& endSummary() const { return endSummary_; }
    bool isDoingChessReplay() const { return isDoingChessReplay_; }
    ChessGameEventQueue& eventQueue() { return eventQueue_; }

    // --- the engine's reports
    void gameDidChangeCurrentPlayer(chesswright::Game& game) override;
    void gameWonByPlayer(chesswright::Game& game, chesswright::Player& player) override;
    void gameEndedInStaleMate(chesswright::Game& game) override;
    void gameWonByForfeit(chesswright::Game& game, chesswright::Player& player) override;
    void gameWillBeginUpdates(chesswright::Game& game) override;
    void gameDidAddPiece(chesswright::Game& game) override;
    void gameDidRemovePiece(chesswright::Game& game, const chesswright::Piece& piece,
                            chesswright::BoardLocation location,
                            chesswright::BoardOperation::RemoveReason reason) override;
    void gameDidMovePiece(chesswright::Game& game, const chesswright::Piece& piece,
                          chesswright::BoardLocation toLocation) override;
    void gameDidTransformPiece(chesswright::Game& game, const chesswright::Piece& piece,
                               chesswright::BoardLocation location) override;
    void gameDidEndUpdates(chesswright::Game& game) override;
    void promotedTypeForPawn(chesswright::BoardLocation toLocation,
                             const std::shared_ptr<chesswright::Human>& player,
                             const std::vector<chesswright::PieceType>& possiblePromotions,
                             std::function<void(chesswright::PieceType)> callback) override;

private:
    ChessGame(Dependencies dependencies, std::shared_ptr<chesswright::Game> game,
              const ChessCreateSessionMessageData& data);

    void handEventsToSink();
    void endTurn(chesswright::Color color);
    ChessGameSummary summarise(ChessEndType endType);
    void registerAchievements(chesswright::Color winner);
    void save();

    Dependencies deps_;
    std::shared_ptr<chesswright::Game> game_;
    std::string matchId_;
    StatisticsCollector statistics_;
    std::vector<CapturedPiece> capturedPieces_;
    ChessGameEventQueue eventQueue_;
    std::weak_ptr<ChessEventSink> sink_;
    std::optional<PendingPromotion> pendingPromotion_;
    std::optional<ChessGameSummary> endSummary_;
    bool isMakingHumanMove_ = false;
    bool isDoingChessReplay_ = false;
};

} // namespace chess
