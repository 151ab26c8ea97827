#pragma once

#include "games/chess/session/ChessGameInstance.hpp"
#include "games/chess/session/SilentChessTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace chess {

// How a headless chess match is played: between easy bots, and, as chess can go on for ever,
// stopped after `maxPlies` plies.
struct ChessHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    ChessHeadlessMatchOptions() {
        difficulties = {platform::EmberwickAIConfiguration::easy(),
                        platform::EmberwickAIConfiguration::easy()};
        leaveAfterMoves = 10;
        maxSeconds = 1800.0;
    }
    int maxPlies = 120;
};

// What a chess match is played and compared on.
struct ChessMatchTraits : platform::DefaultHeadlessTraits<ChessMatchTraits, Chess> {
    using Table = SilentChessTable;
    using Pages = SilentChessPages;
    using Options = ChessHeadlessMatchOptions;
    using Record = ChessCreateSessionMessageData;
    static constexpr const char* refusedExecuteText = "[CHESS] - refused an executed update";

    // The same position, statistics and match id.
    static bool agree(const Device& device, const Device& reference);
    static bool answerPage(Device& device, std::mt19937_64& random);
    // Past `maxPlies`, once every device has applied the same moves.
    static bool stopsEarly(const Devices& devices, const Options& options);
};

// One chess match played headlessly (see platform/headless/HeadlessMatch.hpp): a device's
// player drops a random piece on a random legal square after a short pause (and picks a
// random promotion). Seat 0 is white. `moves` counts the plies.
using ChessHeadlessGame = platform::HeadlessGame<ChessMatchTraits>;

} // namespace chess
