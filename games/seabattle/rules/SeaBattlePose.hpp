#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleOrientation.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/json/Codable.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace seabattle {

// Where a ship lies: its anchor cell and the way it points.
struct SeaBattlePose {
    GridPosition position;
    SeaBattleOrientation orientation = SeaBattleOrientation::southNorth;

    // "[westEast at (3,4)]".
    std::string debugDescription() const;

    friend bool operator==(const SeaBattlePose&, const SeaBattlePose&) = default;
};

// The cells of one ship, back end first, held in place: rule and bot queries ask for them
// thousands of times a move.
class SeaBattleShipCells {
public:
    static constexpr std::size_t capacity = 5;

    void push_back(const GridPosition& cell) { cells_[count_++] = cell; }
    const GridPosition* begin() const { return cells_.data(); }
    const GridPosition* end() const { return cells_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const GridPosition& operator[](std::size_t index) const { return cells_[index]; }
    std::vector<GridPosition> toVector() const { return {begin(), end()}; }

private:
    std::array<GridPosition, capacity> cells_{};
    std::size_t count_ = 0;
};

// The cells a ship of this type covers in the pose, back end first; the index of a cell is the
// ship's tile index there. Not clipped to any board. A coordinate that would overflow is held
// at the 64-bit limit instead: such a cell lies outside every board all the same.
SeaBattleShipCells shipCells(SeaBattleShipType type, const SeaBattlePose& pose);

HOST_CODABLE(SeaBattlePose, position, orientation)

} // namespace seabattle
