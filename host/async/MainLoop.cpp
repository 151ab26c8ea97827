/*
 * Runs posted jobs and due timers on the thread that made the loop, while other threads may add
 * work. Jobs, timers, the count of outside work and the known tasks live in a shared state behind
 * one mutex, which timer and external-work handles refer to so that they can outlast the loop. The
 * run functions all build on runOnce, which takes work out under the lock and runs it without the
 * lock, so a job may freely post, cancel or start tasks. Adding work signals the condition
 * variable and, from another thread, also calls the loop's wake handler.
 */
#include "host/async/MainLoop.hpp"
#include "host/async/MainLoopWake.hpp"

#include "host/async/TaskContext.hpp"
#include "host/log/Log.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

namespace detail {

// `timers` and `timerDue` describe the same set of timers and must change together under `mutex`;
// cancelTimer relies on it when it uses its lookup in `timers` without a check.
struct MainLoopState {
    mutable std::mutex mutex;
    // Signalled after a job or timer is added and after external work ends, so waits must check
    // for themselves what has changed.
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    // Timers by (due time, sequence), so ties keep their posting order.
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> timers;
    std::unordered_map<std::uint64_t, double> timerDue;
    std::uint64_t nextTimerId = 1;
    // The number of ExternalWork handles not yet released; runUntilSettled waits for it to reach
    // zero.
    std::size_t externalWork = 0;
    // Weak, so the loop does not keep tasks alive. The raw address is only a key, which lets
    // releaseTask find the entry without a shared pointer.
    std::unordered_map<const TaskContext*, std::weak_ptr<TaskContext>> tasks;
    // The loop while it exists: outside work that outlives it must not reach it any more.
    const MainLoop* loop = nullptr;
    std::thread::id owner;

    void cancelTimer(std::uint64_t id) {
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(mutex);
        auto found = timerDue.find(id);
        if (found == timerDue.end()) {
            return;
        }
        // The map key is rebuilt from the id and its due time: timer 7 due at 12.5 is stored under
        // {12.5, 7}.
        auto timer = timers.find({found->second, id});
        dropped = std::move(timer->second);
        timers.erase(timer);
        timerDue.erase(found);
    }
};

} // namespace detail

namespace {
std::atomic<MainLoop*> installedLoop{nullptr};

// The wake handlers by loop. Only posts from other threads than the loop's look here.
struct WakeHandlers {
    std::mutex mutex;
    // Handlers are held by shared pointer so that a thread calling one keeps it alive even if it
    // is replaced or removed meanwhile.
    std::unordered_map<const MainLoop*, std::shared_ptr<const std::function<void()>>> byLoop;
};

WakeHandlers& wakeHandlers() {
    static WakeHandlers* handlers = new WakeHandlers(); // outlives every loop, even static ones
    return *handlers;
}

std::shared_ptr<const std::function<void()>> wakeHandlerOf(const MainLoop& loop) {
    WakeHandlers& handlers = wakeHandlers();
    std::lock_guard lock(handlers.mutex);
    auto found = handlers.byLoop.find(&loop);
    return found == handlers.byLoop.end() ? nullptr : found->second;
}

void wakeIfAway(const MainLoop& loop) {
    if (loop.isLoopThread())
        return;
    // The handler is called after the registry's lock is released, so it may call setWakeHandler
    // itself without deadlocking.
    if (auto wake = wakeHandlerOf(loop))
        (*wake)();
}

// A job that throws is a bug in that job; the loop logs it and goes on with the others.
void runJob(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Logger("host", "async").error(std::string("a main-loop job threw: ") + error.what());
    } catch (...) {
        Logger("host", "async").error("a main-loop job threw a non-standard exception");
    }
}
} // namespace

void TimerHandle::cancel() const {
    if (auto loop = loop_.lock()) {
        loop->cancelTimer(id_);
    }
}

bool TimerHandle::isPending() const {
    auto loop = loop_.lock();
    if (!loop) {
        return false;
    }
    std::lock_guard lock(loop->mutex);
    // A timer leaves `timerDue` before its job runs, so inside its own job it is no longer pending
    // and cancelling it does nothing.
    return loop->timerDue.contains(id_);
}

ExternalWork& ExternalWork::operator=(ExternalWork&& other) noexcept {
    if (this != &other) {
        // The work this handle stood for ends first; taking over the other's state then leaves the
        // loop's count unchanged, as the count moves with the handle.
        release();
        loop_ = std::move(other.loop_);
    }
    return *this;
}

ExternalWork::~ExternalWork() {
    release();
}

