#pragma once

#include "host/async/Clock.hpp"
#include "host/async/Executor.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace host {

namespace detail {
struct MainLoopState;
class TaskContext;
} // namespace detail

// Cancels a job scheduled with MainLoop::postAfter. Safe to use after the job ran,
// after it was cancelled, and after the loop is gone. Cheap to copy.
class TimerHandle {
public:
    TimerHandle() = default;
    void cancel() const;
    // True while the job waits for its time.
    bool isPending() const;

private:
    friend class MainLoop;
    TimerHandle(std::weak_ptr<detail::MainLoopState> loop, std::uint64_t id)
        : loop_(std::move(loop)), id_(id) {}
    std::weak_ptr<detail::MainLoopState> loop_;
    std::uint64_t id_ = 0;
};

// Keeps a main loop aware that work elsewhere (a worker thread) will post back to it,
// so that MainLoop::runUntilSettled waits for it. Released on destruction.
class ExternalWork {
public:
    ExternalWork() = default;
    ExternalWork(ExternalWork&& other) noexcept = default;
    ExternalWork& operator=(ExternalWork&& other) noexcept;
    ~ExternalWork();
    void release();
    // Posts `job` to the loop from any thread, if the loop still exists; a loop destroyed
    // meanwhile drops it (on the calling thread). False when dropped.
    bool post(std::function<void()> job);

private:
    friend class MainLoop;
    explicit ExternalWork(std::shared_ptr<detail::MainLoopState> loop) : loop_(std::move(loop)) {}
    std::shared_ptr<detail::MainLoopState> loop_;
};

// The single-threaded executor everything "on the main thread" runs on.
//
// Jobs run in the order they were posted; a posted job never runs inside post().
// Timers run in order of their due time (ties in order of posting). The application
// pumps the loop once per frame with runOnce(); tests use a ManualClock and advance().
// post() and postAfter() are safe from any thread; running the loop belongs to one thread.
// Destroying the loop destroys the coroutine frames of the tasks still suspended on it.
class MainLoop final : public Executor {
public:
    explicit MainLoop(std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>());
    ~MainLoop() override;
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop installed with MainLoopScope (one per process). current() throws
    // std::logic_error when none is installed.
    static MainLoop& current();
    static MainLoop* currentOrNull();

    void post(std::function<void()> job);
    TimerHandle postAfter(double seconds, std::function<void()> job);
    void execute(std::function<void()> job) override { post(std::move(job)); }

    double now() const;
    Clock& clock() const { return *clock_; }
    // The manual clock driving this loop, or null for a real clock.
    ManualClock* manualClock() const;

    // Runs the jobs that were posted before the call and the timers that are due,
    // in that order. Jobs they post wait for the next call. Returns how many ran.
    std::size_t runOnce();
    // Repeats runOnce until nothing is ready. Returns how many ran.
    std::size_t runUntilIdle();
    // Manual clock only: moves time forward by `seconds`, stopping at every timer on
    // the way so that each runs at its own due time, and runs everything that gets ready.
    void advance(double seconds);
    // Runs until idle and no external work (worker jobs that post back) is pending,
    // waiting on the real clock for that work for at most `timeoutSeconds`.
    // Does not move a manual clock. False on timeout.
    bool runUntilSettled(double timeoutSeconds = 30.0);
    // Pumps (and waits for posts from other threads) until `done` answers true.
    // False when `timeoutSeconds` of real time passed first. Does not move a manual clock.
    bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 30.0);
    // Blocks until a job is posted or a timer is due, or at most `timeoutSeconds`.
    void waitForWork(double timeoutSeconds);

    // Due time of the earliest pending timer.
    std::optional<double> nextTimerDue() const;
    bool hasReadyWork() const;
    std::size_t pendingExternalWork() const;
    ExternalWork beginExternalWork();

    // The thread that made the loop; only it runs the loop's jobs.
    bool isLoopThread() const { return std::this_thread::get_id() == owner_; }

    // Destroys the coroutine frames of the tasks still suspended on this loop and drops every
    // pending job and timer. The destructor does it too; call it earlier to tear down while the
    // loop is still installed as current.
    void shutDown();

    // Bookkeeping of tasks homed on this loop, so that tear-down can destroy them.
    void adoptTask(const std::shared_ptr<detail::TaskContext>& task);
    void releaseTask(const detail::TaskContext* task);

private:
    std::shared_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    std::shared_ptr<detail::MainLoopState> state_;
    std::thread::id owner_;
};

// Installs a loop as MainLoop::current() for the lifetime of the scope.
class MainLoopScope {
public:
    explicit MainLoopScope(MainLoop& loop);
    ~MainLoopScope();
    MainLoopScope(const MainLoopScope&) = delete;
    MainLoopScope& operator=(const MainLoopScope&) = delete;

private:
    MainLoop* previous_;
};

} // namespace host
