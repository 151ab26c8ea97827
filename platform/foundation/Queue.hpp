#pragma once

#include "host/reactive/PassthroughSubject.hpp"

#include <deque>
#include <optional>

namespace platform {

// A first-in-first-out queue whose elements are also published as they are enqueued, so
// that a reader can either poll the list or react to each arrival. Not thread-safe.
template <class T> class Queue {
public:
    void enqueue(T element) {
        list_.push_back(element);
        queue_.send(element);
    }

    std::optional<T> dequeue() {
        if (list_.empty()) {
            return std::nullopt;
        }
        T element = std::move(list_.front());
        list_.pop_front();
        return element;
    }

    std::optional<T> first() const { return list_.empty() ? std::nullopt : std::optional<T>(list_.front()); }
    std::optional<T> last() const { return list_.empty() ? std::nullopt : std::optional<T>(list_.back()); }
    bool isEmpty() const { return list_.empty(); }

    // The held elements, oldest first.
    const std::deque<T>& list() const { return list_; }
    // Every enqueued element, at its enqueueing, in order.
    host::AnyPublisher<T> queue() const { return queue_.eraseToAnyPublisher(); }

private:
    std::deque<T> list_;
    host::PassthroughSubject<T> queue_;
};

} // namespace platform
