#pragma once

#include "host/json/Json.hpp"
#include "platform/foundation/Logging.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace platform {

// The tiebreaker of a local change made at Unix second t with 16 random bits r:
// (t + 1) * 65536 - r. Seconds outside 0 ... 2^47 - 2 are clamped, so it never overflows.
std::int64_t replicationTiebreaker(std::int64_t unixSeconds, std::uint16_t randomBits);
// The tiebreaker of a local change made now.
std::int64_t currentReplicationTiebreaker();

// A last-writer-wins register: each version carries a generation and a tiebreaker, and a
// received version replaces the held one when its (generation, tiebreaker) is not smaller.
// Two versions with equal generation and tiebreaker but different values are ordered by their
// coded form, so every device keeps the same one. Main loop only.
template <class Element> class ConflictFreeReplicationData {
public:
    struct UpdatedResult {
        Element element;
        std::int64_t generation = 0;
        std::int64_t tiebreaker = 0;
    };

    explicit ConflictFreeReplicationData(Element element) : element_(std::move(element)) {}

    const Element& element() const { return element_; }
    std::int64_t generation() const { return generation_; }
    std::int64_t tiebreaker() const { return tiebreaker_; }

    // A version received from another device: the accepted version, or nothing.
    std::optional<UpdatedResult> merge(Element element, std::int64_t generation, std::int64_t tiebreaker) {
        if (generation < generation_) {
            log("discard update since new generation: " + std::to_string(generation) +
                " is less than current generation " + std::to_string(generation_));
            return std::nullopt;
        }
        if (generation == generation_ && tiebreaker < tiebreaker_) {
            log("discard update since new tiebreaker: " + std::to_string(tiebreaker) +
                " is less than current tiebreaker " + std::to_string(tiebreaker_));
            return std::nullopt;
        }
        if (generation == generation_ && tiebreaker == tiebreaker_) {
            const auto held = host::encodeJson(element_, {.sortedKeys = true});
            const auto offered = host::encodeJson(element, {.sortedKeys = true});
            if (offered < held) {
                log("discard update since it ties with the current version and orders below it");
                return std::nullopt;
            }
        }
        assign(element, generation, tiebreaker);
        return UpdatedResult{std::move(element), generation, tiebreaker};
    }

    // A local change: the next generation with a fresh tiebreaker. At the largest generation
    // the generation stays and the tiebreaker moves past the current one instead.
    UpdatedResult update(Element element) {
        return update(std::move(element), currentReplicationTiebreaker());
    }

    UpdatedResult update(Element element, std::int64_t freshTiebreaker) {
        constexpr auto largest = std::numeric_limits<std::int64_t>::max();
        std::int64_t generation = generation_;
        std::int64_t tiebreaker = freshTiebreaker;
        if (generation_ < largest) {
            generation = generation_ + 1;
        } else {
            tiebreaker = tiebreaker_ < largest ? std::max(freshTiebreaker, tiebreaker_ + 1) : largest;
        }
        if (auto accepted = merge(element, generation, tiebreaker))
            return *accepted;
        // Only at (largest, largest) with a value that orders lower: take it anyway, it is ours.
        assign(element, generation, tiebreaker);
        return UpdatedResult{std::move(element), generation, tiebreaker};
    }

    void assign(Element element, std::int64_t generation, std::int64_t tiebreaker) {
        element_ = std::move(element);
        generation_ = generation;
        tiebreaker_ = tiebreaker;
        log("use update with generation: " + std::to_string(generation) +
            " and tiebreaker: " + std::to_string(tiebreaker));
    }

private:
    static void log(const std::string& message) { logMessage(message, LogCategory::lobby); }

    Element element_;
    std::int64_t generation_ = 0;
    std::int64_t tiebreaker_ = 0;
};

} // namespace platform
