#pragma once

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"

#include <functional>
#include <memory>
#include <stdexcept>

namespace host {

// A main loop on a manual clock, installed as MainLoop::current() for its lifetime.
// Make one per test; time starts at 0 and moves only through advance() and run().
//     host::TestMainLoop loop;
//     auto handle = host::spawn([]() -> host::Task<int> { co_await host::sleepFor(2); co_return 7; });
//     loop.advance(2);               // or: int seven = loop.run(...)
//     EXPECT_EQ(handle.get(), 7);
class TestMainLoop {
public:
    explicit TestMainLoop(double startTime = 0.0);
    // Tears the tasks down while the loop is still current.
    ~TestMainLoop() { loop_.shutDown(); }
    TestMainLoop(const TestMainLoop&) = delete;
    TestMainLoop& operator=(const TestMainLoop&) = delete;

    MainLoop& loop() { return loop_; }
    ManualClock& clock() { return *clock_; }
    double now() const { return clock_->now(); }

    void advance(double seconds) { loop_.advance(seconds); }
    std::size_t runUntilIdle() { return loop_.runUntilIdle(); }
    // Runs until idle and every worker job that posts back has done so.
    bool runUntilSettled(double realTimeoutSeconds = 30.0) {
        return loop_.runUntilSettled(realTimeoutSeconds);
    }

    // Runs everything, waiting for worker jobs and, when nothing else can happen, moving the
    // clock to the next timer, until `done` answers true. False when nothing is left to run
    // (or `maxSeconds` of loop time went by) and `done` still answers false.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 1e9);

    // Runs until the task has finished and returns its result (or rethrows its error).
    // Throws std::logic_error when the task can never finish.
    template <class T> T finish(const TaskHandle<T>& task) {
        if (!runUntil([&task] { return task.isFinished(); })) {
            throw std::logic_error("the task never finished");
        }
        return task.get();
    }

    // Spawns the task on this loop and finishes it.
    template <TaskFactory F> TaskValueOf<F> run(F makeTask, RunOn where = RunOn::mainLoop) {
        return finish(spawn(std::move(makeTask), where));
    }

private:
    std::shared_ptr<ManualClock> clock_;
    MainLoop loop_;
    MainLoopScope scope_;
};

} // namespace host
