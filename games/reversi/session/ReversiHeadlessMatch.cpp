/*
 * Gives the generic headless match its reversi parts: when two devices agree, when a match is
 * still busy, what a player may press and which bad messages to forge. State is read through the
 * instance's getters, while moves go in only through the silent table and the pass page, so they
 * travel the same request route as a mouse press. The specialisations must stay above the explicit
 * instantiation at the end, which uses them.
 */
#include "games/reversi/session/ReversiHeadlessMatch.hpp"

#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <climits>

namespace reversi {

using Device = ReversiMatchTraits::Device;

// A pass changes neither record nor board, so the seat to move is not part of the comparison.
bool ReversiMatchTraits::agree(const Device& device, const Device& reference) {
    return device.instance->networkedData() == reference.instance->networkedData() &&
           device.instance->board() == reference.instance->board() &&
           device.instance->currentMatchID() == reference.instance->currentMatchID();
}

bool ReversiMatchTraits::answerPage(Device& device, std::mt19937_64&) {
    if (device.pages->page != SilentReversiPages::Page::pass || !device.pages->passAction)
        return false;
    // Copied first because `close` empties `passAction`; calling the member afterwards would
    // throw.
    auto pass = device.pages->passAction;
    device.pages->close();
    pass();
    return true;
}

} // namespace reversi

// The four opening disks are in the record too.
template <> int reversi::ReversiHeadlessGame::moves(const Device& device) {
    // Five recorded entries give 1, the first placement. The cast comes before the subtraction,
    // which would wrap in an unsigned type.
    return static_cast<int>(device.instance->networkedData().moves.size()) - 4;
}

template <> bool reversi::ReversiHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying() || !device.instance->isIdle();
}

template <> auto reversi::ReversiHeadlessGame::record(const Device& device) -> Record {
    return device.instance->networkedData();
}

template <> bool reversi::ReversiHeadlessGame::canAct(const Device& device) {
    // Both tests are needed: the opponent's twins fill the same list, and disabling the tiles
    // leaves the flag as it was.
    return device.table->enabledForLocalPlayer && !device.table->enabledTiles.empty() &&
           device.instance->isIdle();
}

template <> void reversi::ReversiHeadlessGame::act(Device& device, std::mt19937_64& random) {
    const auto& tiles = device.table->enabledTiles;
    device.table->press(platform::pickAtRandom(tiles, random));
}

// An execute while not arbitrating, a request for a seat the device does not hold, a tile off the
// board, an occupied square, a pass with moves left.
template <>
auto reversi::ReversiHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> own,
                                           std::mt19937_64& random) -> Forgery {
    using Update = reversi::ReversiStateUpdateMessageData;
    using reversi::BoardModel;
    using reversi::RuleKeeper;
    const auto& instance = *device.instance;
    const std::int64_t toMove = instance.currentPlayerTurnID();
    // The rules work on a copy of the board. A board equal to a default-constructed one skips them
    // and yields no moves.
    const auto moves = instance.board() == BoardModel()
                           ? std::vector<int>{}
                           : RuleKeeper(std::make_shared<BoardModel>(instance.board()))
                                 .possibleMoves(static_cast<int>(toMove));
    const std::int64_t ownSeat = own.value_or(-1);
    const std::int64_t legalTile = moves.empty() ? 0 : moves.front();
    switch (random() % 5) {
    case 0:
        return asExecute(Update{Update::placeDisk{toMove, legalTile}});
    case 1: {
        // Own seat 0 gives 1; own seat 1, or none, gives 0.
        const std::int64_t notMine = ownSeat == 0 ? 1 : 0;
        return asRequest(Update{Update::placeDisk{notMine, legalTile}});
    }
    case 2: {
        // 64 is the first tile past the end. The last two become 0, a real square, if cut to 32
        // bits before the range check.
        const std::int64_t offBoard[] = {64, -1, std::int64_t{1} << 40, INT64_MIN};
        return asRequest(Update{Update::placeDisk{ownSeat < 0 ? 0 : ownSeat, offBoard[random() % 4]}});
    }
    case 3:
        // Square 27 is taken from the opening on.
        return asRequest(Update{Update::placeDisk{ownSeat < 0 ? 0 : ownSeat, 27}});
    default:
        // A pass is forged only while the seat has a move; otherwise it would be a due pass.
        if (ownSeat >= 0 && (toMove != ownSeat || moves.empty()))
            return std::nullopt;
        return asRequest(Update{Update::pass{ownSeat < 0 ? 7 : ownSeat}});
    }
}

template auto reversi::ReversiHeadlessGame::play(const Options& options) -> Report;
