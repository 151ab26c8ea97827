#pragma once

#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include <cstdint>

namespace hearts {

// How a bot-only match went.
struct BotMatchOutcome {
    // Bot answers the rules refused (a correct bot never gives one).
    std::int64_t refusedMoves = 0;
    std::int64_t appliedMoves = 0;
    // No seat could move although the match was not over.
    bool lockedUp = false;
    HeartsScoreLedger ledger;
};

// Four bots of seeded random difficulties play a whole match on a headless table from the seed;
// each is handed a snapshot of the state, as the engine's bot executor hands it, and every answer
// goes through the table's rules. Reproducible from the seed.
BotMatchOutcome playBotMatch(std::int64_t seed);

} // namespace hearts
