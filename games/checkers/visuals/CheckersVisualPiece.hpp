#pragma once

#include "games/checkers/rules/CheckersColor.hpp"
#include "games/checkers/rules/CheckersPiece.hpp"
#include "games/checkers/visuals/CheckersPieceSync.hpp"

#include "host/scene/Entity.hpp"

#include <functional>
#include <memory>

namespace checkers {

// One of the 24 pieces on the table: its root entity (the colour's model is its one child, the
// collision shape sits on the root), its identity, and the proxy through which the pick-up
// synchroniser moves it. Two pieces are the same piece when their identities are.
struct CheckersVisualPiece {
    std::shared_ptr<host::Entity> entity;
    CheckersPieceId id{};
    std::shared_ptr<CheckersPieceSyncProxy> pickupSyncProxy;

    friend bool operator==(const CheckersVisualPiece& a, const CheckersVisualPiece& b) {
        return a.id == b.id;
    }
};

} // namespace checkers

// A piece hashes as its identity.
template <> struct std::hash<checkers::CheckersVisualPiece> {
    std::size_t operator()(const checkers::CheckersVisualPiece& piece) const noexcept {
        return std::hash<int>{}(checkers::index(piece.id));
    }
};
