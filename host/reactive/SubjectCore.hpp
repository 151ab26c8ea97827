/*
 * Keeps the subscriber entries and the final completion under one mutex, and runs the callbacks
 * with that mutex released. An entry joins the list in add() and leaves it through the
 * AnyCancellable that add() returns, or when complete() empties the list. Its active flag reaches
 * deliveries already under way, which work on their own copy of the list.
 */
#pragma once

#include "host/reactive/Publisher.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace host::detail {

// The subscriber list shared by the subjects. Delivery works on a snapshot, so subscribers
// may subscribe, cancel or send again from inside a callback; one cancelled during a
// delivery receives nothing more.
template <class T> class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    struct Entry {
        Subscriber<T> subscriber;
        std::atomic<bool> active{true};
    };

    AnyCancellable add(Subscriber<T> subscriber, const std::optional<T>& initial) {
        auto entry = std::make_shared<Entry>();
        entry->subscriber = std::move(subscriber);
        std::optional<Completion> ended;
        {
            std::lock_guard lock(mutex_);
            ended = completion_;
            if (!ended) {
                entries_.push_back(entry);
            }
        }
        // A late subscriber does not join the list and gets no initial value. Its empty
        // AnyCancellable has nothing to undo.
        if (ended) {
            if (entry->subscriber.complete) {
                entry->subscriber.complete(*ended);
            }
            return AnyCancellable();
        }
        // This call comes before the caller holds the AnyCancellable, which is why first() checks
        // its done flag again after subscribing.
        if (initial && entry->subscriber.receive) {
            entry->subscriber.receive(*initial);
        }
        // Weak pointers keep a stored subscription from holding the subject or its callbacks
        // alive; once either is gone, cancelling has no effect.
        std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return AnyCancellable([weakCore, weakEntry] {
            if (auto core = weakCore.lock()) {
                core->remove(weakEntry.lock());
            }
        });
    }

    void send(const T& value) {
        for (auto& entry : snapshot()) {
            if (entry->active && entry->subscriber.receive) {
                entry->subscriber.receive(value);
            }
        }
    }

    void complete(const Completion& completion) {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard lock(mutex_);
            if (completion_) {
                return;
            }
            completion_ = completion;
            // The list is taken out whole, so subscriberCount() is already 0 inside the completion
            // callbacks.
            entries.swap(entries_);
        }
        for (auto& entry : entries) {
            if (entry->active) {
                // Cleared before the callback, so a send() made from it or still looping over a
                // snapshot skips this entry.
                entry->active = false;
                if (entry->subscriber.complete) {
                    entry->subscriber.complete(completion);
                }
            }
        }
    }

    bool isCompleted() const {
        std::lock_guard lock(mutex_);
        return completion_.has_value();
    }

    std::size_t subscriberCount() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    std::vector<std::shared_ptr<Entry>> snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    void remove(const std::shared_ptr<Entry>& entry) {
        if (!entry) {
            return;
        }
        std::shared_ptr<Entry> removed; // its callbacks die outside the lock
        std::lock_guard lock(mutex_);
        // Set even if the entry has left the list, so cancelling from one completion callback
        // still silences an entry that complete() has yet to reach.
        entry->active = false;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (*it == entry) {
                removed = *it;
                entries_.erase(it);
                break;
            }
        }
    }

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::optional<Completion> completion_;
};

} // namespace host::detail