bool ExternalWork::post(std::function<void()> job) {
    // Taken before the job is queued: the job may release this handle on the loop's thread
    // the moment it is in the queue.
    const std::shared_ptr<detail::MainLoopState> state = loop_;
    // Null after the handle was released or moved from.
    if (!state)
        return false;
    std::shared_ptr<const std::function<void()>> wake;
    {
        // The loop clears `loop` under this lock before it goes, so it is alive while held.
        std::lock_guard lock(state->mutex);
        if (state->loop == nullptr)
            return false;
        state->jobs.push_back(std::move(job));
        // The handler is looked up while the lock keeps the loop from going away, but called only
        // after unlocking, because it may post to this loop and need the same mutex.
        if (std::this_thread::get_id() != state->owner)
            wake = wakeHandlerOf(*state->loop);
    }
    state->changed.notify_all();
    if (wake)
        (*wake)();
    return true;
}

void ExternalWork::release() {
    // The exchange empties the handle, so a second release, such as the destructor's after an
    // explicit one, does not lower the count twice.
    if (auto loop = std::exchange(loop_, nullptr)) {
        {
            std::lock_guard lock(loop->mutex);
            --loop->externalWork;
        }
        loop->changed.notify_all();
    }
}

MainLoop::MainLoop(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), state_(std::make_shared<detail::MainLoopState>()),
      owner_(std::this_thread::get_id()) {
    // Null for any other kind of clock, which is how advance() knows that it can't move time.
    manual_ = dynamic_cast<ManualClock*>(clock_.get());
    state_->loop = this;
    state_->owner = owner_;
}

MainLoop::~MainLoop() {
    {
        std::lock_guard lock(state_->mutex);
        // This comes first, so external work on other threads is refused from here on and can't
        // add jobs while shutDown empties the queues.
        state_->loop = nullptr;
    }
    setWakeHandler(*this, nullptr);
    shutDown();
    MainLoop* self = this;
    // Clears the installed pointer only if it still names this loop; another installed loop stays
    // in place.
    installedLoop.compare_exchange_strong(self, nullptr);
}

void MainLoop::shutDown() {
    // Destroy the frames of unfinished tasks; their destructors may post more jobs or
    // finish other tasks, so repeat until nothing is left.
    for (;;) {
        std::vector<std::shared_ptr<detail::TaskContext>> tasks;
        {
            std::lock_guard lock(state_->mutex);
            for (auto& [key, weak] : state_->tasks) {
                if (auto task = weak.lock()) {
                    // The strong references keep the tasks alive through tearDown, which runs
                    // without the lock because destructors may call back into the loop.
                    tasks.push_back(std::move(task));
                }
            }
            state_->tasks.clear();
        }
        for (auto& task : tasks) {
            task->tearDown();
        }
        std::deque<std::function<void()>> jobs;
        std::map<std::pair<double, std::uint64_t>, std::function<void()>> timers;
        {
            std::lock_guard lock(state_->mutex);
            // Jobs and timers are dropped without being run. They are destroyed at the end of the
            // round, outside the lock, and whatever their destructors post is picked up by the
            // next round.
            jobs.swap(state_->jobs);
            timers.swap(state_->timers);
            state_->timerDue.clear();
        }
        if (tasks.empty() && jobs.empty() && timers.empty()) {
            break;
        }
    }
}

MainLoop& MainLoop::current() {
    if (auto* loop = installedLoop.load()) {
        return *loop;
    }
    throw std::logic_error("no main loop is installed");
}

MainLoop* MainLoop::currentOrNull() {
    return installedLoop.load();
}

void MainLoop::post(std::function<void()> job) {
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
    }
    state_->changed.notify_all();
    wakeIfAway(*this);
}

void setWakeHandler(MainLoop& loop, std::function<void()> handler) {
    WakeHandlers& handlers = wakeHandlers();
    std::lock_guard lock(handlers.mutex);
    if (handler) {
        handlers.byLoop[&loop] = std::make_shared<const std::function<void()>>(std::move(handler));
    } else {
        handlers.byLoop.erase(&loop);
    }
}

TimerHandle MainLoop::postAfter(double seconds, std::function<void()> job) {
    // A negative delay, or one that is not a number, counts as zero, so the due time is never
    // before now and the timer map keeps a valid order.
    const double due = now() + (seconds > 0 ? seconds : 0.0);
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state_->mutex);
        id = state_->nextTimerId++;
        state_->timers.emplace(std::make_pair(due, id), std::move(job));
        state_->timerDue.emplace(id, due);
    }
    state_->changed.notify_all();
    wakeIfAway(*this);
    return TimerHandle(state_, id);
}

double MainLoop::now() const {
    return clock_->now();
}

ManualClock* MainLoop::manualClock() const {
    return manual_;
}

