#pragma once

#include "games/klondike/rules/KlondikeSettings.hpp"

#include <cstdint>
#include <span>

namespace klondike {

// The six fixed tables of deal seeds, one per difficulty and draw mode. Every seed is a deal the
// solver of tools/klondikesolver wins in that draw mode; it writes the tables (see its README) as
// the data files seeds/*.txt, which the build compiles in. Their order is data too: a daily
// challenge picks its seed by position, so the one-card tables must never change once released.
struct KlondikeSeedTables {
    enum class Level { easy, medium, hard };

    static std::span<const std::int64_t> table(Level level, KlondikeGameMode gameMode);
};

} // namespace klondike
