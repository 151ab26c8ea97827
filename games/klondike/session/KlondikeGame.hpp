#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeGameState.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikePersistedData.hpp"
#include "games/klondike/rules/KlondikeMatchReferee.hpp"
#include "games/klondike/session/Klondike.hpp"
#include "games/klondike/session/KlondikeNetworkSender.hpp"
#include "games/klondike/session/KlondikePages.hpp"
#include "games/klondike/session/KlondikePossibleMovesCalculator.hpp"
#include "games/klondike/session/KlondikeTable.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/ingame/GameButtonController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace klondike {

// The Klondike controller: one match on one device. A local click or drag only sends a request;
// nothing changes here until the arbitrator's execution comes back through the network receiver,
// which has checked it with `refusalOf` first. Every device applies the same executions in the
// same order, so their tables agree.
//
// Every start takes one road: a new match lays its seed's deck out shuffled in the stock and the
// next frame deals it (the deal plays, then the table listens); a restart of a running match
// deals its seed at once, saving nothing until the first move; a running match (a joining
// device, a saved game) is checked and laid out at once (only a one-card deal nothing was played
// on is dealt again, with its animation). A resumed match that is already won shows its result
// and is not reported a second time. Main loop only.
class KlondikeGame final : public KlondikeCardListener, public std::enable_shared_from_this<KlondikeGame> {
public:
    struct Dependencies {
        KlondikeGameConfiguration configuration;
        KlondikeNetworkSender<Klondike> networkSender;
        std::shared_ptr<KlondikeTable> table;
        std::shared_ptr<KlondikePages> pages;
        // Optional: without it nothing is saved or recorded.
        std::shared_ptr<platform::GameSaveService<Klondike>> gameSaveService;
        // Optional: the in-game bar's undo button follows the ledger.
        std::shared_ptr<platform::GameButtonController<Klondike>> buttonController;
        // Optional: the player's bests and won daily challenges.
        std::shared_ptr<KlondikePersonalBestStore> personalBest;
        // Optional: the analytics report of a finished match.
        std::function<void(platform::Analytics::Result)> trackMatchEnd;
        // Optional: the seat table; a device that does not hold the seat only watches. Without
        // it this device plays.
        std::shared_ptr<platform::PlayerSlots<Klondike>> playerSlots;
        // Optional: the player's achievements (a won match, the deck turned over a hundred times).
        std::shared_ptr<platform::AchievementManager> achievementManager;
        // Optional: the daily leaderboard; the ledger itself knows whether the match counts.
        std::shared_ptr<platform::LeaderboardLedger<Klondike>> leaderboardLedger;
    };

    static std::shared_ptr<KlondikeGame> create(Dependencies dependencies);

    // Starts the match of the creation data. A running state that is not a table of this game
    // is refused (logged): a match in progress goes on, and a controller without one deals a
    // new match under that identity.
    void start(const KlondikeCreateSessionMessageData& data);

    // The next frame lays the table out from a hand-made rig instead of the table as it lies,
    // with a fresh history: each entry puts its card in its pile, showing its face, at its
    // place; cards the rig does not name stay where they are. The cards then move to their
    // places in half a second and the table listens. A rig that makes a table this game cannot
    // reach is refused (logged) and changes nothing. Only this device's table changes: it is a
    // tool for tests and developers, not a move of the match.
    void rig(std::vector<CardRigg<KlondikePile>> entries);

    // Why an update may not be applied (or, at the arbitrator, carried out) now, or nothing.
    std::optional<std::string> refusalOf(const KlondikeStateUpdateMessageData& update) const;
    // Executed updates; each is checked again, and a refused one is logged and changes nothing.
    void perform(const KlondikeStateUpdateMessageData& update);

    // The running match as every device can rebuild it: always `runningGame`.
    KlondikeCreateSessionMessageData currentCreationData() const;
    // The in-game bar's undo: sent only while no card moves.
    void requestUndo();

    void tick(double deltaTime);
    // Due while cards move and, when the table draws the play time, at its next whole second;
    // while a request waits for its execution, when the wait runs out. A play time nobody sees
    // asks for no frame: the time a still table sleeps is counted at the step that wakes it.
    host::FrameDue secondsUntilDue() const;
    void tearDown();
    // True while a match is dealt or being played and not yet won.
    bool isPlaying() const { return hasMatch_ && !referee_.isWon(); }
    void showStatistics() { deps_.pages->showStatistics(); }

