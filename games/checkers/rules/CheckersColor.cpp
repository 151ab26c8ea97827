/*
 * Maps seats to colours, and colours and piece ids to their text names, stopping the program on a
 * seat or id out of range.
 */
#include "games/checkers/rules/CheckersColor.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace checkers {

namespace {

// Indexed by piece id, so the order must follow the ids.
constexpr std::array<std::string_view, checkersPieceIdCount> pieceNames{
    "piece00", "piece01", "piece02", "piece03", "piece04", "piece05", "piece06", "piece07",
    "piece08", "piece09", "piece10", "piece11", "piece12", "piece13", "piece14", "piece15",
    "piece16", "piece17", "piece18", "piece19", "piece20", "piece21", "piece22", "piece23",
};

} // namespace

CheckersColor colorForSeat(int seatNumber) {
    for (CheckersColor color : allCheckersColors) {
        if (seat(color) == seatNumber)
            return color;
    }
    platform::fatalError("trying to get a color from a seat that is not available");
}

std::string_view caseName(CheckersColor color) {
    return color == CheckersColor::white ? "white" : "black";
}

std::string_view caseName(CheckersPieceId id) {
    // The id type is a bare 8-bit number, so a value such as 24 can be formed; the check keeps it
    // from reading past the table.
    const int i = index(id);
    if (i < 0 || i >= checkersPieceIdCount)
        platform::fatalError("no such checkers piece id");
    return pieceNames[static_cast<std::size_t>(i)];
}

} // namespace checkers
