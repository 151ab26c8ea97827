#pragma once

#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/hearts/rules/HeartsMatchReferee.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/hearts/session/HeartsNetworkSender.hpp"
#include "games/hearts/session/HeartsPages.hpp"
#include "games/hearts/session/HeartsTableView.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/animation/MetaGroupsInParallel.hpp"
#include "platform/contract/InstanceDependencies.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AchievementManager;
}

namespace hearts {

// The analytics result of a finished match for the player of this device: win when one of its
// seats has the lowest total (shared or not), lose otherwise.
platform::Analytics::Result matchResultForLocalPlayer(const HeartsScoreLedger& ledger,
                                                      const std::function<bool(std::int64_t)>& isLocalSeat);

// Begins every line logged for an executed update this device refuses.
inline const std::string refusedUpdatePrefix = "refused an executed update: ";

// The Hearts controller: one match on one device. Every device runs one and applies the same
// executed moves and drops in the same order, so their tables agree. A local press and a bot's
// answer only send a request; nothing changes here until the arbitrator's execution comes back
// through the network receiver, which has checked it with `refusalOf` first.
//
// Every start goes one road: a new match and a restart build a fresh table from their seed, a
// running match (a joining device, a saved game) is checked and taken as it is. A resumed match
// that is already over shows its result and is not reported a second time. Main loop only.
class HeartsGame final : public HeartsCardListener, public std::enable_shared_from_this<HeartsGame> {
public:
    // The parts every instance gets, then its own.
    struct Dependencies
        : platform::InstanceDependencies<Hearts, HeartsNetworkSender<Hearts>, HeartsTableView, HeartsPages> {
        // Optional: the analytics report of a finished match.
        std::function<void(platform::Analytics::Result)> trackMatchEnd;
        // Optional: without it no achievement is reported.
        std::shared_ptr<platform::AchievementManager> achievementManager;
    };

    static std::shared_ptr<HeartsGame> create(Dependencies dependencies);

    // Starts the match of the creation data. A running state that is not a table of this game
    // is refused (logged): a match in progress goes on, and a controller without one starts a
    // new match under that identity.
    void start(const HeartsCreateSessionMessageData& data);
    void restart(const host::UUID& matchID, std::int64_t seed);
    void startFromRunningGame(const host::UUID& matchID, const HeartsGameStateData& state);

    // Why an update may not be applied (or, at the arbitrator, carried out) in the match as it
    // stands, or nothing.
    std::optional<std::string> refusalOf(const HeartsStateUpdateMessageData& update) const;
    // What is logged, after `refusedUpdatePrefix`, for an executed update refused with `reason`:
    // for cards, what was tried and whether they could not be picked up or the pile does not
    // take them.
    std::string refusalLine(const HeartsStateUpdateMessageData& update, const std::string& reason) const;
    // The seat an update acts for: the seat holding the cards it names.
    std::optional<std::int64_t> requestingSeat(const HeartsStateUpdateMessageData& update) const;

    // Executed updates, checked by the caller with refusalOf; a refused one is logged here too.
    void performNetworkedMove(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile);
    void performNetworkedDrop(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile);
    void performNetworkedPickup(const std::vector<cards::RankAndSuit>& picked);
    void performNetworkedCancelPickup(const std::vector<cards::RankAndSuit>& picked);

    void playerSlotsChanged(const platform::GamePlayerSlots<Hearts>& slots);
    // The running match as every device can rebuild it: always `runningGame`.
    HeartsCreateSessionMessageData currentCreationData() const;
    // Asks for a random legal move of the seat: one playable card to its trick, or each card
    // still missing from its pass.
    void playRandomMove(std::int64_t seat);
    // `count` different cards of the seat's hand, each drawn evenly from those not drawn yet
    // (fewer when the hand runs out), in the order drawn.
    std::vector<cards::RankAndSuit> pickRandomTradeCards(std::int64_t count, std::int64_t seat) const;

    void tick(double deltaTime);
    // Due while something plays, when a lost request's patience runs out, and when the table is.
    host::FrameDue secondsUntilDue() const;
    void tearDown();
    // True until the ledger opens round 4: it follows the ledger alone, so it is true from the
    // controller's making on and stays as the ledger left it after a tear-down.
    bool isPlaying() const { return !referee_.isMatchOver(); }
    void showStatistics() { deps_.pages->showStatistics(); }

    // Cards of the table.
    bool acceptsCard(const cards::RankAndSuit& card) const override;
    // A press on a card is the single-card action.
    void cardPressed(const cards::RankAndSuit& card) override;
    // Asks for one card of the local player's hand to go where it belongs now: onto its trick
    // on the seat's turn, onto its pass while that lacks cards; never moves it here.
    void autoMoveCard(const cards::RankAndSuit& card);
    // What a single press on a card does; this controller always selects.
    HeartsSingleClickMode singleClickMode() const override { return singleClickMode_; }
    void cardsMoved(const std::vector<cards::RankAndSuit>& cards, const HeartsPile& pile) override;
    std::vector<HeartsPile> dropTargets(const cards::RankAndSuit& card) const override;
    void cardLifted(const cards::RankAndSuit& card) override;
    void cardReleased(const cards::RankAndSuit& card, std::optional<HeartsPile> pile) override;

