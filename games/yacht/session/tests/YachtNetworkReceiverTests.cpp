/*
 * Feeds state updates, restarts and seat changes to a YachtNetworkReceiver and checks what it asks
 * of its table. The table is a double that writes most requests into a text log and keeps a real
 * YachtEngine, so a test can compare both the order of the calls and the state they leave. Bot
 * turns go into a list of their own, as they are checked apart from the dice work. One test also
 * holds the receiver's result against stateAfter, which works out the same state without a table.
 */
#include "games/yacht/session/YachtNetworkReceiver.hpp"
#include "games/yacht/rules/tests/QuietEngineDelegate.hpp"
#include "games/yacht/rules/YachtPendingExecutes.hpp"

#include "host/log/Log.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace yacht {
namespace {

using Update = YachtStateUpdateMessageData;

// Records what the receiver asks of the table, one text per call.
struct RecordingTable final : YachtTable {
    // In the initializers `seats` is the parameter, so the engine's seat count does not hang on
    // the order of the members.
    explicit RecordingTable(std::int64_t seats)
        : seats(seats), engine_(YachtNetworkSender{}, std::make_shared<QuietEngineDelegate>(), seats) {}

    std::int64_t seats;
    std::set<std::int64_t> bots;
    std::int64_t localSeat = 0;
    DicePhase phase = DicePhase::idle;
    host::UUID id;
    std::vector<std::string> log;
    std::vector<std::int64_t> botTurns;

    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return std::nullopt; }
    void tearDown() override {}
    bool throwDice() override { return false; }
    void autoPlayTurn(std::int64_t) override {}
    YachtEngine& engine() override { return engine_; }
    const host::UUID& matchID() const override { return id; }
    void setMatchID(const host::UUID& value) override { id = value; }
    std::int64_t configuredSeatCount() const override { return seats; }
    YachtGameStateData gameStateData() const override {
        // The snapshot takes the engine's real state but the phase from this double, so a test can
        // set the two independently.
        return YachtGameStateData::fromState(engine_.realState, {std::string(rawValue(phase))}, {});
    }
    void applyGameState(const YachtGameStateData& data) override { engine_.applyGameStateData(data); }
    void startNewGame(const host::UUID& value) override {
        id = value;
        applyGameState(YachtGameStateData::initial(seats));
    }
    void refreshScoresheetSeats() override { log.push_back("refresh seats"); }
    bool isAiSlot(std::int64_t seat) const override { return bots.contains(seat); }
    bool isLocalPlayerSlot(std::int64_t seat) const override { return seat == localSeat; }
    void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData&) override {
        botTurns.push_back(seat);
    }
    DicePhase currentDicePhase() const override { return phase; }
    void setDicePhase(DicePhase value, bool announce) override {
        phase = value;
        // The suffix tells the two ways of setting a phase apart. The expected logs here hold a
        // plain "phase holding", so a phase that came in as an update must not be announced again.
        log.push_back(std::string("phase ") + std::string(rawValue(value)) + (announce ? " announced" : ""));
    }
    // Leaves no log line, so a test sees this call only through `phase`.
    void setDicePhaseDirectly(DicePhase value) override { phase = value; }
    void queueDiceAction(DiceActionType action) override {
        using Action = DiceActionType;
        // The generic case at the end swallows the other actions: they leave no log line, and a
        // new kind of action compiles here without being recorded.
        std::visit(platform::overloaded{
                       [&](const Action::confirmDice& a) {
                           log.push_back("confirm " + std::to_string(a.playerSlot));
                       },
                       [&](const Action::attachDiceWhileChangingTurn& a) {
                           log.push_back("attach " + std::to_string(a.nextPlayerSlot));
                       },
                       [&](const Action::lockDice& a) {
                           // An empty list counts as "lock": without this start value the loop
                           // would call no dice at all "lock all".
                           bool allLocked = !a.dice.empty();
                           for (const auto& die : a.dice)
                               allLocked = allLocked && die.isLocked;
                           log.push_back(allLocked ? "lock all" : "lock");
                       },
                       [&](const Action::reportDiceResults& a) {
                           log.push_back("report " + std::to_string(a.result.playerSlot));
                       },
                       [&](const Action::alignDiceToResult& a) {
                           log.push_back(a.respawn ? "align respawn" : "align");
                       },
                       [](const auto&) {},
                   },
                   action.action);
    }
    void unlockAllDice() override {
        // Keeps the results and clears the locks in the engine itself, because the tests compare
        // the engine's state and not just the log.
        std::vector<DiceGameStateData::DiceStateData> dice;
        for (const auto& [key, die] : engine_.realState.currentDice)
            dice.push_back({key, die.result, false});
        engine_.setDice(dice);
        log.push_back("unlock all");
    }
    void throwDice(const std::string& identity, const std::vector<DiceGameStateData::DiceThrowData>& dice,
                   bool asBot, TablePosition) override {
        // The results land at once, with no flight and no queue. Dice that are not in the throw
        // keep their value and lock.
        for (const auto& die : dice)
            engine_.setDice({{die.id, die.endResult, false}});
        log.push_back("throw " + identity + (asBot ? " bot" : ""));
    }
    void releaseLocalDice() override { log.push_back("release"); }
    void dropDicePickupSessions() override { log.push_back("drop sessions"); }

