#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

// Calls `beat` every `interval` seconds, from one interval after it starts, on a thread of its
// own, until it is stopped. A device's presence goes out this way rather than on the main
// loop: a loop held up by a long load on a slow machine would otherwise fall silent, and the
// others would take its player for gone in the middle of a match.
class NatsHeartbeat {
public:
    NatsHeartbeat(double interval, std::function<void()> beat);
    // Stops.
    ~NatsHeartbeat();
    NatsHeartbeat(const NatsHeartbeat&) = delete;
    NatsHeartbeat& operator=(const NatsHeartbeat&) = delete;

    // No beat starts after this returns (one under way is waited for). Idempotent.
    void stop();

private:
    void run();

    std::chrono::nanoseconds interval_;
    std::function<void()> beat_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace host
