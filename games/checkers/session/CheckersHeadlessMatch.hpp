#pragma once

#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <optional>
#include <random>
#include <vector>

namespace checkers {

// How a headless checkers match is played: the platform's options, the bots' pace and a forfeit.
struct CheckersHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    CheckersHeadlessMatchOptions() { maxSeconds = 1800.0; }
    // Real seconds a bot may search for one move.
    double botSearchSeconds = 0.02;
    // Seconds of the match clock before a bot's answer leaves.
    double botAnswerSeconds = 0.3;
    // A seated device that forfeits after this many moves.
    std::optional<int> forfeitAfterMoves;
};

// The bots of a match without a runner: searching for at most `searchSeconds` and answering
// no sooner than `answerSeconds`.
std::shared_ptr<const CheckersPooledBotCalculator> headlessBots(double searchSeconds, double answerSeconds);

// What a checkers match is played and compared on.
struct CheckersMatchTraits : platform::DefaultHeadlessTraits<CheckersMatchTraits, Checkers> {
    using Table = SilentCheckersTable;
    using Pages = SilentCheckersPages;
    using Options = CheckersHeadlessMatchOptions;
    using Record = CheckersGameStateData;
    static constexpr const char* refusedExecuteText = "refused an executed update";
    static constexpr double thinkingSeconds = 0.15;

    static std::shared_ptr<const CheckersPooledBotCalculator> bots(const Options& options);
    // The same moves, ending and match identifier.
    static bool agree(const Device& device, const Device& reference);
    // The seated device forfeits once `forfeitAfterMoves` moves are made.
    static void afterFrame(Devices& devices, Options& options);
};

// One whole checkers match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player picks a random lit piece after a short pause and then a random lit square
// (by click, or by drag). Seat 0 is white, seat 1 black.
using CheckersHeadlessGame = platform::HeadlessGame<CheckersMatchTraits>;

} // namespace checkers