std::size_t MainLoop::runOnce() {
    std::deque<std::function<void()>> jobs;
    {
        std::lock_guard lock(state_->mutex);
        // Only the jobs queued so far are taken; a job posted by one of them waits for the next
        // runOnce, so timers get their turn in between.
        jobs.swap(state_->jobs);
    }
    std::size_t ran = 0;
    for (auto& job : jobs) {
        runJob(job);
        // Frees what the job captured before the next job starts, not when the whole batch is
        // done.
        job = nullptr;
        ++ran;
    }
    // Due timers one at a time: a timer may cancel another that is also due.
    const double time = now();
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(state_->mutex);
            auto first = state_->timers.begin();
            if (first == state_->timers.end() || first->first.first > time) {
                break;
            }
            job = std::move(first->second);
            state_->timerDue.erase(first->first.second);
            state_->timers.erase(first);
        }
        runJob(job);
        ++ran;
    }
    return ran;
}

std::size_t MainLoop::runUntilIdle() {
    std::size_t total = 0;
    // Ends at the first pass that runs nothing. Timers due later don't count, and jobs that throw
    // do.
    while (const auto ran = runOnce()) {
        total += ran;
    }
    return total;
}

void MainLoop::advance(double seconds) {
    if (manual_ == nullptr) {
        throw std::logic_error("MainLoop::advance needs a manual clock");
    }
    const double target = manual_->now() + (seconds > 0 ? seconds : 0.0);
    runUntilIdle();
    // Time stops at each due timer, so jobs see the exact time they were set for. From 10,
    // advance(5) with timers at 12 and 15 stops at 12, then at 15. If the first sets another for 2
    // seconds later, that one runs at 14, before the one at 15.
    while (auto due = nextTimerDue()) {
        if (*due > target) {
            break;
        }
        manual_->set(*due);
        runUntilIdle();
    }
    manual_->set(target);
    runUntilIdle();
}

// The timeout is real time even with a manual clock. Timers that are not yet due don't hold this
// up: it can answer true while some are pending.
bool MainLoop::runUntilSettled(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        runUntilIdle();
        std::unique_lock lock(state_->mutex);
        auto settledOrReady = [this] {
            return state_->externalWork == 0 || !state_->jobs.empty();
        };
        if (!state_->changed.wait_until(lock, deadline, settledOrReady)) {
            return false;
        }
        // Checked under the lock the wait returned with. If jobs arrived, even together with the
        // end of the last external work, they are run before the answer is given.
        if (state_->externalWork == 0 && state_->jobs.empty()) {
            return true;
        }
    }
}

bool MainLoop::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        runUntilIdle();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::unique_lock lock(state_->mutex);
        // The wait is cut into 20 ms slices because `done` may depend on a timer or on state whose
        // change signals nothing here. `done` is always tried before the deadline, so a zero
        // timeout still gives it one try.
        state_->changed.wait_for(lock, std::chrono::milliseconds(20),
                                 [this] { return !state_->jobs.empty(); });
    }
}

void MainLoop::waitForWork(double timeoutSeconds) {
    std::unique_lock lock(state_->mutex);
    if (!state_->jobs.empty()) {
        return;
    }
    double wait = timeoutSeconds;
    if (!state_->timers.empty()) {
        // Sleeps no longer than until the earliest timer; one already due gives zero or less and
        // returns at once.
        wait = std::min(wait, state_->timers.begin()->first.first - now());
    }
    if (wait <= 0) {
        return;
    }
    state_->changed.wait_for(lock, std::chrono::duration<double>(wait),
                             [this] { return !state_->jobs.empty(); });
}

std::optional<double> MainLoop::nextTimerDue() const {
    std::lock_guard lock(state_->mutex);
    if (state_->timers.empty()) {
        return std::nullopt;
    }
    return state_->timers.begin()->first.first;
}

bool MainLoop::hasReadyWork() const {
    const double time = now();
    std::lock_guard lock(state_->mutex);
    return !state_->jobs.empty() || (!state_->timers.empty() && state_->timers.begin()->first.first <= time);
}

std::size_t MainLoop::pendingExternalWork() const {
    std::lock_guard lock(state_->mutex);
    return state_->externalWork;
}

ExternalWork MainLoop::beginExternalWork() {
    std::lock_guard lock(state_->mutex);
    ++state_->externalWork;
    // The count is raised before the handle exists, and the handle's release lowers it again, so
    // each handle stands for one unit of work.
    return ExternalWork(state_);
}

void MainLoop::adoptTask(const std::shared_ptr<detail::TaskContext>& task) {
    std::lock_guard lock(state_->mutex);
    state_->tasks.emplace(task.get(), task);
}

void MainLoop::releaseTask(const detail::TaskContext* task) {
    std::weak_ptr<detail::TaskContext> released; // destroyed outside the lock
    std::lock_guard lock(state_->mutex);
    auto found = state_->tasks.find(task);
    if (found != state_->tasks.end()) {
        released = std::move(found->second);
        state_->tasks.erase(found);
    }
}

// Remembers the loop installed before, so nested scopes restore the outer loop, provided they end
// in reverse order.
MainLoopScope::MainLoopScope(MainLoop& loop) : previous_(installedLoop.exchange(&loop)) {}

MainLoopScope::~MainLoopScope() {
    installedLoop.store(previous_);
}

} // namespace host
