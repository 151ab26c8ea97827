#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace platform {

// A queue that forgets its oldest elements. It holds at most size + 1 elements: the bound is
// checked before an append, so a queue of size 2 keeps the three latest.
template <class T> class FixedSizeQueue {
public:
    explicit FixedSizeQueue(std::int64_t size) : size_(size) {}

    void enqueue(T element) {
        if (size_ < static_cast<std::int64_t>(que_.size())) {
            que_.pop_front();
        }
        que_.push_back(std::move(element));
    }

    std::optional<T> dequeue() {
        if (que_.empty()) {
            return std::nullopt;
        }
        T element = std::move(que_.front());
        que_.pop_front();
        return element;
    }

    std::int64_t size() const { return size_; }
    // The elements, oldest first.
    const std::deque<T>& que() const { return que_; }

private:
    std::int64_t size_;
    std::deque<T> que_;
};

} // namespace platform
