#pragma once

#include "host/async/AsyncStream.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/TaskGroup.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// Forwards one source into the merged stream. Answers true when the source ended by itself,
// false when the forwarding was cancelled.
template <class Element>
host::Task<bool> forwardSource(host::AsyncStream<Element> source,
                               typename host::AsyncStream<Element>::Continuation merged) {
    while (auto element = co_await source.next()) {
        if (!host::isCancelled()) {
            merged.yield(std::move(*element));
        }
    }
    co_return !host::isCancelled();
}

// Runs every source as a child and finishes the merged stream when the first one ends by itself.
template <class Element>
host::Task<void> mergeSources(std::vector<host::AsyncStream<Element>> sources,
                              typename host::AsyncStream<Element>::Continuation merged) {
    host::TaskGroup<bool> children;
    for (auto& source : sources) {
        children.add([source = std::move(source), merged]() mutable {
            return forwardSource<Element>(std::move(source), merged);
        });
    }
    while (auto endedByItself = co_await children.next()) {
        if (*endedByItself) {
            children.cancelAll();
            merged.finish();
            co_return;
        }
    }
}

} // namespace detail

// Merges several streams of one element type into one. Elements go on as they arrive (the order
// within one source is kept); the merged stream ends as soon as the first source ends by itself.
// When the consumer cancels or discards the merged stream, the merging stops and every source is
// discarded, which frees an AsyncEventsStream behind it for a next consumer.
//
// The merging task only forwards, so it runs on the main loop (MainLoop::current() at creation).
template <class Element> class JoinedAsyncEventStream {
public:
    using Stream = host::AsyncStream<Element>;

    explicit JoinedAsyncEventStream(std::vector<Stream> sources)
        : events_([&sources](typename Stream::Continuation merged) {
              auto merging = host::spawn([sources = std::move(sources), merged]() mutable {
                  return detail::mergeSources<Element>(std::move(sources), merged);
              });
              merged.setOnTermination([merging, merged](host::StreamTermination) {
                  merging.cancel();
                  merged.setOnTermination(nullptr);
              });
          }) {}

    // The merged stream, for its one consumer (who may also move it out).
    Stream& events() { return events_; }

private:
    Stream events_;
};

} // namespace platform
