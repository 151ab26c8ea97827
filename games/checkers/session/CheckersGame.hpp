#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersNetworkSender.hpp"
#include "games/checkers/session/CheckersTable.hpp"

#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/ReportingInstanceDependencies.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform {
class AchievementManager;
}

namespace checkers {

// The controller of one checkers match on one device. Every device runs one, and all of them
// apply the same executed moves and forfeits in the same order. A move chosen here (by the
// player, a bot or `playRandomMove`) and a forfeit only leave as requests: nothing changes
// until the arbitrator's execution comes back through the receiver, which has checked it
// with `refusalOf`. Seat 0 plays white, seat 1 black; black moves first. Main loop only.
class CheckersGame final : public CheckersSquareListener, public std::enable_shared_from_this<CheckersGame> {
public:
    // The parts every instance gets, with the achievements and the analytics of a match's end.
    using Dependencies = platform::ReportingInstanceDependencies<Checkers, CheckersNetworkSender<Checkers>,
                                                                 CheckersTable, CheckersPages>;

    // Builds the controller and starts the match the creation data describes.
    static std::shared_ptr<CheckersGame> create(Dependencies dependencies,
                                                const CheckersCreateSessionMessageData& creationData);

    // Starts the match of the creation data: new, restarted, or a running one replayed.
    void start(const CheckersCreateSessionMessageData& creationData);
    void startFromBlankState(const host::UUID& matchId);
    // A record that does not replay legally is refused (logged, false) and the current match
    // goes on.
    bool startFromRunningGame(const CheckersGameStateData& data, const host::UUID& matchId);
    void restart(const host::UUID& matchId);

    // Why an executed or requested update may not be applied in the match as it stands: out of
    // the board, not a legal move now, or anything after the end of the match.
    std::optional<std::string> refusalOf(const CheckersStateUpdateMessageData& update) const;
    // The seat an update acts for: a move the seat to move, a forfeit the seat of its colour.
    std::optional<std::int64_t> requestingSeat(const CheckersStateUpdateMessageData& update) const;
    // Applies an executed move; anything `refusalOf` refuses is logged and ignored.
    void performNetworkedMove(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY);
    // Applies an executed forfeit; after the end of the match it is logged and ignored.
    void performNetworkedForfeit(CheckersColor colorWhoForfeited);

    // Asks every bot seat to take its turn; the bot whose seat is not to move passes.
    void requestBotTurns();
    // Requests one random legal move for the seat when it is to move.
    void playRandomMove(int seat);
    void playerSlotsChanged(const platform::GamePlayerSlots<Checkers>& slots);
    void showStatistics();
    // The local player gives up: only sends the request, when exactly one seat is ours and the
    // match is open. The match ends on every device with the execution.
    void forfeit();

    void tick(double deltaTime);
    // Due while a move plays, and when its table is.
    host::FrameDue secondsUntilDue() const;
    // Empties the table's registrations and cancels every animation.
    void tearDown();

    // The running match as every device can rebuild it: always `runningGame`.
    CheckersCreateSessionMessageData currentCreationData() const;
    const CheckersGameState& gameState() const { return gameState_; }
    const CheckersGameConfiguration& configuration() const { return deps_.configuration; }
    const host::UUID& currentMatchID() const { return currentMatchID_; }
    bool isPlaying() const { return !gameState_.isOver(); }
    // Whether no move is being shown.
    bool isIdle() const { return animator_.isIdle(); }

    // Squares of the table.
    bool acceptsSquare(const CheckersPosition& square) const override;
    void squarePressed(const CheckersPosition& square) override;
    bool acceptsPickup(const CheckersPosition& square) const override;
    void piecePickedUp(const CheckersPosition& square) override;
    bool pieceDropped(const CheckersPosition& from, const std::optional<CheckersPosition>& to) override;
    void pickupCancelled(const CheckersPosition& square) override;
    // While another device's player is to move: the board is put back as the stored state has it
    // and the turn is presented again.
    void remoteCarryEnded() override;

private:
    explicit CheckersGame(Dependencies dependencies);

    void adopt(CheckersGameState state, const host::UUID& matchId);
    void finishMove();
    // A drag given up: the pick goes with it, unless the piece must capture on.
    void unpick(const CheckersPosition& square);
    void showEnd(bool resumed);
    // The finished match with its seats as they are now.
    CheckersMatchEnd matchEnd() const;
    void presentTurn();
    // The seat to move is this device's and no move of it is on its way.
    bool localPlayerToMove() const;
    // The same while no move is being shown: the squares answer the mouse.
    bool takesInput() const;
    bool hasMoveFrom(const CheckersPosition& square) const;
    std::optional<CheckersMove> moveOfSelection(const CheckersPosition& to) const;
    void sendMove(const CheckersPosition& from, const CheckersPosition& to);
    // The capture achievements a local mover earns with the move just made, in report order.
    std::vector<platform::AchievementIdentifier> captureAchievements(const CheckersMove& move) const;
    void reportAchievements(const std::vector<platform::AchievementIdentifier>& achievements);
    void trackMatchResult();
    void save();

    Dependencies deps_;
    CheckersGameState gameState_;
    host::UUID currentMatchID_;
    platform::MetaAnimator animator_;
    double time_ = 0.0;
    std::optional<CheckersPosition> selected_;
    // A move of this turn has been sent: the squares stay dark until its execution.
    bool awaitingExecution_ = false;
    std::mt19937_64 random_{std::random_device{}()};
};

} // namespace checkers
