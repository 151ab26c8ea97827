#pragma once

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <cstddef>
#include <cstdint>

namespace yacht {

// The bot's random draws (its random marks and the outcomes of its throws), behind an
// interface so that tests and simulations can seed them.
class YachtBotRandom {
public:
    virtual ~YachtBotRandom() = default;
    // A number in [0, 1) from 24 random bits.
    virtual float unitFloat() = 0;
    // A number in [lower, upper], both included, in steps of 2^-24 of the span.
    virtual float inClosedRange(float lower, float upper) = 0;
    // A uniform index below count (count > 0).
    virtual std::size_t index(std::size_t count) = 0;
    // A die face 1 ... 6.
    virtual std::int64_t dieFace() = 0;
};

template <platform::RandomNumberGenerator G> class GeneratorYachtBotRandom final : public YachtBotRandom {
public:
    explicit GeneratorYachtBotRandom(G generator) : generator_(std::move(generator)) {}

    float unitFloat() override { return static_cast<float>(generator_.next() >> 40) * 0x1.0p-24f; }
    float inClosedRange(float lower, float upper) override {
        constexpr std::int64_t steps = std::int64_t{1} << 24;
        const auto step = platform::randomInClosedRange(generator_, 0, steps);
        return lower + (upper - lower) * (static_cast<float>(step) / static_cast<float>(steps));
    }
    std::size_t index(std::size_t count) override {
        return static_cast<std::size_t>(platform::randomBelow(generator_, count));
    }
    std::int64_t dieFace() override { return platform::randomInClosedRange(generator_, 1, 6); }

private:
    G generator_;
};

// The system's source; safe from any thread, so the bots of several seats may share it.
using SystemYachtBotRandom = GeneratorYachtBotRandom<platform::PsuedoRandomNumberGenerator>;
// Reproducible draws for simulations and tests; one thread at a time.
using SeededYachtBotRandom = GeneratorYachtBotRandom<platform::SeededRandomNumberGenerator>;

} // namespace yacht
