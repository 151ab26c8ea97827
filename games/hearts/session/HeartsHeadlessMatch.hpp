#pragma once

#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace hearts {

// One whole hearts match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player presses a random card it may play after a short pause. `moves` counts the
// tricks played; the deal follows the seed, so a failing match can be replayed.
struct HeartsHeadlessMatchOptions : platform::HeadlessMatchOptions<4> {
    HeartsHeadlessMatchOptions() {
        seatHolders = {1, std::nullopt, std::nullopt, std::nullopt};
        leaveAfterMoves = 5;
        maxSeconds = 1200.0;
    }
};
using HeartsHeadlessMatchReport = platform::HeadlessMatchReport<HeartsGameStateData>;

HeartsHeadlessMatchReport playHeartsHeadlessMatch(const HeartsHeadlessMatchOptions& options);

// What a hearts match is played and compared on.
struct HeartsMatchTraits : platform::DefaultHeadlessTraits<HeartsMatchTraits, Hearts> {
    using Instance = HeartsGameInstance;
    using Table = SilentHeartsTable;
    using Pages = SilentHeartsPages;
    using TableView = HeartsTableView;
    using PagesView = HeartsPages;
    using Options = HeartsHeadlessMatchOptions;
    using Record = HeartsGameStateData;
    static constexpr const char* refusedExecuteText = "[HEARTS] - refused an executed update";

    static HeartsCreateSessionMessageData start(const Options& options);
    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    // The same table and ledger, and the same match.
    static bool agree(const Device& device, const Device& reference);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a move of another seat's card, a card onto another
    // seat's pile, a pick-up of another seat's cards.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace hearts
