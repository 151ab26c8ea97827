#pragma once

#include "host/async/AsyncJobQueue.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/foundation/Logging.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Runs bot moves on the arbitrating device: one background task per bot seat asks the
// game's bot calculator for its decision, holds a move back for the calculator's thinking
// time and hands it to the network sender, so that it travels like a human move. The
// calculators themselves only decide: the pause lives here, once. Every task holds the
// executor, which lives until its last task ends.
//
// Each seat's entry records the task now acting for it, tagged with the task's own number:
// a task removes or replaces an entry only while the entry is still its own, so a late
// answer of a replaced task can never remove its successor, and a cancelled task never
// sends. The map is touched on the main loop only.
//
// The calculator's decisions run one at a time, in the order they were asked for, whatever
// their seats: calculators are single-threaded code that keeps caches between decisions (scores,
// replays of the match), and a replaced task's decision may still be running when its
// successor's is asked for. A calculator therefore serves one executor only. A decision whose
// task is cancelled before its turn comes is skipped.
template <typename Game> class BotExecutor : public std::enable_shared_from_this<BotExecutor<Game>> {
public:
    using Calculator = typename Game::BotCalculatorType;
    using State = typename Game::GameCreationDataType;
    using Difficulty = typename Game::AiConfigurationType;
    using Update = typename Game::UpdateGameDataType;

    BotExecutor(std::shared_ptr<const Calculator> botCalculator,
                std::shared_ptr<EmberwickGameNetworkSender<Game>> networkSender)
        : botCalculator_(std::move(botCalculator)), networkSender_(std::move(networkSender)) {}

    // Replaces the seat's task by a new bot task for this state. Main loop only.
    void execute(std::int64_t seat, State state, Difficulty aiConfiguration) {
        if (auto found = executingSlots_.find(seat); found != executingSlots_.end()) {
            log("cancelling running task for seat " + std::to_string(seat));
            found->second.task.cancel();
            executingSlots_.erase(found);
        }
        log("starting task for seat " + std::to_string(seat));
        const std::uint64_t id = nextTaskId_++;
        auto self = this->shared_from_this();
        host::AnyTask task =
            host::spawn([self, seat, id, state = std::move(state), ai = std::move(aiConfiguration)]()
                            -> host::Task<void> { co_await self->runBotTask(seat, id, state, ai); },
                        host::RunOn::workerPool);
        executingSlots_[seat] = Entry{id, task};
    }

    // Cancels the tasks of seats that no longer hold a bot. Main loop only.
    template <typename Slots> void playerSlotsChanged(const Slots& playerSlots) {
        log("player slots changed");
        std::vector<std::int64_t> seats;
        for (const auto& [seat, entry] : executingSlots_)
            seats.push_back(seat);
        for (std::int64_t seat : seats) {
            if (playerSlots.isAiSlot(seat))
                continue;
            if (auto found = executingSlots_.find(seat); found != executingSlots_.end()) {
                log("slot is no longer ai. cancelling running task for seat " + std::to_string(seat));
                found->second.task.cancel();
                executingSlots_.erase(found);
            }
        }
    }

    // Cancels every recorded task, bot computations and unsent moves alike; the entries stay.
    void cancelAll() {
        for (auto& [seat, entry] : executingSlots_)
            entry.task.cancel();
    }

    // Seats that have a task recorded (tests and diagnostics).
    std::vector<std::int64_t> executingSeats() const {
        std::vector<std::int64_t> seats;
        for (const auto& [seat, entry] : executingSlots_)
            seats.push_back(seat);
        return seats;
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        host::AnyTask task;
    };

    void log(const std::string& message) const {
        logBotMessage(message, GameBotExecutorLogCategory::botExecutor(Game::sessionType));
    }

    bool isOwnEntry(std::int64_t seat, std::uint64_t id) const {
        auto found = executingSlots_.find(seat);
        return found != executingSlots_.end() && found->second.id == id;
    }

    void removeOwnEntry(std::int64_t seat, std::uint64_t id) {
        if (isOwnEntry(seat, id))
            executingSlots_.erase(seat);
    }

    // On a worker thread: works on its own copies only.
    host::Task<void> runBotTask(std::int64_t seat, std::uint64_t id, State state, Difficulty ai) {
        const std::string seatText = std::to_string(seat);
        if (host::isCancelled()) {
            log("task for seat " + seatText + " is cancelled so abort");
            co_return;
        }
        log("running task for seat " + seatText + " with config: " + ai.identifier());
        const double started = host::MainLoop::current().now();
        const std::optional<EmberwickBotMove<Update>> decided = co_await decideInTurn(seat, state, ai);
        if (!decided) {
            log("task for seat " + seatText + " is cancelled so abort");
            co_return;
        }
        const EmberwickBotMove<Update>& move = *decided;
        auto self = this->shared_from_this();
        if (move.isPass()) {
            host::MainLoop::current().post([self, seat, id, seatText] {
                self->log("task for seat " + seatText + " completed with a pass");
                self->removeOwnEntry(seat, id);
            });
            co_return;
        }
        log("task for seat " + seatText + " completed with data");
        // A cancelled pause ends early; the check below then drops the move.
        const double thought = host::MainLoop::current().now() - started;
        if (const double pause = botCalculator_->thinkingTime().remainingAfter(thought); pause > 0)
            co_await host::trySleepFor(pause);
        if (host::isCancelled()) {
            log("task for seat " + seatText + " is cancelled so abort");
            co_return;
        }
        // Hand over on the main loop, where the entry can be checked and replaced without a
        // race: the move is sent only if this task is still the seat's task.
        host::MainLoop::current().post([self, seat, id, seatText, data = *move.data()] {
            if (!self->isOwnEntry(seat, id) || self->executingSlots_.at(seat).task.isCancelled()) {
                self->log("task for seat " + seatText + " is cancelled so abort");
                return;
            }
            self->startSendTask(seat, data);
        });
    }

    // The calculator's decision, once the decisions asked for before it have ended; none when the
    // calling task is cancelled before its turn comes.
    host::Task<std::optional<EmberwickBotMove<Update>>> decideInTurn(std::int64_t seat, const State& state,
                                                                     const Difficulty& ai) {
        using Decision = std::optional<EmberwickBotMove<Update>>;
        auto self = this->shared_from_this();
        auto decision = decisions_.add([self, seat, state, ai]() -> host::Task<Decision> {
            if (host::isCancelled())
                co_return std::nullopt;
            co_return self->botCalculator_->decide(seat, state, ai);
        });
        const host::CancellationHandler forwardCancellation([decision] { decision.cancel(); });
        co_return co_await decision;
    }

    // On the main loop: records the send task before it can run, so cancelling the seat
    // reaches a move that has not been sent yet.
    void startSendTask(std::int64_t seat, Update data) {
        const std::uint64_t id = nextTaskId_++;
        auto self = this->shared_from_this();
        host::AnyTask task = host::spawn([self, seat, id, data = std::move(data)]() -> host::Task<void> {
            const std::string seatText = std::to_string(seat);
            if (host::isCancelled()) {
                self->log("task for seat " + seatText + " is cancelled so abort");
                co_return;
            }
            self->log("send data for seat " + seatText);
            self->networkSender_->send(data);
            self->removeOwnEntry(seat, id);
        });
        executingSlots_[seat] = Entry{id, task};
    }

    std::shared_ptr<const Calculator> botCalculator_;
    std::shared_ptr<EmberwickGameNetworkSender<Game>> networkSender_;
    std::map<std::int64_t, Entry> executingSlots_;
    host::AsyncJobQueue decisions_{host::RunOn::workerPool};
    std::uint64_t nextTaskId_ = 1;
};

} // namespace platform
