#pragma once

#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace checkers {

// One whole checkers match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player picks a random lit piece after a short pause and then a random lit square
// (by click, or by drag). Seat 0 is white, seat 1 black.
struct CheckersHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    CheckersHeadlessMatchOptions() { maxSeconds = 1800.0; }
    // Real seconds a bot may search for one move.
    double botSearchSeconds = 0.02;
    // Seconds of the match clock before a bot's answer leaves.
    double botAnswerSeconds = 0.3;
    // A seated device that forfeits after this many moves.
    std::optional<int> forfeitAfterMoves;
};
using CheckersHeadlessMatchReport = platform::HeadlessMatchReport<CheckersGameStateData>;

CheckersHeadlessMatchReport playCheckersHeadlessMatch(const CheckersHeadlessMatchOptions& options);

// The bots of a match without a runner: searching for at most `searchSeconds` and answering
// no sooner than `answerSeconds`.
std::shared_ptr<const CheckersBotCalculator> headlessBots(double searchSeconds, double answerSeconds);

// What a checkers match is played and compared on.
struct CheckersMatchTraits : platform::DefaultHeadlessTraits<CheckersMatchTraits, Checkers> {
    using Instance = CheckersGameInstance;
    using Table = SilentCheckersTable;
    using Pages = SilentCheckersPages;
    using TableView = CheckersTable;
    using PagesView = CheckersPages;
    using Options = CheckersHeadlessMatchOptions;
    using Record = CheckersGameStateData;
    static constexpr const char* refusedExecuteText = "refused an executed update";
    static constexpr double thinkingSeconds = 0.15;

    static std::shared_ptr<const CheckersBotCalculator> bots(const Options& options);
    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    // The same moves, ending and match identifier.
    static bool agree(const Device& device, const Device& reference);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, a move for the seat the device does not hold, a square
    // off the board, an illegal move, a forfeit for the other colour.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
    // The seated device forfeits once `forfeitAfterMoves` moves are made.
    static void afterFrame(Devices& devices, Options& options);
};

} // namespace checkers
