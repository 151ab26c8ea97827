#pragma once

#include "host/json/Date.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace wordgamecore {

// The reducer's clock.
struct DateGenerator {
    std::function<host::Date()> generate;

    static DateGenerator live() {
        return {[] {
            return host::Date::now();
        }};
    }
    static DateGenerator constant(host::Date date) {
        return {[date] {
            return date;
        }};
    }
};

// Any 64-bit generator behind one interface; the reducer draws from it only when shuffling.
struct AnyRandomNumberGenerator {
    std::function<std::uint64_t()> nextValue;

    template <class G> static AnyRandomNumberGenerator wrapping(G generator) {
        auto shared = std::make_shared<G>(std::move(generator));
        return {[shared] {
            return shared->next();
        }};
    }
    std::uint64_t next() { return nextValue(); }
};

// One per puzzle instance, shared by all its reductions (main loop only).
struct Dependencies {
    AnyRandomNumberGenerator rng;
    DateGenerator dateGenerator;

    // The instance's dependencies: SplitMix64 from state 0, so every run shuffles alike.
    static std::shared_ptr<Dependencies> live() {
        return std::make_shared<Dependencies>(
            Dependencies{AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}), DateGenerator::live()});
    }
};

} // namespace wordgamecore
