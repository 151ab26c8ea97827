#pragma once

#include "host/async/AsyncStream.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

namespace detail {
// Ends the program: a second consumer asked for the events while one is attached.
[[noreturn]] void failSecondEventsConsumer();
} // namespace detail

// Carries events from their producers to one consumer at a time. Events sent while no consumer
// is attached wait in a buffer, in order, and go to the next consumer as soon as it attaches;
// a finish sent while detached stays in the buffer for good, so every later consumer gets the
// events buffered before it and then the end. Main loop only.
//     auto stream = AsyncEventsStream<Message>::create();
//     stream->send(message);
//     auto events = stream->events();   // in a task: while (auto m = co_await events.next()) ...
template <class Event>
class AsyncEventsStream : public std::enable_shared_from_this<AsyncEventsStream<Event>> {
public:
    using Stream = host::AsyncStream<Event>;
    using Continuation = typename Stream::Continuation;

    // An entry of the buffer: an event, or a finish, sent while no consumer was attached.
    struct BufferedEvent {
        struct Yield {
            Event event;
        };
        struct Finish {};
        std::variant<Yield, Finish> value;

        bool isFinish() const { return std::holds_alternative<Finish>(value); }
    };

    // The consumer's stream holds the object weakly, so the object needs shared ownership.
    static std::shared_ptr<AsyncEventsStream> create() {
        return std::shared_ptr<AsyncEventsStream>(new AsyncEventsStream());
    }

    AsyncEventsStream(const AsyncEventsStream&) = delete;
    AsyncEventsStream& operator=(const AsyncEventsStream&) = delete;

    // Attaches a new consumer and replays the buffer into its stream. Only one consumer may be
    // attached at a time: asking again before the first one ended stops the program.
    Stream events() {
        if (continuation_) {
            detail::failSecondEventsConsumer();
        }
        std::weak_ptr<AsyncEventsStream> weakSelf = this->weak_from_this();
        return Stream([this, weakSelf](Continuation continuation) {
            continuation_ = continuation;
            continuation.setOnTermination([weakSelf, continuation](host::StreamTermination) {
                if (auto self = weakSelf.lock()) {
                    self->continuation_.reset();
                }
                continuation.setOnTermination(nullptr);
            });
            replayBuffer();
        });
    }

    // Delivers the event to the attached consumer, or buffers it.
    void send(Event event) {
        if (!continuation_) {
            bufferedEvents_.push_back(BufferedEvent{typename BufferedEvent::Yield{std::move(event)}});
            return;
        }
        continuation_->yield(std::move(event));
    }

    // Ends the attached consumer's stream (which frees the object for a next consumer), or
    // buffers the finish.
    void finish() {
        if (!continuation_) {
            bufferedEvents_.push_back(BufferedEvent{typename BufferedEvent::Finish{}});
            return;
        }
        // Copied first: the termination handler clears the member while finish runs.
        auto continuation = *continuation_;
        continuation.finish();
    }

    const std::vector<BufferedEvent>& bufferedEvents() const { return bufferedEvents_; }
    bool hasConsumer() const { return continuation_.has_value(); }

private:
    AsyncEventsStream() = default;

    // Sends the buffered events to the consumer that just attached. At the first buffered
    // finish the walk stops and the whole buffer is kept; otherwise the buffer is emptied.
    void replayBuffer() {
        const auto entries = bufferedEvents_;
        for (const auto& entry : entries) {
            if (entry.isFinish()) {
                finish();
                return;
            }
            send(std::get<typename BufferedEvent::Yield>(entry.value).event);
        }
        bufferedEvents_.clear();
    }

    std::vector<BufferedEvent> bufferedEvents_;
    std::optional<Continuation> continuation_;
};

} // namespace platform
