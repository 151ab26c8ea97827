#pragma once

#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace hearts {

// How a headless hearts match is played: the first seat held by device 1, three bots.
struct HeartsHeadlessMatchOptions : platform::HeadlessMatchOptions<4> {
    HeartsHeadlessMatchOptions() {
        seatHolders = {1, std::nullopt, std::nullopt, std::nullopt};
        leaveAfterMoves = 5;
        maxSeconds = 1200.0;
    }
};

// What a hearts match is played and compared on.
struct HeartsMatchTraits : platform::DefaultHeadlessTraits<HeartsMatchTraits, Hearts> {
    using Table = SilentHeartsTable;
    using Pages = SilentHeartsPages;
    using Options = HeartsHeadlessMatchOptions;
    using Record = HeartsGameStateData;
    static constexpr const char* refusedExecuteText = "refused an executed update";

    static HeartsCreateSessionMessageData start(const Options& options);
    // The same table and ledger, and the same match.
    static bool agree(const Device& device, const Device& reference);
};

// One whole hearts match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player presses a random card it may play after a short pause. `moves` counts the
// tricks played; the deal follows the seed, so a failing match can be replayed.
using HeartsHeadlessGame = platform::HeadlessGame<HeartsMatchTraits>;

} // namespace hearts
