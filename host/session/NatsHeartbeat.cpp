/*
 * One thread waits on the condition until the next beat is due or `stop` wakes it, and runs the
 * beat with the mutex released, so that `stop` can set its flag meanwhile.
 */
#include "host/session/NatsHeartbeat.hpp"

#include <algorithm>
#include <chrono>

namespace host {

NatsHeartbeat::NatsHeartbeat(double interval, std::function<void()> beat)
    : interval_(std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::duration<double>(std::max(interval, 0.01)))),
      beat_(std::move(beat)), thread_([this] { run(); }) {}

NatsHeartbeat::~NatsHeartbeat() {
    stop();
}

void NatsHeartbeat::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // A beat may itself call `stop`; joining its own thread would fail.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void NatsHeartbeat::run() {
    std::unique_lock lock(mutex_);
    // Each beat is due one interval after the one before, however long a beat took.
    auto next = std::chrono::steady_clock::now() + interval_;
    while (!wake_.wait_until(lock, next, [this] { return stopping_; })) {
        lock.unlock();
        beat_();
        lock.lock();
        // Missed beats are not made up: after a long one, a single beat follows at once.
        next = std::max(next + interval_, std::chrono::steady_clock::now());
    }
}

} // namespace host
