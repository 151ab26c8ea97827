#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace host {

// Something whose work can be stopped: a subscription, a pending request.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

// Owns a cancel action and runs it at most once: on cancel() or on destruction.
// Move-only. Ordered by identity, so it can live in a std::set as well as a vector:
//     subject.sink(...).store(subscriptions);
class AnyCancellable final : public Cancellable {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::function<void()> cancelAction);
    AnyCancellable(AnyCancellable&& other) noexcept;
    AnyCancellable& operator=(AnyCancellable&& other) noexcept;
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    ~AnyCancellable() override;

    // Const so that an element of a std::set can be cancelled in place.
    void cancel() const;
    void cancel() override { static_cast<const AnyCancellable&>(*this).cancel(); }

    void store(std::vector<AnyCancellable>& cancellables) &&;
    void store(std::set<AnyCancellable>& cancellables) &&;

    friend bool operator==(const AnyCancellable& a, const AnyCancellable& b) { return a.id_ == b.id_; }
    friend bool operator<(const AnyCancellable& a, const AnyCancellable& b) { return a.id_ < b.id_; }

private:
    mutable std::function<void()> cancelAction_;
    std::uint64_t id_ = 0;
};

} // namespace host
