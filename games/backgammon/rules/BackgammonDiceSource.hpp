#pragma once

#include <cstdint>
#include <memory>

namespace backgammon {

// The match's seeded dice. Every device and every replay that starts from the same seed
// draws the same dice. Copies share one source, so a die drawn through any copy advances
// the sequence for all of them (as the game state's copies must). Not locked, as no rules code
// is: the copies of one source are used on one thread at a time (the match's on the main loop,
// a bot's replays within its decisions, which the bot executor runs one at a time).
class BackgammonDiceSource {
public:
    explicit BackgammonDiceSource(std::int64_t seed);

    // A uniform die from 1 to 6.
    int drawDie() const;
    // A source of its own that goes on from where this one stands: a state kept aside (a
    // cached replay) must not advance, or be advanced by, the copies it hands out.
    BackgammonDiceSource detached() const;

private:
    struct Generator;
    std::shared_ptr<Generator> generator_;
};

} // namespace backgammon
