/*
 * Reschedules a timer under a mutex that the timer's callback also takes, so a new request waits
 * for work already running.
 */
#include "platform/foundation/Debouncer.hpp"

namespace platform {

std::shared_ptr<Debouncer> Debouncer::create(host::MainLoop& queue, double interval) {
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<Debouncer>(new Debouncer(queue, interval));
}

void Debouncer::debounce(std::function<void()> work) {
    std::lock_guard lock(syncQueue_);
    workItem_.cancel();
    workItem_ = queue_.postAfter(interval_, [weakSelf = weak_from_this(), work = std::move(work)] {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        std::lock_guard workLock(self->syncQueue_);
        work();
    });
}

} // namespace platform
