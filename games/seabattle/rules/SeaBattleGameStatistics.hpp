#pragma once

#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

// The figures of one match, by side: White is seat 0, Black seat 1. A side's figures count
// its own missiles, which land on the other seat's board.
struct SeaBattleGameStatistics {
    std::int64_t missilesFiredWhite = 0;
    std::int64_t missilesHitWhite = 0;
    std::int64_t missilesMissedWhite = 0;
    std::int64_t shipsSunkWhite = 0;
    std::int64_t missilesFiredBlack = 0;
    std::int64_t missilesHitBlack = 0;
    std::int64_t missilesMissedBlack = 0;
    std::int64_t shipsSunkBlack = 0;
    // The seat that destroyed the other fleet; -1 while none has.
    std::int64_t winnerIndex = -1;
    // "White", "Black", or nothing while the match goes on.
    std::optional<std::string> winner;

    SeaBattleGameStatistics() = default;

    // From the boards: each board's attack points are the missiles of the seat after it (in
    // seat order, wrapping). A point fired twice counts twice; a point off the board counts as
    // fired and missed. A side without a board keeps zeros, so a short or odd snapshot gives
    // figures, never a stop.
    SeaBattleGameStatistics(const std::vector<SeaBattleGameBoardNetworked>& boards, std::int64_t seatCount);

    friend bool operator==(const SeaBattleGameStatistics&, const SeaBattleGameStatistics&) = default;
};

} // namespace seabattle
