#pragma once

#include <cstdint>
#include <memory>

namespace backgammon {

// The match's seeded dice. Every device and every replay that starts from the same seed
// draws the same dice. Copies share one source, so a die drawn through any copy advances
// the sequence for all of them (as the game state's copies must).
class BackgammonDiceSource {
public:
    explicit BackgammonDiceSource(std::int64_t seed);

    // A uniform die from 1 to 6.
    int drawDie() const;

private:
    struct Generator;
    std::shared_ptr<Generator> generator_;
};

} // namespace backgammon
