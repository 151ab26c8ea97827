#pragma once

#include <cstdint>
#include <string_view>

namespace reversi {

// What one square of the board holds. The raw values are part of the game's vocabulary.
enum class TileDiskState : std::uint8_t { none = 0, black = 1, white = 2 };

// The case name, also used in entity names ("Reversi Disk - black").
std::string_view toString(TileDiskState state);

// Seat 0 plays black and moves first; seat 1 plays white.
constexpr TileDiskState ownColor(int seat) {
    return seat == 1 ? TileDiskState::white : TileDiskState::black;
}
constexpr TileDiskState opponentColor(int seat) {
    return seat == 1 ? TileDiskState::black : TileDiskState::white;
}
// The seat that moves after `seat` has placed or passed.
constexpr int nextSeat(int seat) {
    return seat == 0 ? 1 : 0;
}

constexpr int boardSide = 8;
constexpr int tileCount = 64;

constexpr bool isValidSeat(int seat) {
    return seat == 0 || seat == 1;
}
constexpr bool isValidTile(int tile) {
    return tile >= 0 && tile < tileCount;
}

} // namespace reversi