private:
    YachtEngine engine_;
};

struct ReceiverFixture : ::testing::Test {
    // Declared before the receiver, which is built from it. Three seats, with seat 0 as the local
    // one unless a test changes it.
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>(3);
    YachtNetworkReceiver receiver{table};
};

TEST_F(ReceiverFixture, ExecutedMarkConfirmsUnlocksAndHandsOn) {
    table->bots = {1, 2};
    table->engine().realState.currentPlayer = 1;
    table->engine().realState.currentThrowsLeft = 1;
    // Seat 1 marks five points and the turn data names seat 2 as the next. Both are bots, so both
    // are handed the match, in that order.
    receiver.receiveStateUpdate(
        Update{Update::markScore{{12, 0, 3, 2, 3, 3}, {1, YachtCategory::choice, {{"choice", 5}}}}});
    EXPECT_EQ(table->log, (std::vector<std::string>{"confirm 1", "unlock all", "attach 2"}));
    EXPECT_EQ(table->botTurns, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(table->engine().realState.currentPlayer, 2);
    // The real state has moved on already, while the score to display still waits in the queue.
    EXPECT_EQ(table->engine().queuedDisplayedScoreUpdates.size(), 1u);

    table->log.clear();
    table->engine().realState.currentThrowsLeft = 0;
    // Seat 2 is the last of three, so the turn wraps round to seat 0 and the round goes from 0 to
    // 1.
    receiver.receiveStateUpdate(
        Update{Update::markScore{{12, 1, 3, 0, 3, 3}, {2, YachtCategory::choice, {{"choice", 5}}}}});
    EXPECT_EQ(table->log.back(), "attach 0");
}

TEST_F(ReceiverFixture, UpdatesThatDoNotFitAreDiscardedWithALogLine) {
    host::ScopedLogCapture capture;
    table->engine().realState.currentRound = 2;
    // The table is in round 2 but the mark carries round 1, so it must change nothing.
    receiver.receiveStateUpdate(
        Update{Update::markScore{{12, 1, 3, 1, 3, 3}, {0, YachtCategory::choice, {{"choice", 5}}}}});
    EXPECT_TRUE(capture.contains("Discarded invalid Yacht state update of type Mark Score"));
    // The dice are numbered 0 to 4, so die 7 fits none of them.
    receiver.receiveStateUpdate(Update{Update::diceState{{{7, 1, true}}}});
    EXPECT_TRUE(capture.contains("Discarded invalid Yacht state update of type Dice State"));
    EXPECT_TRUE(table->log.empty());
    EXPECT_EQ(table->engine().realState.currentRound, 2);
}

TEST_F(ReceiverFixture, ThrowsLockOnTheLastThrowAndOnlyMovesHandBotsOn) {
    table->bots = {1};
    table->engine().realState.currentThrowsLeft = 1;
    // The turn data leaves seat 0 no throws, so all dice are locked and the result is reported.
    // Bot 1 is handed the match although seat 0 is still the current player.
    receiver.receiveStateUpdate(Update{Update::beginThrow{
        {{0, 6, {0, 0, 0}}, {1, 6, {0, 0, 0}}}, {12, 0, 3, 0, 3, 0}, {0, 0, 0.35f}, false}});
    EXPECT_EQ(table->log, (std::vector<std::string>{"throw 0 0 0", "lock all", "report 0"}));
    EXPECT_EQ(table->botTurns, (std::vector<std::int64_t>{1}));

    table->log.clear();
    table->botTurns.clear();
    // None of the updates from here on may reach a bot. The repeated "holding" and the unknown
    // phase must leave no trace either, which is why the log below has a single phase line.
    receiver.receiveStateUpdate(Update{Update::diceState{{{0, 6, false}}}});
    receiver.receiveStateUpdate(Update{Update::throwPhase{{"holding"}}});
    receiver.receiveStateUpdate(Update{Update::throwPhase{{"holding"}}});
    receiver.receiveStateUpdate(Update{Update::throwPhase{{"nonsense"}}});
    EXPECT_EQ(table->phase, DicePhase::holding);
    receiver.receiveStateUpdate(
        Update{Update::putDownDice{table->engine().realState.sortedDice(), {0, 0, 0}}});
    EXPECT_EQ(table->log, (std::vector<std::string>{"lock", "phase holding", "lock", "align respawn"}));
    // Putting the dice down returned the phase to idle without a log line, so it was set directly.
    EXPECT_EQ(table->phase, DicePhase::idle);
    EXPECT_TRUE(table->botTurns.empty());
}

// The arbitrator foresees the real state from the updates it has carried out; each step of a
// turn must leave the state exactly as the receiver does.
TEST_F(ReceiverFixture, ForeseenStatesAreWhatTheReceiverLeaves) {
    // A discarded update leaves only a log line, so the capture is what shows that a step was
    // really carried out.
    host::ScopedLogCapture capture;
    table->bots = {1};
    using Real = const YachtGameState&;
    const std::vector<std::function<Update(Real)>> steps = {
        [](Real) {
            return Update{Update::beginThrow{{{0, 2, {}}, {1, 4, {}}, {2, 4, {}}, {3, 6, {}}, {4, 1, {}}},
                                             {12, 0, 3, 0, 3, 2},
                                             {},
                                             false}};
        },
        [](Real) {
            return Update{Update::diceState{{{1, 4, true}, {2, 4, true}}}};
        },
        [](Real) { return Update{Update::throwPhase{{"holding"}}}; },
        [](Real real) {
            return Update{Update::putDownDice{real.sortedDice(), {}}};
        },
        [](Real) {
            // Unlocks die 1 and throws dice 0, 1, 3 and 4, while die 2 keeps its locked 4. The
            // dice then show 4, 4, 4, 5, 4, which is where the 16 points for fours in the next
            // step come from.
            return Update{Update::botLockThenThrow{
                {{1, 4, false}}, {{0, 4, {}}, {1, 4, {}}, {3, 5, {}}, {4, 4, {}}}, {12, 0, 3, 0, 3, 1}, {}}};
        },
        [](Real) {
            return Update{Update::markScore{{12, 0, 3, 1, 3, 3}, {0, YachtCategory::fours, {{"fours", 16}}}}};
        },
    };
    for (const auto& step : steps) {
        // A copy, since the receiver changes the real state in place and stateAfter needs the
        // state from before the update.
        const YachtGameState before = table->engine().realState;
        const Update update = step(before);
        SCOPED_TRACE(update.debugDescription());
        receiver.receiveStateUpdate(update);
        ASSERT_FALSE(capture.contains("Discarded")) << "every step fits";
        EXPECT_EQ(table->engine().realState, stateAfter(before, update));
    }
}

TEST_F(ReceiverFixture, RestartAndSeatChanges) {
    const auto id = host::UUID::random();
    table->engine().realState.currentRound = 4;
    // The request holds just an id. The receiver adopts it and starts an initial state, so the
    // round goes from 4 back to 0, and the creation data then describes a running game.
    receiver.restart({YachtCreateSessionMessageData::restart{id}});
    const auto data = receiver.currentCreationData();
    const auto& running = std::get<YachtCreateSessionMessageData::runningGame>(data.value);
    EXPECT_EQ(running.matchID, id);
    EXPECT_EQ(running.state.turnData.currentRound, 0);
    EXPECT_EQ(running.state.turnData.currentPlayer, 0);
    EXPECT_TRUE(running.state.playerScoreData[0].scores.empty());

    // Seat 0 is both current and local, so the dice in hand stay and only the icons are redrawn.
    receiver.playerSlotsChanged();
    EXPECT_EQ(table->log, (std::vector<std::string>{"refresh seats"}));
    table->log.clear();
    // With a seat that is not local to move, dice still held here must be let go.
    table->engine().realState.currentPlayer = 1;
    receiver.playerSlotsChanged();
    EXPECT_EQ(table->log, (std::vector<std::string>{"refresh seats", "release", "drop sessions"}));

    auto damaged = YachtGameStateData::initial(3);
    // No die shows 9. The state has to be refused before its id is taken over, so the table keeps
    // the id of the earlier restart.
    damaged.diceStateData[0].result = 9;
    receiver.restart({YachtCreateSessionMessageData::runningGame{host::UUID::random(), damaged}});
    EXPECT_EQ(table->matchID(), id);
}

} // namespace
} // namespace yacht
