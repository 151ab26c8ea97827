#pragma once

#include "games/yacht/game/SilentYachtTable.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace yacht {

// How a headless yacht match is played: the first two seats held by devices, two bots.
struct YachtHeadlessMatchOptions : platform::HeadlessMatchOptions<4> {
    YachtHeadlessMatchOptions() {
        seatHolders = {0, 1, std::nullopt, std::nullopt};
        leaveAfterMoves = 6;
        maxSeconds = 3600.0;
    }
};

// What a yacht match is played and compared on.
struct YachtMatchTraits : platform::DefaultHeadlessTraits<YachtMatchTraits, Yacht> {
    using Table = SilentYachtTable;
    using Pages = YachtPages;
    using TableView = SilentYachtTable;
    using Options = YachtHeadlessMatchOptions;
    using Record = YachtGameStateData;
    static constexpr const char* refusedExecuteText = "Discarded invalid Yacht state update";

    static std::shared_ptr<Instance> makeInstance(Parts parts, const YachtCreateSessionMessageData& start);
    static std::shared_ptr<const YachtBotCalculator> bots(const Options& options);
    // Four seats, whatever the default.
    static YachtGameConfiguration configuration(const Options& options);
    static YachtCreateSessionMessageData start(const Options& options);
    static bool agree(const Device& device, const Device& reference);
};

// One whole yacht match of four seats played headlessly (see platform/headless/HeadlessMatch.hpp):
// a device's player throws, now and then marks a random open category before the last throw,
// and marks one after it. `moves` counts the categories marked.
using YachtHeadlessGame = platform::HeadlessGame<YachtMatchTraits>;

} // namespace yacht
