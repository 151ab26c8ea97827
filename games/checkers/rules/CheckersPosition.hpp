#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace checkers {

// A square of the board: column x and row y, both 0...7. Only squares with odd x + y are used.
struct CheckersPosition {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool isOnBoard() const { return x >= 0 && x < 8 && y >= 0 && y < 8; }

    friend bool operator==(const CheckersPosition&, const CheckersPosition&) = default;
};

// "(x, y)"
std::string toString(const CheckersPosition& position);

} // namespace checkers

template <> struct std::hash<checkers::CheckersPosition> {
    std::size_t operator()(const checkers::CheckersPosition& p) const noexcept {
        return std::hash<std::int64_t>{}(p.x * 8 + p.y);
    }
};