    // The table's player (KlondikeCardListener).
    std::vector<cards::RankAndSuit> liftableGrab(const cards::RankAndSuit& card) const override;
    std::vector<KlondikePile> dropTargets(const std::vector<cards::RankAndSuit>& grab) const override;
    void cardPressed(const cards::RankAndSuit& card) override;
    void cardDoublePressed(const cards::RankAndSuit& card) override;
    void pilePressed(KlondikePile pile) override;
    void grabLifted(const std::vector<cards::RankAndSuit>& grab) override;
    void grabReleased(const std::vector<cards::RankAndSuit>& grab, std::optional<KlondikePile> pile) override;

    const KlondikeMatchReferee& referee() const { return referee_; }
    // The hint search's store; every executed draw, drop and move cancels its task first.
    KlondikePossibleMovesCalculator& possibleMovesCalculator() { return possibleMovesCalculator_; }
    // What the next frame does: deal (`start`), lay out a rig, or play on (`running`).
    const KlondikeGameState& state() const { return state_; }
    const host::UUID& matchID() const { return matchID_; }
    // Whether no animation or end of an action is waiting.
    bool isIdle() const { return animator_.isIdle(); }
    // Whether the local player may act now: this device holds the seat, the table listens, no
    // request is on its way and no card moves.
    bool takesInput() const;
    // Whether this device holds the seat: only its player's results go to the game service.
    bool holdsSeat() const;

private:
    explicit KlondikeGame(Dependencies dependencies);

    // A new match: the seed's deck lies shuffled in the stock, and the next frame deals it.
    void startNewGame(const host::UUID& matchID, std::int64_t seed);
    // A running match starts over on the seed: nothing of it is kept, and the deal plays now.
    void restart(const host::UUID& matchID, std::int64_t seed);
    // The match of a seed, its cards in the stock; false (logged) for a seed no deal can use
    // while a match runs, which goes on.
    bool beginSeed(const host::UUID& matchID, std::int64_t seed);
    void startFromRunningGame(const host::UUID& matchID, const KlondikeGameStateData& state);
    // Lays the match's seed out in the stock and plays its deal; the table listens after it.
    void playDeal();
    // Whether the match is a fresh one-card deal (its pile sizes) with nothing played on it.
    bool isUntouchedOneCardDeal() const;
    void begin(const host::UUID& matchID, KlondikeMatchReferee referee);
    void layOutRig(const std::vector<CardRigg<KlondikePile>>& entries);
    std::string refusalLine(const KlondikeStateUpdateMessageData& update, const std::string& reason) const;
    void finishOrListen();
    void show(const std::vector<KlondikeTableStep>& steps);
    void afterAnimations(std::function<void(KlondikeGame&)> action);
    // The cards the seat holder on another device may drag now follow that drag here: every
    // card a grab may lift, while the match is played and this device does not hold the seat.
    void updateRemoteDrags();
    void select(std::vector<cards::RankAndSuit> grab);
    void autoMove(const std::vector<cards::RankAndSuit>& grab);
    void send(KlondikeStateUpdateMessageData update);
    void refreshScore();
    void refreshUndo();
    void finishMatch(bool resumed);
    void save();

    Dependencies deps_;
    // The draw mode's rules, shared with the hint search's store.
    std::shared_ptr<KlondikeRulesMarshall> rulesMarshall_;
    KlondikePossibleMovesCalculator possibleMovesCalculator_;
    // A deal or a rig waiting for the next frame, or running.
    KlondikeGameState state_{KlondikeGameState::start{}};
    KlondikeMatchReferee referee_;
    host::UUID matchID_;
    platform::MetaAnimator animator_;
    double elapsed_ = 0.0;
    // The main loop's time when the play time was last counted; none while it is not counted.
    std::optional<double> playCountedAt_;
    bool hasMatch_ = false;
    // The table takes input only between the end of the deal and the win.
    bool listening_ = false;
    // The selection of the select mode, bottom first; empty: none.
    std::vector<cards::RankAndSuit> selection_;
    // A local request on its way: nothing more is sent until its execution is back (or it has
    // evidently been lost).
    double awaitingExecutionFor_ = -1.0;
    KlondikeScoreValues shownScore_;
};

} // namespace klondike
