/*
 * Drives the bot executor through a whole match fixture and checks what reaches the loopback
 * network, the game instance and the log. The test thread turns the loop by hand while decisions
 * run on worker threads, so tests that need a decision in progress hold it with Gate or
 * DecisionLog. Both work through the static hook TestBot::beforeAnswer, as ThinkingTime does
 * through TestBot::pause, so one object of a kind may be active at a time and each resets its
 * static when it goes. The last tests cover the pause arithmetic and the sender.
 */
#include "host/async/WorkerPool.hpp"
#include "host/log/Log.hpp"
#include "platform/contract/tests/SeatTableFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;
const auto easy = EmberwickAIConfiguration::easy();

// Holds a bot's answer on its worker thread until the test lets it go.
class Gate {
public:
    // Serves a single answer: the promises can be set and their futures taken just once, so a test
    // that asks for a second decision clears the hook first. The hook keeps a pointer to this
    // gate, which must outlive the held answer.
    Gate() {
        TestBot::beforeAnswer = [this](std::int64_t) {
            entered_.set_value();
            released_.get_future().wait();
        };
    }
    ~Gate() { TestBot::beforeAnswer = nullptr; }
    void waitUntilEntered() { entered_.get_future().wait(); }
    void release() { released_.set_value(); }

private:
    std::promise<void> entered_;
    std::promise<void> released_;
};

// Counts the state updates that ask for a move. Other messages count nothing, as get_if answers
// null for them.
std::size_t requests(const LoopbackNetwork<TestGame>& network) {
    std::size_t n = 0;
    for (const auto& m : network.sent) {
        auto s = std::get_if<NetworkMessage<TestGame>::StateUpdate>(&m.type);
        n += s && s->_0.isRequest();
    }
    return n;
}

TEST(BotExecutor, BotMoveTravelsThroughTheSenderAndComesBackAsAnExecute) {
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    host::ScopedLogCapture capture;
    match.slots().executeBotTurn(1, match.instance->state);
    ASSERT_TRUE(match.loop.runUntil([&] { return !match.instance->applied.empty(); }));
    // The move is applied before everything has calmed down, so the counts below wait for the
    // rest.
    match.loop.runUntilSettled();
    EXPECT_EQ(match.instance->applied, (std::vector<TestMove>{{1, 0}}));
    // One request and one further message make up a single bot move.
    ASSERT_EQ(match.network->sent.size(), 2u);
    EXPECT_EQ(requests(*match.network), 1u);
    EXPECT_TRUE(match.botExecutor->executingSeats().empty());
    for (const char* line : {"starting task for seat 1", "running task for seat 1 with config: easy",
                             "task for seat 1 completed with data", "send data for seat 1"}) {
        EXPECT_TRUE(capture.contains(line)) << line;
    }
}

TEST(BotExecutor, OnlyTheArbitratorRunsBots) {
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    // Stands for a device that does not arbitrate the match: the same call as in the test above
    // must now start nothing.
    match.arbitrator->value = false;
    match.slots().executeBotTurn(1, match.instance->state);
    match.loop.runUntilSettled();
    EXPECT_TRUE(match.network->sent.empty());
    EXPECT_TRUE(match.botExecutor->executingSeats().empty());
}

TEST(BotExecutor, PassSendsNothingAndClearsTheSeat) {
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    host::ScopedLogCapture capture;
    TestCreationData full = match.instance->state;
    // Zero in every cell means all are taken, so the bot has no move left and passes.
    full.cells.assign(full.cells.size(), 0);
    match.botExecutor->execute(1, full, easy);
    ASSERT_TRUE(match.loop.runUntil([&] { return match.botExecutor->executingSeats().empty(); }));
    EXPECT_TRUE(capture.contains("task for seat 1 completed with a pass"));
    EXPECT_TRUE(match.network->sent.empty());
}

