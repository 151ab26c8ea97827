#pragma once

#include "games/chess/session/Chess.hpp"
#include "games/chess/session/ChessGame.hpp"
#include "games/chess/session/ChessNetworkSender.hpp"
#include "games/chess/session/ChessPages.hpp"
#include "games/chess/session/ChessTable.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/ReportingInstanceDependencies.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace chess {

// The analytics result of a finished match for the players of this device: stalemate for a
// stalemate, win when the winner's seat is held here, and lose otherwise (also on a device that
// holds no seat).
platform::Analytics::Result matchResultForLocalPlayers(const ChessEndType& end, bool whiteIsLocal,
                                                       bool blackIsLocal);

// Chess's game instance and network receiver in one: one match on one device. A local drop,
// promotion choice, snap-back or forfeit only sends a request; every device applies the
// arbitrator's execution after judging it (`refusalOfRequest`), so all boards agree. A
// restart builds a new controller; creation data that cannot be played is refused with a log
// line and the match in progress goes on. Main loop only.
class ChessGameInstance final : public platform::Tickable,
                                public ChessEventSink,
                                public ChessPieceListener,
                                public ChessNetworkActions::Network,
                                public std::enable_shared_from_this<ChessGameInstance> {
public:
    using Game = Chess;

    // The parts every instance gets, with the achievements and the analytics of a match's end.
    using Dependencies =
        platform::ReportingInstanceDependencies<Chess, ChessNetworkSender<Chess>, ChessTable, ChessPages>;

    // Builds the instance, hands it to the save service and starts the match of `data` (a new
    // match when `data` cannot be played).
    static std::shared_ptr<ChessGameInstance> create(Dependencies dependencies,
                                                     const ChessCreateSessionMessageData& data);

    // --- the game instance
    void tick(double deltaTime) override;
    // Due when its table is, and once the table has settled on a won match.
    host::FrameDue secondsUntilDue() const override;
    void handleInGameUIEvent(ChessInGameEvent event);
    void tearDown();
    bool isPlaying() const { return controller_->isPlaying(); }
    // Sends the forfeit of the local player; with both seats here, of the side to move. A
    // device without a seat cannot forfeit.
    void tryForfeit();

    // --- the network receiver
    void receiveStateUpdate(const ChessStateUpdateMessageData& update);
    ChessCreateSessionMessageData currentCreationData() const override { return controller_->creationData(); }

    // --- sending, for the controller's relay: requests only, applied when executed
    void sendHumanMove(const HumanMove& move) override { deps_.networkSender.sendHumanMove(move); }
    void sendPawnPromotion(ChessPieceType type) override { deps_.networkSender.sendPawnPromotion(type); }
    void sendSnapPieceBack(std::int64_t pieceId) override { deps_.networkSender.sendSnapPieceBack(pieceId); }
    void playerSlotsChanged(const platform::GamePlayerSlots<Chess>& slots);
    void restart(const ChessCreateSessionMessageData& data, const platform::GamePlayerSlots<Chess>& slots);
    // What the arbitrator asks before it executes a request: the seat it acts for, and why
    // it may not be carried out now.
    std::optional<std::int64_t> requestingSeat(const ChessStateUpdateMessageData& update) const {
        return controller_->seatActingFor(update);
    }
    std::optional<std::string> refusalOfRequest(const ChessStateUpdateMessageData& update) const {
        return controller_->refusalOf(update);
    }
    // Why the arbitrator may not pass a peer's restart on: its position cannot be played.
    std::optional<std::string> refusalOfRestart(const ChessCreateSessionMessageData& data) const {
        return ChessGame::refusalOfCreationData(data);
    }

    // --- the table's pieces
    void populateEvents(ChessGameEventQueue& queue) override;
    bool canPickUp(chesswright::BoardLocation from) const override;
    std::vector<chesswright::BoardLocation> legalTargets(chesswright::BoardLocation from) const override;
    std::vector<chesswright::BoardLocation>
    targetsOfSideToMove(chesswright::BoardLocation from) const override;
    void pieceDropped(chesswright::BoardLocation from, chesswright::BoardLocation to,
                      const host::Transform& drop) override;
    void pieceReturned(int pieceId) override;

    const ChessGame& controller() const { return *controller_; }
    // Whether the table has finished showing every event.
    bool isIdle() const { return deps_.table->isIdle(); }

private:
    explicit ChessGameInstance(Dependencies dependencies);

    // Replaces the controller with one of `data`; false when `data` is refused.
    bool setUp(const ChessCreateSessionMessageData& data, const platform::GamePlayerSlots<Chess>& slots);
    void refreshTurnPresentation();
    void showPromotionIfLocal();
    void markReviewMomentAfter(const ChessGameSummary& summary) const;
    void trackMatchResult();
    bool isLocalColor(ChessPieceColor color) const;

    Dependencies deps_;
    std::shared_ptr<ChessGame> controller_;
    // The end of the match waits for the table to finish showing the last move.
    bool winPending_ = false;
    bool winShown_ = false;
    bool promotionShown_ = false;
};

} // namespace chess
