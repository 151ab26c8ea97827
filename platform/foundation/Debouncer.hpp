#pragma once

#include "host/async/MainLoop.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// Collapses a burst of requests into one piece of work, run `interval` seconds after the last
// request (trailing edge only). Each request cancels the pending one. The work runs on the
// queue, never inside debounce(), and holds the debouncer's lock while it runs, so it must not
// call debounce() itself. A debouncer that is gone when its work falls due runs nothing.
// debounce() may be called from any thread.
class Debouncer : public std::enable_shared_from_this<Debouncer> {
public:
    // The queue must outlive the pending work (the main loop lives as long as the process).
    static std::shared_ptr<Debouncer> create(host::MainLoop& queue, double interval);

    void debounce(std::function<void()> work);

    double interval() const { return interval_; }

private:
    Debouncer(host::MainLoop& queue, double interval) : queue_(queue), interval_(interval) {}

    host::MainLoop& queue_;
    double interval_;
    std::mutex syncQueue_;
    host::TimerHandle workItem_;
};

} // namespace platform
