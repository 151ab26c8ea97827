#pragma once

#include "games/seabattle/session/SeaBattleTable.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace seabattle::testing {

// The instance's side, as far as the table asks it: what the game allows and what the player did.
struct RecordingTableListener final : SeaBattleTableListener {
    using Type = SeaBattleShipType;
    bool placing = true;
    bool attacking = false;
    std::vector<std::pair<Type, std::optional<SeaBattlePose>>> drops;
    std::vector<Type> turns;
    std::vector<GridPosition> attacks;
    bool mayMoveShips() const override { return placing; }
    std::optional<GridPosition> blocked; // a cell the board has taken already
    bool fitsOwnBoard(Type type, const SeaBattlePose& pose) const override {
        const auto cells = shipCells(type, pose);
        return std::find(cells.begin(), cells.end(), blocked) == cells.end();
    }
    void shipDropped(Type type, std::optional<SeaBattlePose> pose) override {
        drops.emplace_back(type, pose);
    }
    void shipTurned(Type type) override { turns.push_back(type); }
    void randomPlacementPressed() override {}
    void confirmPlacementPressed() override {}
    bool mayAttack(const GridPosition& cell) const override { return attacking && cell.x != 0; }
    void attackPressed(const GridPosition& cell) override { attacks.push_back(cell); }
};

} // namespace seabattle::testing