    const HeartsMatchReferee& referee() const { return referee_; }
    const host::UUID& matchID() const { return matchID_; }
    // Whether no animation or end of a move is waiting: the table may still wait, with nothing
    // moving, for the passes of seats that have not chosen yet.
    bool isIdle() const;

private:
    explicit HeartsGame(Dependencies dependencies);

    void begin(const host::UUID& matchID, HeartsMatchReferee referee, bool resumed);
    // A match has started here, is not torn down and its ledger has not opened round 4.
    bool inPlay() const { return hasMatch_ && !referee_.isMatchOver(); }
    // The line logged for a drop or move ("drop", "move") the rules refuse, naming the check
    // that refused it; none when the rules take it.
    std::optional<std::string> refusalLine(const std::string& operation,
                                           const std::vector<cards::RankAndSuit>& moving,
                                           const HeartsPile& pile) const;
    void applyDrop(const std::string& operation, const std::vector<cards::RankAndSuit>& moving,
                   const HeartsPile& pile);
    // After the animations of a change: the turn, the hints, the bots, the end of the match.
    void settle();
    void requestBotMoves();
    std::optional<std::int64_t> localSeatToAct() const;
    // Asks for the cards to go where they belong now: waits for their execution, and the hand
    // shows what may still be played meanwhile.
    void sendLocalMove(const std::vector<cards::RankAndSuit>& moving,
                       const HeartsStateUpdateMessageData& update);
    // The cards another device's player may drag now: the movable cards of every seat played
    // on another device that may act.
    void updateRemoteDrags();
    // What each seat played on this device is told now (see updateHint).
    std::vector<platform::QFString> currentHints() const;
    // Tells the table which way the current round passes.
    void tellPassDirection();
    void updateHint();
    // Right after a drop: a seat no longer asked to do what its hint says loses the hint at once
    // (a seat that has passed is told the others still choose); what it is asked next shows
    // once the table has settled.
    void retireStaleHints();
    void refreshScores();
    // Whose turn it is, by what the match was when it was asked: no seat's once the match is
    // over; once the round's passes are exchanged, the seat to play; while the seats pass, each
    // seat whose pass is not yet three cards.
    struct TurnFacts {
        bool matchOver = false;
        bool tradingComplete = false;
        std::int64_t seatToPlay = 0;
        std::array<bool, 4> passed{};

        bool isActive(std::int64_t seat) const;
    };
    TurnFacts turnFacts() const;
    // Sets the seat's turn now, by the turn rule.
    void updateTurn(std::int64_t seat);
    // Sets the seat's turn by the match as it is now once `queue` reaches this step, and marks
    // the active seats on the table then: the markers change when the animations before them
    // have played.
    void queueTurnUpdate(std::int64_t seat, platform::MetaAnimator& queue);
    // Every seat's turn now, then the active seats marked on the table.
    void updateAllTurns();
    void markActiveSeats();
    // What each seat played here may play now (while the seats pass, every card of its hand;
    // nothing for a seat played elsewhere), logged seat by seat.
    void updatePlayableCardsOnHands();
    void finishMatch(bool resumed);
    // A round just closed: a seat of this device's player that took every point shot the moon.
    void reportShootTheMoon(const HeartsScoreLedger::Round& round);
    void reportMatchEnd();
    void reportWinners();
    void save();

    // The animator a drop's first stage plays on: a pass on its seat's own queue of the
    // round's pass group (put on the table's queue with the round's first pass), anything else
    // on the table's queue.
    platform::MetaAnimator& animatorForDrop(const HeartsPile& pile);
    void startPassGroup();

    Dependencies deps_;
    HeartsMatchReferee referee_;
    host::UUID matchID_;
    // The table's queue: every stage plays after the one before. While the seats pass, each
    // seat's passes play on that seat's queue of `passGroup_`, so that the seats pass at the
    // same time; the group is one step of the table's queue, which goes on once every seat has
    // passed and its queue has played.
    platform::MetaAnimator animator_;
    std::shared_ptr<platform::MetaGroupsInParallel> passGroup_;
    bool passGroupQueued_ = false;
    double elapsed_ = 0.0;
    bool hasMatch_ = false;
    HeartsSingleClickMode singleClickMode_ = HeartsSingleClickMode::select;
    // A deal is on its way to the table: no card is taken from the player until it has played.
    bool awaitingDeal_ = false;
    // Cards of local requests on their way, and for how long the oldest has waited: such a
    // card is not pressed twice, and once a request has evidently been lost they may be
    // pressed again.
    std::vector<cards::RankAndSuit> pendingCards_;
    // The hints as last shown, seat by seat.
    std::vector<platform::QFString> shownHints_;
    double awaitingExecutionFor_ = -1.0;
    // What each bot seat was last asked to act on, so a seat is asked once per situation.
    std::map<std::int64_t, std::string> botRequests_;
};

} // namespace hearts
