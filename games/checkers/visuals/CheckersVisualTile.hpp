#pragma once

#include "games/checkers/rules/CheckersPosition.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace checkers {

// One square of the board: the entity touches land on, and its glows. The pick-up glow lies
// under a piece that may be picked; the drop glow (or its brighter hovered twin, while the
// pointer is over the square) on a square the picked piece may move to. A glow of 0 is hidden;
// its strength is its scale.
class CheckersVisualTile {
public:
    CheckersVisualTile(CheckersPosition square, const host::Entity& pickupGlowModel,
                       const host::Entity& dropGlowModel, const host::Entity& hoveredDropGlowModel);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const CheckersPosition& square() const { return square_; }

    float pickupGlow() const { return pickupGlow_; }
    void setPickupGlow(float value);
    float dropGlow() const { return dropGlow_; }
    void setDropGlow(float value);
    bool isHovered() const { return isHovered_; }
    void setHovered(bool hovered);

    // Two tiles are the same tile when they stand for the same square.
    friend bool operator==(const CheckersVisualTile& a, const CheckersVisualTile& b) {
        return a.square_ == b.square_;
    }

private:
    void showDropGlows();

    CheckersPosition square_;
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::Entity> pickupGlowEntity_;
    std::shared_ptr<host::Entity> dropGlowEntity_;
    std::shared_ptr<host::Entity> hoveredDropGlowEntity_;
    std::shared_ptr<host::Entity> dropGlowContainer_;
    float pickupGlow_ = 0.0f;
    float dropGlow_ = 0.0f;
    bool isHovered_ = false;
};

} // namespace checkers

// A tile hashes as its square: x, then y.
template <> struct std::hash<checkers::CheckersVisualTile> {
    std::size_t operator()(const checkers::CheckersVisualTile& tile) const noexcept {
        return std::hash<checkers::CheckersPosition>{}(tile.square());
    }
};