TEST(BotExecutor, ReplacedTaskNeverSendsAndNeverClearsItsSuccessor) {
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    host::ScopedLogCapture capture;
    auto gate = std::make_unique<Gate>();
    match.botExecutor->execute(1, match.instance->state, easy);
    // Returns although the decision is still held, where waiting for the match to settle would
    // have to wait for the worker.
    match.loop.runUntilIdle();
    gate->waitUntilEntered(); // the first task is computing now
    // The second decision must run straight through, as the gate's promises are already used.
    TestBot::beforeAnswer = nullptr;
    TestCreationData later = match.instance->state;
    later.cells[0] = 0; // the second task sees another state and takes cell 1
    match.botExecutor->execute(1, later, easy);
    EXPECT_TRUE(capture.contains("cancelling running task for seat 1"));
    gate->release();
    // An empty seat list alone would not show that the second move has come back, so both are
    // awaited.
    ASSERT_TRUE(match.loop.runUntil(
        [&] { return match.botExecutor->executingSeats().empty() && !match.instance->applied.empty(); }));
    match.loop.runUntilSettled();
    // The first task would have taken cell 0. Only cell 1 applied, with one request sent, shows
    // that its late answer was dropped.
    EXPECT_EQ(match.instance->applied, (std::vector<TestMove>{{1, 1}}));
    EXPECT_EQ(requests(*match.network), 1u);
    EXPECT_TRUE(capture.contains("task for seat 1 is cancelled so abort"));
}

TEST(BotExecutor, SeatThatStopsBeingABotHasItsResultDropped) {
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    host::ScopedLogCapture capture;
    auto gate = std::make_unique<Gate>();
    match.slots().executeBotTurn(1, match.instance->state);
    match.loop.runUntilIdle();
    gate->waitUntilEntered();
    // The seat passes to a person while its decision is held, and the published change is what
    // lets the executor notice.
    match.table->setState(1, State::player(person(5, PlayerColor::red)));
    match.table->publishSlotsChanged(match.receiver);
    match.loop.runUntilIdle();
    EXPECT_TRUE(capture.contains("slot is no longer ai. cancelling running task for seat 1"));
    // The answer arrives only now, after the cancellation, and must go nowhere.
    gate->release();
    match.loop.runUntilSettled();
    EXPECT_TRUE(match.network->sent.empty());
    EXPECT_TRUE(match.instance->applied.empty());
}

TEST(BotExecutor, CancelAllStopsComputationsAndUnsentMoves) {
    MatchFixture match(
        {State::localSingleplayer(), State::ai(easy, AIColor::red), State::ai(easy, AIColor::blue)});
    host::ScopedLogCapture capture;
    match.botExecutor->playerSlotsChanged(*match.table);
    EXPECT_TRUE(capture.contains("player slots changed"));
    match.botExecutor->execute(1, match.instance->state, easy);
    match.botExecutor->execute(2, match.instance->state, easy);
    // The loop has not turned since the two calls, so both tasks are cancelled before any move
    // could be sent.
    match.botExecutor->cancelAll();
    match.loop.runUntilSettled();
    EXPECT_TRUE(match.network->sent.empty());
    EXPECT_EQ(match.botExecutor->executingSeats().size(), 2u); // entries stay
}

