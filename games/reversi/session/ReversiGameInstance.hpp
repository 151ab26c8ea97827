#pragma once

#include "games/reversi/rules/ReversiGameStatistics.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/reversi/session/ReversiNetworkSender.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/session/ReversiPages.hpp"
#include "games/reversi/session/ReversiTable.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/ReportingInstanceDependencies.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AchievementManager;
}

namespace reversi {

// The analytics result of a finished match for the player of this device: a draw on equal
// counts, otherwise win when the winning seat is held here and lose in every other case
// (a match between two remote players included).
platform::Analytics::Result matchResultForLocalPlayer(const ReversiGameStatistics& statistics,
                                                      bool blackIsLocal, bool whiteIsLocal);

// Reversi's game instance: one match on one device. Every device runs one; all of them apply
// the same executed placements and passes in the same order, so their boards and records
// agree. A local press, a bot move and a pass only send a request: nothing changes here until
// the arbitrator's execution comes back through the network receiver, which has checked it
// against `refusalOf` first. Main loop only.
class ReversiGameInstance final : public platform::Tickable,
                                  public ReversiTileListener,
                                  public std::enable_shared_from_this<ReversiGameInstance> {
public:
    using Game = Reversi;

    // The parts every instance gets, with the achievements and the analytics of a match's end.
    using Dependencies = platform::ReportingInstanceDependencies<Reversi, ReversiNetworkSender<Reversi>,
                                                                 ReversiTable, ReversiPages>;

    // Builds the instance, hands it to the save service and starts the match of `state`.
    static std::shared_ptr<ReversiGameInstance> create(Dependencies dependencies,
                                                       const ReversiGameCreationData& state);

    // The contract.
    void tick(double deltaTime) override;
    // Due while its animations run, and when its table is.
    host::FrameDue secondsUntilDue() const override;
    void handleInGameUIEvent(ReversiInGameEvent event);
    // Removes the game's camera framing and empties the board.
    void tearDown();
    bool isPlaying() const { return isPlaying_; }

    // Starts the match of the creation data: new, restarted, or a running one replayed. A
    // running record that does not replay legally is refused (logged): a match in progress
    // goes on, and an instance without one starts a new match under that identifier.
    void startMatch(const ReversiGameCreationData& state);

    // Applies an executed placement or pass. Callers have checked it with `refusalOf`.
    void didRecievePlaceDisk(int seat, int tileIndex);
    void didPass(int seat);
    // Why an update may not be applied in the match as it stands, or nothing.
    std::optional<std::string> refusalOf(const ReversiStateUpdateMessageData& update) const;

    void playerSlotsChanged(const platform::GamePlayerSlots<Reversi>& slots);
    // The running match as every device can rebuild it: always `runningGame`.
    ReversiGameCreationData currentCreationData() const;

    // The pass page's action: asks to pass for the seat to move when that seat is ours.
    void passUIClicked();

    // Tiles of the table.
    bool acceptsTile(int tileIndex) const override;
    void tilePressed(int tileIndex) override;

    const ReversiNetworkedData& networkedData() const { return networkedData_; }
    const host::UUID& currentMatchID() const { return currentMatchID_; }
    const BoardModel& board() const { return referee_.board(); }
    int currentPlayerTurnID() const { return referee_.seatToMove(); }
    const ReversiGameStatistics& statistics() const { return statistics_; }
    // Whether no animation or end of a move is waiting.
    bool isIdle() const { return animator_.isIdle(); }

private:
    explicit ReversiGameInstance(Dependencies dependencies);

    void newGame(const host::UUID& matchId);
    void startFromRunningGame(const host::UUID& matchId, const ReversiNetworkedData& data,
                              ReversiMatchReferee replayed);
    void restart(const host::UUID& matchId);
    void setUpTiles();
    void placeStartingDisks();
    void resetBoard();
    // Takes the entries of a record the referee has replayed, saving after each.
    void replayRecord(const std::vector<PlayerMoveData>& moves);

    void finishMove(int seat, int tileIndex);
    // Ends the match when it is over; a resumed finished match is shown and stored as ended,
    // not reported to the analytics again.
    void checkForEndOfMatch(bool resumed);
    void continueTurn();
    void requestBotMove();
    void showPassPage();
    void enablePossibleMoves();
    void updateHintMessage(bool opponentPassed);
    void handTurn(int from, int to);
    void refreshStatistics();
    void trackMatchResult();
    void tryRegisterAchievementCaptureCorner(int seat, int capturedTileIndex);
    void tryRegisterAchievementNumberOfFlips(int seat, int numberOfFlips);
    void save();

    Dependencies deps_;
    ReversiMatchReferee referee_;
    ReversiNetworkedData networkedData_;
    host::UUID currentMatchID_;
    ReversiGameStatistics statistics_;
    platform::MetaAnimator animator_;
    double elapsedTimeAnimation_ = 0.0;
    bool isPlaying_ = true;
    // Whether the tiles of a match stand on the table.
    bool hasMatch_ = false;
};

} // namespace reversi
