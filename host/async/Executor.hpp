#pragma once

#include <functional>

namespace host {

// Something that runs jobs: the main loop (one thread, in order) or the worker pool
// (several threads). A job handed to execute never runs inside the call.
// Safe to call from any thread.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void execute(std::function<void()> job) = 0;
};

// Where a task runs: bound to the main loop (the default) or on the worker pool.
enum class RunOn { mainLoop, workerPool };

} // namespace host
