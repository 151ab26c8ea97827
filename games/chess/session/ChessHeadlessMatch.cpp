/*
 * Teaches the generic headless driver how chess is played: when a device can act, how it makes a
 * random move, which forged updates it may try, and when devices agree or a long match stops.
 * Moves go in through the game instance as a local player's drop would, so they leave as requests
 * and come back as events on the silent table. Ply counting and early stopping read that table's
 * event list, while the comparison of devices reads the creation data.
 */
#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <algorithm>

namespace chess {

using Device = ChessMatchTraits::Device;

} // namespace chess

// Every move the table is told of begins with the same event.
template <> int chess::ChessHeadlessGame::moves(const Device& device) {
    const auto events = device.table->types();
    using chess::ChessGameEventEnum;
    // Both sides count, so one move each gives 2. A promotion still counts once, because its
    // transform falls inside the same begin and end pair.
    return static_cast<int>(
        std::count(events.begin(), events.end(), ChessGameEventEnum::gameWillBeginUpdates));
}

template <> bool chess::ChessHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying();
}

template <> auto chess::ChessHeadlessGame::record(const Device& device) -> Record {
    return device.instance->currentCreationData();
}

template <> bool chess::ChessHeadlessGame::canAct(const Device& device) {
    // One square with a target is enough, so the scan ends at the first.
    for (const auto& location : chesswright::BoardLocation::all()) {
        if (!device.instance->legalTargets(location).empty())
            return true;
    }
    return false;
}

template <> void chess::ChessHeadlessGame::act(Device& device, std::mt19937_64& random) {
    std::vector<chesswright::BoardLocation> movable;
    for (const auto& location : chesswright::BoardLocation::all()) {
        if (!device.instance->legalTargets(location).empty())
            movable.push_back(location);
    }
    // There must be a movable piece to pick from, so this may run only while `canAct` holds for
    // the device.
    const auto from = platform::pickAtRandom(movable, random);
    // The piece is drawn before its target, so moves are not equally likely: with one piece of 1
    // target and another of 9, an even pick plays the single move half the time.
    const auto to = platform::pickAtRandom(device.instance->legalTargets(from), random);
    device.instance->pieceDropped(from, to, host::Transform{});
}

// An execute while not arbitrating, a move of the other side's piece, squares off the board, a
// king for a pawn, a forfeit for the other seat.
template <>
auto chess::ChessHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                                       std::mt19937_64& random) -> Forgery {
    using namespace chess;
    using Update = ChessStateUpdateMessageData;
    // The cast reads a seat number as a colour, so the enum's order has to match the seats. Seat 0
    // is white and gives black here; a device without a seat gets white.
    const ChessPieceColor other = ownSeat && static_cast<ChessPieceColor>(*ownSeat) == ChessPieceColor::white
                                      ? ChessPieceColor::black
                                      : ChessPieceColor::white;
    const auto& board = device.instance->controller().game().board;
    // A legal-looking move of the other side: its first piece with a target.
    HumanMove theirs;
    for (const auto& location : chesswright::BoardLocation::all()) {
        const auto* piece = board.pieceAt(location);
        if (piece == nullptr || toChessPieceColor(piece->color) != other)
            continue;
        auto targets = board.legalMoveLocations(location);
        if (targets.empty())
            continue;
        theirs = HumanMove{location.x(), location.y(), targets.front().x(), targets.front().y(),
                           {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},        {0, 0, 0, 1}};
        // If no piece of the other side has a target, the loop ends without this and `theirs`
        // keeps its default values.
        break;
    }
    switch (random() % 5) {
    case 0:
        // The same move as in the next case; only the wrapping as an execute differs.
        return asExecute(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{theirs, {}}}});
    case 1:
        return asRequest(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{theirs, {}}}});
    case 2: {
        HumanMove offBoard = theirs;
        // Only this coordinate changes, to a value past one edge or the other, so both bounds get
        // exercised.
        offBoard.newX = random() % 2 == 0 ? 100 : -1;
        return asRequest(Update{ChessStateUpdateType{ChessStateUpdateType::humanMove{offBoard, {}}}});
    }
    case 3:
        return asRequest(Update{ChessStateUpdateType{
            ChessStateUpdateType::pawnPromotion{PawnPromotion{ChessPieceType::king}, {}}}});
    default:
        return asRequest(Update{ChessStateUpdateType{ChessStateUpdateType::forfeit{other}}});
    }
}

namespace chess {

bool ChessMatchTraits::agree(const Device& device, const Device& reference) {
    const auto state = device.instance->currentCreationData();
    const auto expected = reference.instance->currentCreationData();
    // The match id counts too: equal positions from two different matches do not agree.
    return state.state == expected.state && state.statitics.moveMade == expected.statitics.moveMade &&
           state.statitics.capturedPieces == expected.statitics.capturedPieces &&
           state.statitics.gameResult == expected.statitics.gameResult && state.matchId == expected.matchId;
}

bool ChessMatchTraits::answerPage(Device& device, std::mt19937_64& random) {
    if (device.pages->page != SilentChessPages::Page::promotion || !device.pages->promotionChoice)
        return false;
    // Copied first, so the function stays alive while it runs even if the call makes the pages
    // replace their own.
    auto choose = device.pages->promotionChoice;
    choose(platform::pickAtRandom(device.pages->promotionChoices, random));
    return true;
}

bool ChessMatchTraits::stopsEarly(const Devices& devices, const Options& options) {
    // The first device sets the pace: with the default of 120, a match at 119 plies goes on.
    if (ChessHeadlessGame::moves(devices[0]) < options.maxPlies)
        return false;
    const auto& reference = devices[0].table->events;
    // Devices that are behind get time to take the same events. One that is no longer present is
    // skipped, or its shorter list would hold the match open.
    for (const auto& device : devices) {
        if (device.present && device.table->events.size() < reference.size())
            return false;
    }
    return true;
}

} // namespace chess

// Must stay below the specialisations above, since a member has to be specialised before its first
// implicit instantiation.
template auto chess::ChessHeadlessGame::play(const Options& options) -> Report;
