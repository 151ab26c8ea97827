#pragma once

#include "games/seabattle/session/SeaBattleGame.hpp"
#include "games/seabattle/session/SilentSeaBattleTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace seabattle {

// One whole sea battle played headlessly (see platform/headless/HeadlessMatch.hpp): a device's
// player drops ships one by one onto legal places or shuffles the fleet, confirms it, and then
// fires at a random free cell each turn. `moves` counts the missiles fired.
using HeadlessMatchOptions = platform::HeadlessMatchOptions<2>;
using HeadlessMatchReport = platform::HeadlessMatchReport<SeaBattleGameSerialized>;

HeadlessMatchReport playHeadlessMatch(const HeadlessMatchOptions& options);

// What a sea battle is played and compared on.
struct SeaBattleMatchTraits : platform::DefaultHeadlessTraits<SeaBattleMatchTraits, SeaBattle> {
    using Instance = SeaBattleGame;
    using Table = SilentSeaBattleTable;
    using Pages = SilentSeaBattlePages;
    using TableView = SeaBattleTable;
    using PagesView = SeaBattlePages;
    using Options = HeadlessMatchOptions;
    using Record = SeaBattleGameSerialized;
    static constexpr const char* refusedExecuteText = "Refused executed update";

    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a placement for a seat the device does not hold, an
    // attack off the board or out of turn, a lock of a fleet that is not complete.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace seabattle
