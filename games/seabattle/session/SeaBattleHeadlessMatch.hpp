#pragma once

#include "games/seabattle/session/SeaBattleGameInstance.hpp"
#include "games/seabattle/session/SilentSeaBattleTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <random>

namespace seabattle {

// What a sea battle is played and compared on.
struct SeaBattleMatchTraits : platform::DefaultHeadlessTraits<SeaBattleMatchTraits, SeaBattle> {
    using Table = SilentSeaBattleTable;
    using Pages = SilentSeaBattlePages;
    using Options = platform::HeadlessMatchOptions<2>;
    using Record = SeaBattleGameSerialized;
    static constexpr const char* refusedExecuteText = "Refused executed update";
};

// One whole sea battle played headlessly (see platform/headless/HeadlessMatch.hpp): a device's
// player drops ships one by one onto legal places or shuffles the fleet, confirms it, and then
// fires at a random free cell each turn. `moves` counts the missiles fired.
using SeaBattleHeadlessGame = platform::HeadlessGame<SeaBattleMatchTraits>;

} // namespace seabattle