// Records the decisions the test bot enters and how many ran at once; the first one is held on
// its worker thread until the test lets it go.
class DecisionLog {
public:
    // The shared future is taken from release_, which therefore has to be declared before
    // released_.
    DecisionLog() : released_(release_.get_future().share()) {
        TestBot::beforeAnswer = [this](std::int64_t seat) {
            bool first = false;
            {
                std::lock_guard lock(mutex_);
                seats_.push_back(seat);
                // Raises the peak when this decision overlaps others: with one still running, the
                // count becomes 2 and most_ follows.
                most_ = std::max(most_, ++running_);
                first = seats_.size() == 1;
            }
            // The wait lies outside the lock, as seats(), most() and any other decision need the
            // mutex meanwhile. Only the first entry gets here, so firstEntered_ is set once.
            if (first) {
                firstEntered_.set_value();
                released_.wait();
            }
            std::lock_guard lock(mutex_);
            --running_;
        };
    }
    // A test that stops early still lets the held decision go.
    ~DecisionLog() {
        releaseTheFirst();
        TestBot::beforeAnswer = nullptr;
    }
    void waitUntilTheFirstEntered() { firstEntered_.get_future().wait(); }
    void releaseTheFirst() {
        // The test and the destructor may both call this. The exchange answers the old flag, so
        // the promise is set once; a second set_value would throw.
        if (!std::exchange(releasedTheFirst_, true))
            release_.set_value();
    }
    std::vector<std::int64_t> seats() const {
        std::lock_guard lock(mutex_);
        return seats_;
    }
    int most() const {
        std::lock_guard lock(mutex_);
        return most_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::int64_t> seats_;
    int running_ = 0;
    int most_ = 0;
    std::promise<void> firstEntered_;
    std::promise<void> release_;
    std::shared_future<void> released_;
    bool releasedTheFirst_ = false;
};

// True once the log holds `count` lines with `text`, waiting up to a few seconds for worker threads.
bool eventuallyLogged(host::ScopedLogCapture& capture, const std::string& text, std::size_t count) {
    // Each round counts all records afresh, then sleeps a millisecond, which gives the workers at
    // least five seconds in all.
    for (int i = 0; i < 5000; ++i) {
        std::size_t found = 0;
        for (const auto& record : capture.sink().records())
            found += record.message.find(text) != std::string::npos;
        if (found >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Calculators keep caches between decisions without locks, so one executor runs its calculator's
// decisions one at a time, whatever their seats, and even while a replaced task's decision is
// still running beside the one asked for in its place.
TEST(BotExecutor, DecisionsOfEverySeatRunOneAtATime) {
    MatchFixture match(
        {State::localSingleplayer(), State::ai(easy, AIColor::red), State::ai(easy, AIColor::blue)});
    host::ScopedLogCapture capture;
    // Declared after the match, so it is destroyed first and lets a held decision go before the
    // match is torn down.
    DecisionLog decisions;
    match.botExecutor->execute(1, match.instance->state, easy);
    match.loop.runUntilIdle();
    decisions.waitUntilTheFirstEntered();
    TestCreationData later = match.instance->state;
    later.cells[0] = 0; // the later tasks see the first cell taken
    match.botExecutor->execute(2, later, easy);
    // Replaces the task whose decision is still held, so three decisions are now asked for over
    // two seats.
    match.botExecutor->execute(1, later, easy);
    match.loop.runUntilIdle();
    // Once both tasks have asked for their decisions, and given a moment, neither may have started
    // beside the first. (A pool of one thread runs them only after the first has ended anyway.)
    if (host::WorkerPool::shared().threadCount() > 1) {
        // Seat 1 logs this line twice, for the replaced task and for its successor.
        ASSERT_TRUE(eventuallyLogged(capture, "running task for seat 1", 2));
        ASSERT_TRUE(eventuallyLogged(capture, "running task for seat 2", 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(decisions.seats().size(), 1u);
    decisions.releaseTheFirst();
    ASSERT_TRUE(match.loop.runUntil([&] { return match.botExecutor->executingSeats().empty(); }));
    match.loop.runUntilSettled();
    auto seats = decisions.seats();
    // The order in which the two waiting decisions run is left open, so the seats are compared
    // sorted.
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(seats, (std::vector<std::int64_t>{1, 1, 2}));
    EXPECT_EQ(decisions.most(), 1);
    EXPECT_EQ(requests(*match.network), 2u); // the replaced task's answer is dropped
}

// Sets the test bot's thinking time for one test.
class ThinkingTime {
public:
    // The pause is static, so without the reset in the destructor later tests would inherit it.
    explicit ThinkingTime(BotThinkingTime time) { TestBot::pause = time; }
    ~ThinkingTime() { TestBot::pause = BotThinkingTime::none(); }
};

TEST(BotExecutor, MoveIsSentOnlyOnceTheThinkingTimeIsOver) {
    // One kind counts the pause from the decision's end, the other includes the decision; both
    // must hold the move back here. The flag printed on failure tells them apart.
    for (const auto time : {BotThinkingTime::pause(0.6), BotThinkingTime::atLeast(0.6)}) {
        const ThinkingTime thinking(time);
        MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
        match.botExecutor->execute(1, match.instance->state, easy);
        ASSERT_TRUE(match.loop.runUntilSettled());
        // At 0.59 the move is still due; the further 0.01 completes the 0.6 seconds.
        match.loop.advance(0.59);
        ASSERT_TRUE(match.loop.runUntilSettled());
        EXPECT_TRUE(match.network->sent.empty()) << time.includesDecision;
        match.loop.advance(0.01);
        ASSERT_TRUE(match.loop.runUntilSettled());
        EXPECT_EQ(match.instance->applied, (std::vector<TestMove>{{1, 0}})) << time.includesDecision;
        EXPECT_TRUE(match.botExecutor->executingSeats().empty());
    }
}

TEST(BotExecutor, PassIsNotHeldBack) {
    const ThinkingTime thinking(BotThinkingTime::pause(0.6));
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    TestCreationData full = match.instance->state;
    full.cells.assign(full.cells.size(), 0);
    match.botExecutor->execute(1, full, easy);
    ASSERT_TRUE(match.loop.runUntilSettled());
    EXPECT_TRUE(match.botExecutor->executingSeats().empty());
    // The loop's clock has not moved, so the seat was cleared without waiting out the pause.
    EXPECT_EQ(match.loop.now(), 0.0);
}

TEST(BotExecutor, MoveCancelledWhileThinkingIsNeverSent) {
    const ThinkingTime thinking(BotThinkingTime::pause(0.6));
    MatchFixture match({State::localSingleplayer(), State::ai(easy, AIColor::red)});
    host::ScopedLogCapture capture;
    match.botExecutor->execute(1, match.instance->state, easy);
    ASSERT_TRUE(match.loop.runUntilSettled());
    match.loop.advance(0.2);
    match.botExecutor->cancelAll();
    // Takes the clock to 1.2, well past the 0.6 at which the move was due, so a send left pending
    // would show.
    match.loop.advance(1.0);
    ASSERT_TRUE(match.loop.runUntilSettled());
    EXPECT_TRUE(match.network->sent.empty());
    EXPECT_TRUE(capture.contains("task for seat 1 is cancelled so abort"));
}

TEST(BotThinkingTime, PauseLeftAfterTheDecision) {
    struct Case {
        BotThinkingTime time;
        double decision;
        double remaining;
    };
    // A plain pause stays 1.5 however long the decision took. A minimum of 1.0 leaves 0.75 after
    // 0.25, and after 4.0 it leaves 0 instead of a negative time.
    for (const Case& c :
         {Case{BotThinkingTime::none(), 0.3, 0.0}, Case{BotThinkingTime::pause(1.5), 0.0, 1.5},
          Case{BotThinkingTime::pause(1.5), 2.0, 1.5}, Case{BotThinkingTime::atLeast(1.0), 0.25, 0.75},
          Case{BotThinkingTime::atLeast(1.0), 4.0, 0.0}}) {
        EXPECT_DOUBLE_EQ(c.time.remainingAfter(c.decision), c.remaining)
            << c.time.seconds << " " << c.decision;
    }
}

TEST(GameNetworkSender, MovesKeepTheirOrderAndReadParticipantsWhenSent) {
    MatchFixture match({State::localSingleplayer(), State::empty()});
    // Both moves are handed over before the loop turns, so their order rests on the sender alone.
    match.sender->send({0, 3});
    match.sender->send({0, 4});
    match.loop.runUntilSettled();
    EXPECT_EQ(match.instance->applied, (std::vector<TestMove>{{0, 3}, {0, 4}}));
    EXPECT_EQ(match.network->sent.front().version, NetworkVersion::current());
}

} // namespace
} // namespace platform::testgame
