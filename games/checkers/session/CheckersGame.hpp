#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersNetworkSender.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/session/CheckersVisualState.hpp"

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
class CheckersGame final : public std::enable_shared_from_this<CheckersGame> {
public:
    // The parts every instance gets, with the achievements and the analytics of a match's end.
    using Dependencies = CheckersInstanceParts;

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
    bool isIdle() const { return visualState_->animator().isIdle(); }
    const CheckersVisualState& visualState() const { return *visualState_; }

private:
    explicit CheckersGame(Dependencies dependencies);

    void adopt(CheckersGameState state, const host::UUID& matchId);
    void save();

    Dependencies deps_;
    CheckersGameState gameState_;
    host::UUID currentMatchID_;
    // What the table shows of the match, and when.
    std::unique_ptr<CheckersVisualState> visualState_;
    std::mt19937_64 random_{std::random_device{}()};
};

} // namespace checkers
