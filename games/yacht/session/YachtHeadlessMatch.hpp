#pragma once

#include "games/yacht/session/SilentYachtTable.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace yacht {

// One whole yacht match of four seats played headlessly (see platform/headless/HeadlessMatch.hpp):
// a device's player throws, now and then marks a random open category before the last throw,
// and marks one after it. `moves` counts the categories marked.
struct YachtHeadlessMatchOptions : platform::HeadlessMatchOptions<4> {
    YachtHeadlessMatchOptions() {
        seatHolders = {0, 1, std::nullopt, std::nullopt};
        leaveAfterMoves = 6;
        maxSeconds = 3600.0;
    }
};
using YachtHeadlessMatchReport = platform::HeadlessMatchReport<YachtGameStateData>;

YachtHeadlessMatchReport playYachtHeadlessMatch(const YachtHeadlessMatchOptions& options);

// What a yacht match is played and compared on.
struct YachtMatchTraits : platform::DefaultHeadlessTraits<YachtMatchTraits, Yacht> {
    using Instance = YachtGameInstance;
    using Table = SilentYachtTable;
    using Pages = YachtPages;
    using TableView = SilentYachtTable;
    using PagesView = YachtPages;
    using Options = YachtHeadlessMatchOptions;
    using Record = YachtGameStateData;
    static constexpr const char* refusedExecuteText = "Discarded invalid Yacht state update";

    static std::shared_ptr<Instance> makeInstance(Parts parts, const YachtCreateSessionMessageData& start);
    static std::shared_ptr<const YachtBotCalculator> bots(const Options& options);
    // Four seats, whatever the default.
    static YachtGameConfiguration configuration(const Options& options);
    static YachtCreateSessionMessageData start(const Options& options);
    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    // The rules state: sheets, turn and dice.
    static Record record(const Device& device);
    static bool agree(const Device& device, const Device& reference);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a mark for another seat, a throw in another seat's turn.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace yacht
