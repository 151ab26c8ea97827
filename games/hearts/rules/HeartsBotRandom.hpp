#pragma once

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <cstddef>
#include <cstdint>

namespace hearts {

// The bot's random choices, behind an interface so that tests can script them.
class HeartsBotRandom {
public:
    virtual ~HeartsBotRandom() = default;
    // A uniform number in [0, 1] inclusive: an integer drawn from 0 ... 2^24, times 2^-24.
    virtual double draw() = 0;
    // A uniform index below `count` (count > 0).
    virtual std::size_t index(std::size_t count) = 0;
};

// Draws from any of the shared generators.
template <platform::RandomNumberGenerator G> class GeneratorHeartsBotRandom final : public HeartsBotRandom {
public:
    explicit GeneratorHeartsBotRandom(G generator) : generator_(std::move(generator)) {}

    double draw() override {
        constexpr std::int64_t steps = std::int64_t{1} << 24;
        return static_cast<double>(platform::randomInClosedRange(generator_, 0, steps)) /
               static_cast<double>(steps);
    }

    std::size_t index(std::size_t count) override {
        return static_cast<std::size_t>(platform::randomBelow(generator_, count));
    }

private:
    G generator_;
};

// The system's secure source; safe from any thread, so bots of several seats may share it.
using SystemHeartsBotRandom = GeneratorHeartsBotRandom<platform::PsuedoRandomNumberGenerator>;
// Reproducible bots (simulations, tests); one thread at a time.
using SeededHeartsBotRandom = GeneratorHeartsBotRandom<platform::SeededRandomNumberGenerator>;

} // namespace hearts
