/*
 * Holds a cancel action that runs at most once, on an explicit cancel, on destruction or when
 * another object is assigned over it. Moving hands the action on and empties the source, whose
 * destructor then does nothing.
 */
#include "host/reactive/Cancellable.hpp"

#include <atomic>
#include <utility>

namespace host {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

AnyCancellable::AnyCancellable(std::function<void()> cancelAction)
    : cancelAction_(std::move(cancelAction)), id_(nextId.fetch_add(1)) {}

AnyCancellable::AnyCancellable(AnyCancellable&& other) noexcept
    : cancelAction_(std::exchange(other.cancelAction_, nullptr)), id_(other.id_) {}

AnyCancellable& AnyCancellable::operator=(AnyCancellable&& other) noexcept {
    if (this != &other) {
        // The action held so far must run before it is overwritten, or its subscription would
        // never be cancelled.
        cancel();
        cancelAction_ = std::exchange(other.cancelAction_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

AnyCancellable::~AnyCancellable() {
    cancel();
}

void AnyCancellable::cancel() const {
    // Emptied before the call, so an action that calls cancel again finds nothing to run.
    if (auto action = std::exchange(cancelAction_, nullptr)) {
        action();
    }
}

void AnyCancellable::store(std::vector<AnyCancellable>& cancellables) && {
    cancellables.push_back(std::move(*this));
}

void AnyCancellable::store(std::set<AnyCancellable>& cancellables) && {
    cancellables.insert(std::move(*this));
}

} // namespace host
