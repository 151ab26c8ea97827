#pragma once

#include "games/yacht/session/YachtHints.hpp"
#include "games/yacht/session/YachtTable.hpp"
#include "games/yacht/session/YachtTableServices.hpp"
#include "games/yacht/session/YachtTableView.hpp"

#include "host/reactive/PassthroughSubject.hpp"

#include <memory>
#include <set>

namespace yacht {

// One yacht match's controller: the engine, the match identifier, the seats, the snapshot and
// its application, a restart, the bots' turns and the events the session hears. It draws
// through a YachtTableView (the 3D table, which also plays the dice's queue of actions) and
// reacts to what that table reports: a throw starts, its result shows, a mark is confirmed,
// the queue drains, the pad is picked up. It is what the network receiver drives. Main loop only.
class YachtGame final : public YachtTable,
                        public YachtEngineDelegate,
                        public std::enable_shared_from_this<YachtGame> {
public:
    // The controller with its engine; the table is attached and the match started after.
    static std::shared_ptr<YachtGame> make(YachtTableLinks links);
    // The table that shows the match; made with the engine, before the match starts.
    void attach(std::shared_ptr<YachtTableView> view) { view_ = std::move(view); }
    // Starts the match of the creation data (a running one that cannot describe a match of this
    // seat count is refused with a log line; a new match starts).
    void start(const YachtCreateSessionMessageData& creation);
    const std::shared_ptr<YachtEngine>& sharedEngine() const { return engine_; }
    // The seat on turn each time another seat's turn begins on the table (see turnChanged).
    host::AnyPublisher<std::int64_t> turnChanges() const { return turnChanges_.eraseToAnyPublisher(); }

    // YachtTable
    void tick(double deltaTime) override { view_->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return view_->secondsUntilDue(); }
    void tearDown() override { view_->tearDown(); }
    bool throwDice() override { return view_->throwFromTable(); }
    void autoPlayTurn(std::int64_t seat) override;
    YachtEngine& engine() override { return *engine_; }
    const host::UUID& matchID() const override { return matchID_; }
    void setMatchID(const host::UUID& id) override { matchID_ = id; }
    std::int64_t configuredSeatCount() const override { return links_.configuration.seats; }
    YachtGameStateData gameStateData() const override;
    void applyGameState(const YachtGameStateData& data) override;
    void startNewGame(const host::UUID& id) override;
    void refreshScoresheetSeats() override { view_->refreshSeatIcons(); }
    bool isAiSlot(std::int64_t seat) const override { return links_.seats->isAiSlot(seat); }
    bool isLocalPlayerSlot(std::int64_t seat) const override { return links_.seats->isLocalPlayerSlot(seat); }
    // A bot is handed the match once the table has shown everything before it, so that its
    // moves follow one another on the table at the pace a person would see them.
    void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) override;
    DicePhase currentDicePhase() const override { return view_->currentDicePhase(); }
    void setDicePhase(DicePhase phase, bool announce) override { view_->setDicePhase(phase, announce); }
    void setDicePhaseDirectly(DicePhase phase) override { view_->setDicePhaseDirectly(phase); }
    void queueDiceAction(DiceActionType action) override { view_->queueDiceAction(std::move(action)); }
    void unlockAllDice() override { view_->unlockAllDice(); }
    void throwDice(const std::string& identity, const std::vector<DiceGameStateData::DiceThrowData>& dice,
                   bool asBot, TablePosition position) override {
        view_->queueThrow(identity, dice, asBot, position);
    }
    void releaseLocalDice() override { view_->releaseDice(); }
    void dropDicePickupSessions() override { view_->dropPickupSessions(); }

    // YachtEngineDelegate
    bool isLocalPlayerSeat(std::int64_t seat) const override { return isLocalPlayerSlot(seat); }
    void setSeatTurn(std::int64_t seat, bool activeTurn) override;
    void turnStarted(bool isLocalPlayer) override;
    void turnChanged(std::int64_t seat) override { turnChanges_.send(seat); }
    void setRollsLeft(std::int64_t rollsLeft) override;
    void showNotableRoll(YachtCategory category) override;
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) override;
    void saveProgress() override;
    void matchEnded() override;
    void trackMatchEnd(bool localPlayerWon) override;

    // What the table reports.
    void diceThrowStarted();
    void diceResultShown(const DiceGameStateData::DiceResultData& result);
    // The engine's side of a confirmed mark (the table then puts the pad down).
    void diceConfirmed(std::int64_t seat);
    void diceActionsCompleted();
    // The pad picked up or put down: the hint follows.
    void scoresheetOpened(bool opened);

private:
    explicit YachtGame(YachtTableLinks links) : links_(std::move(links)) {}

    void shareStateWithBots();
    // Shows the hint for the seat on turn when it plays here; hides it otherwise.
    void showHint();

    YachtTableLinks links_;
    std::shared_ptr<YachtTableView> view_;
    host::UUID matchID_;
    std::shared_ptr<YachtEngine> engine_;
    bool matchOver_ = false;
    YachtHints hints_;
    std::set<std::int64_t> botsWaiting_;
    host::PassthroughSubject<std::int64_t> turnChanges_;
};

} // namespace yacht
