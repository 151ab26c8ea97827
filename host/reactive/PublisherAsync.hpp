#pragma once

#include "host/async/AsyncStream.hpp"
#include "host/async/CheckedContinuation.hpp"
#include "host/async/Task.hpp"
#include "host/reactive/Publisher.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

// Thrown by async() when the publisher finishes normally without having sent a value.
class PublisherFinishedWithoutValueError : public std::runtime_error {
public:
    PublisherFinishedWithoutValueError() : std::runtime_error("the publisher finished without a value") {}
};

namespace detail {

template <class T> Task<T> firstValueOf(AnyPublisher<T> publisher) {
    // Bound to names before the co_await (see host/async/README.md on GCC 12).
    auto subscribeFirst = [publisher](CheckedContinuation<T> continuation) {
        struct Holder {
            bool gotValue = false;
            AnyCancellable subscription;
        };
        // The publisher's subscriber list owns the callbacks, and they own the holder, until
        // the subscription ends.
        auto holder = std::make_shared<Holder>();
        auto subscription = publisher.first().subscribe(
            {[continuation, holder](const T& value) {
                 holder->gotValue = true;
                 continuation.resume(value);
             },
             [continuation, holder](const Completion& completion) {
                 if (completion.isFailure()) {
                     continuation.resumeThrowing(completion.failure);
                 } else if (!holder->gotValue) {
                     continuation.resumeThrowing(PublisherFinishedWithoutValueError());
                 }
                 holder->subscription.cancel();
             }});
        holder->subscription = std::move(subscription);
    };
    const std::string function = "async()";
    co_return co_await withCheckedContinuation<T>(function, std::move(subscribeFirst));
}

} // namespace detail

// Awaits the first value of a publisher (a subject, a Published's publisher, an AnyPublisher).
// A failure completion is thrown; a normal completion without any value throws
// PublisherFinishedWithoutValueError. Call it qualified: `co_await host::async(subject)`.
template <class P> Task<typename P::Output> async(const P& publisher) {
    return detail::firstValueOf<typename P::Output>(
        AnyPublisher<typename P::Output>(publisher.eraseToAnyPublisher()));
}

// A stream of a publisher's values from now on. The publisher's completion is not observed:
// the stream ends only when its consumer cancels or discards it, which ends the subscription.
template <class P> AsyncStream<typename P::Output> asyncStream(const P& publisher) {
    using T = typename P::Output;
    const AnyPublisher<T> source(publisher.eraseToAnyPublisher());
    return AsyncStream<T>([&source](typename AsyncStream<T>::Continuation continuation) {
        auto subscription = std::make_shared<AnyCancellable>(
            source.sink([continuation](const T& value) { continuation.yield(value); }));
        continuation.setOnTermination([subscription](StreamTermination) { subscription->cancel(); });
    });
}

} // namespace host
