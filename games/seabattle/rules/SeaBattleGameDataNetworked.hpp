#pragma once

#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"

#include "host/json/Codable.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <vector>

namespace seabattle {

// The replicated state of a match, identical on every device and changed only by executed
// updates: one board per seat (board i belongs to seat i) and the match's identifier, which
// keys its statistics row.
struct SeaBattleGameDataNetworked {
    std::vector<SeaBattleGameBoardNetworked> boards;
    // Kept and coded with the data; the fighting state keeps its own turn.
    std::int64_t currentSeat = 0;
    std::int64_t seatCount = 0;
    host::UUID matchId;

    // Seats 0 .. seatCount-1, each with an empty, unlocked board of width x height.
    static SeaBattleGameDataNetworked make(std::int64_t seatCount, std::int64_t width, std::int64_t height,
                                           const host::UUID& matchId);

    // The board of the seat (the last one when several claim it), or null.
    const SeaBattleGameBoardNetworked* boardForSeat(std::int64_t seat) const;
    SeaBattleGameBoardNetworked* boardForSeat(std::int64_t seat);

    // The same for a seat our own code knows to exist: a missing board is a programming error.
    const SeaBattleGameBoardNetworked& board(std::int64_t seat) const;
    SeaBattleGameBoardNetworked& board(std::int64_t seat);

    friend bool operator==(const SeaBattleGameDataNetworked&, const SeaBattleGameDataNetworked&) = default;
};

HOST_CODABLE(SeaBattleGameDataNetworked, boards, currentSeat, seatCount, matchId)

} // namespace seabattle
