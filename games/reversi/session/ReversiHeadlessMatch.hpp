#pragma once

#include "games/reversi/session/ReversiGameInstance.hpp"
#include "games/reversi/session/SilentReversiTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <random>

namespace reversi {

// What a reversi match is played and compared on.
struct ReversiMatchTraits : platform::DefaultHeadlessTraits<ReversiMatchTraits, Reversi> {
    using Table = SilentReversiTable;
    using Pages = SilentReversiPages;
    using Options = platform::HeadlessMatchOptions<2>;
    using Record = ReversiNetworkedData;
    static constexpr const char* refusedExecuteText = "[REVERSI] - refused an executed update";

    // The same record, board and match.
    static bool agree(const Device& device, const Device& reference);
    // The pass page, pressed at once.
    static bool answerPage(Device& device, std::mt19937_64& random);
};

// One whole reversi match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player presses a random highlighted tile after a short pause, and the pass button
// when it must. `moves` counts the placements.
using ReversiHeadlessGame = platform::HeadlessGame<ReversiMatchTraits>;

} // namespace reversi
