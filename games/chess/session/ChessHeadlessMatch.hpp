#pragma once

#include "games/chess/session/ChessNetwork.hpp"
#include "games/chess/session/SilentChessTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace chess {

// One chess match played headlessly (see platform/headless/HeadlessMatch.hpp): a device's
// player drops a random piece on a random legal square after a short pause (and picks a
// random promotion). Seat 0 is white. `moves` counts the plies. Chess can go on for ever, so
// a match also stops after `maxPlies` plies.
struct ChessHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    ChessHeadlessMatchOptions() {
        difficulties = {platform::EmberwickAIConfiguration::easy(), platform::EmberwickAIConfiguration::easy()};
        leaveAfterMoves = 10;
        maxSeconds = 1800.0;
    }
    int maxPlies = 120;
};
using ChessHeadlessMatchReport = platform::HeadlessMatchReport<ChessCreateSessionMessageData>;

ChessHeadlessMatchReport playChessHeadlessMatch(const ChessHeadlessMatchOptions& options);

// What a chess match is played and compared on.
struct ChessMatchTraits : platform::DefaultHeadlessTraits<ChessMatchTraits, Chess> {
    using Instance = ChessNetwork;
    using Table = SilentChessTable;
    using Pages = SilentChessPages;
    using TableView = ChessTable;
    using PagesView = ChessPages;
    using Options = ChessHeadlessMatchOptions;
    using Record = ChessCreateSessionMessageData;
    static constexpr const char* refusedExecuteText = "[CHESS] - refused an executed update";

    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    // The same position, statistics and match id.
    static bool agree(const Device& device, const Device& reference);
    static bool answerPage(Device& device, std::mt19937_64& random);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a move of the other side's piece, squares off the
    // board, a king for a pawn, a forfeit for the other seat.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
    // Past `maxPlies`, once every device has applied the same moves.
    static bool stopsEarly(const Devices& devices, const Options& options);
};

} // namespace chess
