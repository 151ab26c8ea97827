#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace checkers {

// White sits in seat 0 and black in seat 1; black moves first.
enum class CheckersColor : std::uint8_t { white, black };

inline constexpr std::array<CheckersColor, 2> allCheckersColors{CheckersColor::white, CheckersColor::black};

constexpr int seat(CheckersColor color) {
    return color == CheckersColor::white ? 0 : 1;
}
constexpr CheckersColor opposite(CheckersColor color) {
    return color == CheckersColor::white ? CheckersColor::black : CheckersColor::white;
}
// The colour of seat 0 or 1; any other seat is a programming error and ends the program.
CheckersColor colorForSeat(int seat);
std::string_view caseName(CheckersColor color);

// The 24 piece identities: piece00...piece11 are black's men, piece12...piece23 white's.
enum class CheckersPieceId : std::uint8_t {};

inline constexpr int checkersPieceIdCount = 24;
constexpr CheckersPieceId pieceId(int index) {
    return static_cast<CheckersPieceId>(index);
}
constexpr int index(CheckersPieceId id) {
    return static_cast<int>(id);
}
// "piece00" ... "piece23"
std::string_view caseName(CheckersPieceId id);

} // namespace checkers
