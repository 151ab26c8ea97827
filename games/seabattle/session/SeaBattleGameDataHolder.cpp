/*
 * Answers questions about a match by joining the replicated boards with this device's slots and
 * avatars; nothing is cached, so each answer follows a restore or a slot change at once.
 */
#include "games/seabattle/session/SeaBattleGameDataHolder.hpp"

namespace seabattle {

std::optional<std::int64_t> SeaBattleGameDataHolder::localSeat() const {
    // Seats are tried in ascending order, so if seats 0 and 1 are both local, the answer is 0.
    for (std::int64_t seat = 0; seat < match.gameDataNetworked.seatCount; ++seat) {
        if (local.playerSlots.isLocalPlayerSlot(seat))
            return seat;
    }
    return std::nullopt;
}

const SeaBattleGameBoardNetworked* SeaBattleGameDataHolder::localBoard() const {
    const auto seat = localSeat();
    return seat ? match.gameDataNetworked.boardForSeat(*seat) : nullptr;
}

std::optional<SeaBattlePose> SeaBattleGameDataHolder::shipPose(std::int64_t seat,
                                                               SeaBattleShipType type) const {
    const auto* board = match.gameDataNetworked.boardForSeat(seat);
    // This check comes first because at() throws for a missing key.
    if (!board || !board->hasShip(type))
        return std::nullopt;
    return board->ships.at(type).pose;
}

SeaBattleBotVisuals* SeaBattleGameDataHolder::botVisuals(std::int64_t seat) {
    const auto found = local.botVisuals.find(seat);
    return found == local.botVisuals.end() ? nullptr : &found->second;
}

SeaBattleGameStatistics SeaBattleGameDataHolder::statistics() const {
    return SeaBattleGameStatistics(match.gameDataNetworked.boards, match.gameDataNetworked.seatCount);
}

} // namespace seabattle
