/*
 * Builds the boards of a match and finds them by seat. The search itself lives in the const
 * boardForSeat, and the other lookups go through it. They differ in what a missing seat gives:
 * null from boardForSeat, a fatal error from board.
 */
#include "games/seabattle/rules/SeaBattleGameDataNetworked.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace seabattle {

SeaBattleGameDataNetworked SeaBattleGameDataNetworked::make(std::int64_t seatCount, std::int64_t width,
                                                            std::int64_t height, const host::UUID& matchId) {
    SeaBattleGameDataNetworked data;
    // A seat count of zero or less yields no boards, yet is stored as given.
    for (std::int64_t seat = 0; seat < seatCount; ++seat)
        data.boards.push_back(SeaBattleGameBoardNetworked::make(seat, width, height));
    data.seatCount = seatCount;
    data.matchId = matchId;
    return data;
}

const SeaBattleGameBoardNetworked* SeaBattleGameDataNetworked::boardForSeat(std::int64_t seat) const {
    const SeaBattleGameBoardNetworked* found = nullptr;
    for (const auto& board : boards) {
        // Compares the board's own seat, not its index. The pointer aims into `boards`, so adding
        // or removing boards can leave it dangling.
        if (board.seat == seat)
            found = &board;
    }
    return found;
}

SeaBattleGameBoardNetworked* SeaBattleGameDataNetworked::boardForSeat(std::int64_t seat) {
    // as_const selects the const overload; without it this would call itself endlessly.
    return const_cast<SeaBattleGameBoardNetworked*>(std::as_const(*this).boardForSeat(seat));
}

const SeaBattleGameBoardNetworked& SeaBattleGameDataNetworked::board(std::int64_t seat) const {
    const auto* found = boardForSeat(seat);
    if (!found)
        platform::fatalError("No board for seat " + std::to_string(seat));
    return *found;
}

SeaBattleGameBoardNetworked& SeaBattleGameDataNetworked::board(std::int64_t seat) {
    return const_cast<SeaBattleGameBoardNetworked&>(std::as_const(*this).board(seat));
}

} // namespace seabattle
