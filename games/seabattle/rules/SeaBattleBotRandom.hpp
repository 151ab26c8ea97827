#pragma once

#include <cstdint>
#include <functional>

namespace seabattle {

// The bot's draws: from the system's unrepeatable source in play, from a seed in tests and
// tools. Probabilities are 24-bit floats in [0, 1); indices are unbiased (the shared
// randomBelow). One generator serves one computation at a time.
class SeaBattleBotRandom {
public:
    static SeaBattleBotRandom system();
    static SeaBattleBotRandom seeded(std::int64_t seed);

    std::uint64_t next() { return source_(); }
    // 24 random bits times 2^-24.
    float nextProbability();
    // A uniform index in [0, count); 0 without drawing when count is 0.
    std::uint64_t nextIndex(std::uint64_t count);

private:
    explicit SeaBattleBotRandom(std::function<std::uint64_t()> source) : source_(std::move(source)) {}
    std::function<std::uint64_t()> source_;
};

} // namespace seabattle
