#pragma once

#include "games/reversi/session/ReversiEntryPoint.hpp"
#include "games/reversi/session/SilentReversiTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace reversi {

// One whole reversi match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player presses a random highlighted tile after a short pause, and the pass button
// when it must. `moves` counts the placements.
using HeadlessMatchOptions = platform::HeadlessMatchOptions<2>;
using HeadlessMatchReport = platform::HeadlessMatchReport<ReversiNetworkedData>;

HeadlessMatchReport playHeadlessMatch(const HeadlessMatchOptions& options);

// What a reversi match is played and compared on.
struct ReversiMatchTraits : platform::DefaultHeadlessTraits<ReversiMatchTraits, Reversi> {
    using Instance = ReversiEntryPoint;
    using Table = SilentReversiTable;
    using Pages = SilentReversiPages;
    using TableView = ReversiTable;
    using PagesView = ReversiPages;
    using Options = HeadlessMatchOptions;
    using Record = ReversiNetworkedData;
    static constexpr const char* refusedExecuteText = "[REVERSI] - refused an executed update";

    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    static bool agree(const Device& device, const Device& reference);
    static bool answerPage(Device& device, std::mt19937_64& random);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a request for a seat the device does not hold, a tile
    // off the board, an occupied square, a pass with moves left.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace reversi
