#pragma once

#include "host/reactive/Publisher.hpp"
#include "host/reactive/SubjectCore.hpp"

#include <memory>
#include <optional>
#include <type_traits>

namespace host {

// Hands every sent value to the current subscribers, in subscription order; keeps nothing for
// later ones. After a completion it sends nothing more, and a new subscriber only receives the
// completion. Copies share one subject.
template <class T> class PassthroughSubject : public PublisherSinks<PassthroughSubject<T>, T> {
public:
    using Output = T;

    PassthroughSubject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}

    void send(const T& value) const { core_->send(value); }
    void send() const requires std::is_same_v<T, Void> { core_->send(Void{}); }
    void send(const Completion& completion) const { core_->complete(completion); }

    AnyCancellable subscribe(Subscriber<T> subscriber) const {
        return core_->add(std::move(subscriber), std::nullopt);
    }

    AnyPublisher<T> eraseToAnyPublisher() const {
        auto core = core_;
        return AnyPublisher<T>(
            [core](Subscriber<T> subscriber) { return core->add(std::move(subscriber), std::nullopt); });
    }

    std::size_t subscriberCount() const { return core_->subscriberCount(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace host
