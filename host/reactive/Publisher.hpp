#pragma once

#include "host/reactive/Cancellable.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace host {

// The value of publishers that carry no value (a bare "something happened").
struct Void {
    friend bool operator==(Void, Void) { return true; }
};

// How a publisher ended: normally, or with a failure.
struct Completion {
    std::exception_ptr failure;
    bool isFailure() const { return static_cast<bool>(failure); }
    static Completion finished() { return {}; }
    static Completion failed(std::exception_ptr error) { return {std::move(error)}; }
};

// The receiving end of a subscription. Either function may be empty.
template <class T> struct Subscriber {
    std::function<void(const T&)> receive;
    std::function<void(const Completion&)> complete;
};

// The sink() shorthands every publisher offers, written over its own subscribe():
//     template <class T> class Subject : public PublisherSinks<Subject<T>, T> {
//         AnyCancellable subscribe(Subscriber<T> subscriber) const;
//     };
template <class Self, class T> class PublisherSinks {
public:
    AnyCancellable sink(std::function<void(const T&)> receiveValue) const {
        return self().subscribe({std::move(receiveValue), nullptr});
    }
    AnyCancellable sink(std::function<void(const Completion&)> receiveCompletion,
                        std::function<void(const T&)> receiveValue) const {
        return self().subscribe({std::move(receiveValue), std::move(receiveCompletion)});
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// A type-erased source of values: subscribing hands back the subscription, which ends when
// the AnyCancellable is cancelled or destroyed. Cheap to copy.
template <class T> class AnyPublisher : public PublisherSinks<AnyPublisher<T>, T> {
public:
    using Output = T;
    using SubscribeFunction = std::function<AnyCancellable(Subscriber<T>)>;

    explicit AnyPublisher(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    AnyCancellable subscribe(Subscriber<T> subscriber) const { return subscribe_(std::move(subscriber)); }

    const AnyPublisher& eraseToAnyPublisher() const { return *this; }

    // Each value transformed.
    template <class F> AnyPublisher<std::invoke_result_t<F&, const T&>> map(F transform) const {
        using U = std::invoke_result_t<F&, const T&>;
        auto upstream = *this;
        return AnyPublisher<U>([upstream, transform](Subscriber<U> downstream) {
            auto receive = downstream.receive;
            return upstream.subscribe({[receive, transform](const T& value) mutable {
                                           if (receive) {
                                               receive(transform(value));
                                           }
                                       },
                                       downstream.complete});
        });
    }

    // Only the first value, then a normal completion; the upstream subscription ends there.
    AnyPublisher first() const {
        auto upstream = *this;
        return AnyPublisher([upstream](Subscriber<T> downstream) {
            struct Link {
                bool done = false;
                AnyCancellable upstream;
            };
            auto link = std::make_shared<Link>();
            std::weak_ptr<Link> weakLink = link;
            auto subscription = upstream.subscribe({[weakLink, downstream](const T& value) {
                                                        auto held = weakLink.lock();
                                                        if (!held || held->done) {
                                                            return;
                                                        }
                                                        held->done = true;
                                                        if (downstream.receive) {
                                                            downstream.receive(value);
                                                        }
                                                        if (downstream.complete) {
                                                            downstream.complete(Completion::finished());
                                                        }
                                                        held->upstream.cancel();
                                                    },
                                                    [weakLink, downstream](const Completion& completion) {
                                                        auto held = weakLink.lock();
                                                        if (!held || held->done) {
                                                            return;
                                                        }
                                                        held->done = true;
                                                        if (downstream.complete) {
                                                            downstream.complete(completion);
                                                        }
                                                    }});
            if (link->done) {
                subscription.cancel(); // the value came while subscribing
            } else {
                link->upstream = std::move(subscription);
            }
            return AnyCancellable([link] { link->upstream.cancel(); });
        });
    }

private:
    SubscribeFunction subscribe_;
};

} // namespace host
