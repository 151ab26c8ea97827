/*
 * Supplies what the platform's headless match needs to know about checkers: its bots, when two
 * devices agree, when a device is busy, and how a simulated player acts or forges an update. A
 * simulated turn takes two calls of `act`, with the table's highlights as the only memory between
 * them: the first presses a pickable square, the second reads the selected square and sends it to
 * a destination. Real moves go through the table's input, while forgeries are built directly as
 * messages.
 */
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <climits>

namespace checkers {

using Device = CheckersMatchTraits::Device;

// The limits are set while the calculator is still mutable; callers receive it as const and share
// it unchanged.
std::shared_ptr<const CheckersPooledBotCalculator> headlessBots(double searchSeconds, double answerSeconds) {
    auto calculator = std::make_shared<CheckersPooledBotCalculator>(Checkers::defaultConfiguration());
    calculator->searchTimeLimit = searchSeconds;
    calculator->minimumAnswerSeconds = answerSeconds;
    return calculator;
}

std::shared_ptr<const CheckersPooledBotCalculator> CheckersMatchTraits::bots(const Options& options) {
    return headlessBots(options.botSearchSeconds, options.botAnswerSeconds);
}

// The board and the ending reason are compared besides the record, so two devices with equal
// records but different positions still count as disagreeing.
bool CheckersMatchTraits::agree(const Device& device, const Device& reference) {
    const CheckersGame& one = *device.instance->game;
    const CheckersGame& other = *reference.instance->game;
    return one.gameState().stateData() == other.gameState().stateData() &&
           one.gameState().board() == other.gameState().board() &&
           one.gameState().endingReason() == other.gameState().endingReason() &&
           one.currentMatchID() == other.currentMatchID();
}

} // namespace checkers

template <> int checkers::CheckersHeadlessGame::moves(const Device& device) {
    return static_cast<int>(device.instance->game->gameState().moves().size());
}

// A finished match stays busy until its last move has been shown.
template <> bool checkers::CheckersHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying() || !device.instance->game->isIdle();
}

template <> auto checkers::CheckersHeadlessGame::record(const Device& device) -> Record {
    return device.instance->game->gameState().stateData();
}

// The input listener keeps `pickable` filled while a piece is selected, so this holds for both
// steps of a turn. After sending a legal move it shows empty highlights, which keeps the device
// from acting again before the execution arrives.
template <> bool checkers::CheckersHeadlessGame::canAct(const Device& device) {
    return !device.table->highlights.pickable.empty() && device.instance->game->isIdle();
}

template <> void checkers::CheckersHeadlessGame::act(Device& device, std::mt19937_64& random) {
    using namespace checkers;
    const CheckersTurnHighlights& lit = device.table->highlights;
    if (!lit.selected) {
        device.table->press(platform::pickAtRandom(lit.pickable, random));
        return;
    }
    const CheckersPosition from = *lit.selected;
    const CheckersPosition to = platform::pickAtRandom(lit.destinations, random);
    // About one move in three is dragged, the rest are pressed, so both ways of input are
    // exercised.
    if (random() % 3 == 0)
        device.table->drag(from, to);
    else
        device.table->press(to);
}

// An execute while not arbitrating, a move for the seat the device does not hold, a square off the
// board, an illegal move, a forfeit for the other colour.
template <>
auto checkers::CheckersHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                                             std::mt19937_64& random) -> Forgery {
    using namespace checkers;
    using Update = CheckersStateUpdateMessageData;
    const CheckersGameState& state = device.instance->game->gameState();
    const bool ownTurn = ownSeat && *ownSeat == seat(state.currentTurn());
    const auto& moves = state.possibleMoves();
    switch (random() % 5) {
    case 0: {
        // Needs a move that is legal right now, so that being an execute is the only thing wrong
        // with the message.
        if (moves.empty())
            return std::nullopt;
        const CheckersMove& m = moves.front();
        return asExecute(Update{Update::move{m.from.x, m.from.y, m.to.x, m.to.y}});
    }
    case 1: {
        // A legal move of the other side: only forged while that side is to move.
        if (ownTurn || moves.empty())
            return std::nullopt;
        const CheckersMove& m = moves.front();
        return asRequest(Update{Update::move{m.from.x, m.from.y, m.to.x, m.to.y}});
    }
    case 2: {
        // Both a source and a target coordinate are off the board, drawn independently, for
        // example (-1, 2) to (3, 8). The two huge values have zero in their low 32 bits, so
        // narrowing them before the range check would turn them into a valid 0.
        const std::int64_t offBoard[] = {8, -1, std::int64_t{1} << 40, INT64_MIN};
        return asRequest(Update{Update::move{offBoard[random() % 4], 2, 3, offBoard[random() % 4]}});
    }
    case 3:
        // A man never moves three rows.
        return asRequest(Update{Update::move{1, 2, 4, 5}});
    default: {
        // Seat 0 plays white, so its device forges black's forfeit; a device without a seat forges
        // white's.
        const CheckersColor notMine =
            ownSeat ? opposite(colorForSeat(static_cast<int>(*ownSeat))) : CheckersColor::white;
        return asRequest(Update{Update::forfeit{notMine}});
    }
    }
}

namespace checkers {

// The count is read from the first device. With a limit of 10, frames showing 0 to 9 moves return
// early, and the first one showing 10 or more asks for the forfeit. Clearing the option makes it
// happen once; when no present device holds a seat, the option stays set and the next frame tries
// again.
void CheckersMatchTraits::afterFrame(Devices& devices, Options& options) {
    if (!options.forfeitAfterMoves || CheckersHeadlessGame::moves(devices[0]) < *options.forfeitAfterMoves)
        return;
    for (auto& device : devices) {
        if (device.present && (device.slots->isLocalPlayerSlot(0) || device.slots->isLocalPlayerSlot(1))) {
            device.instance->handleInGameUIEvent(CheckersInGameEvent::forfeit);
            options.forfeitAfterMoves.reset();
            return;
        }
    }
}

} // namespace checkers

// Has to come after the specialisations above, because instantiating `play` earlier would use
// those members before they are specialised.
template auto checkers::CheckersHeadlessGame::play(const Options& options) -> Report;
