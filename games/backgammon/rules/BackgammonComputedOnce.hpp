#pragma once

#include <atomic>
#include <memory>

namespace backgammon {

// A value computed on its first read and kept, for the caches that copies of a board or of a
// move list share. Copies are plain values that may be handed to another thread, so the cache
// must stay safe when they read it at once, and it does without a lock: a reader that finds it
// empty computes the value and publishes it; when two race, both compute the same value (the
// computation reads only what never changes) and the one published first is kept.
template <class T> class BackgammonComputedOnce {
public:
    BackgammonComputedOnce() = default;
    BackgammonComputedOnce(const BackgammonComputedOnce&) = delete;
    BackgammonComputedOnce& operator=(const BackgammonComputedOnce&) = delete;
    ~BackgammonComputedOnce() { delete value_.load(std::memory_order_acquire); }

    // The kept value, computed with `compute` (returning a T) when there is none yet.
    template <class Compute> const T& get(Compute&& compute) const {
        if (const T* ready = value_.load(std::memory_order_acquire)) {
            return *ready;
        }
        auto fresh = std::make_unique<const T>(compute());
        const T* expected = nullptr;
        if (value_.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel,
                                           std::memory_order_acquire)) {
            return *fresh.release();
        }
        return *expected;
    }

private:
    mutable std::atomic<const T*> value_{nullptr};
};

} // namespace backgammon
