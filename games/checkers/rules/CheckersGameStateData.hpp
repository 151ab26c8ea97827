#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace checkers {

// A square on the wire.
struct CheckersPositionData {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const CheckersPositionData&, const CheckersPositionData&) = default;
};

// One executed move (a step or one jump), reduced to its squares.
struct CheckersMoveData {
    CheckersPositionData from;
    CheckersPositionData to;
    friend bool operator==(const CheckersMoveData&, const CheckersMoveData&) = default;
};

// An ending the board cannot show. The integer codes are the JSON form.
enum class CheckersForcedEndingReason : std::int64_t {
    none = 0,
    whiteForfeited = 1,
    blackForfeited = 2,
    agreedDraw = 3
};

// A running match as its move history and forced ending; replayed from the starting position.
struct CheckersGameStateData {
    std::vector<CheckersMoveData> moves;
    CheckersForcedEndingReason endingReason = CheckersForcedEndingReason::none;
    friend bool operator==(const CheckersGameStateData&, const CheckersGameStateData&) = default;
};

} // namespace checkers
