#include "games/chess/visuals/ChessPieceSystem.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessPieceComponent.hpp"

namespace chess {

void ChessPieceSystem::update(host::Entity& entity, double deltaTime) const {
    auto* piece = entity.get<ChessPieceComponent>();
    if (piece == nullptr)
        return;
    switch (piece->state) {
    case ChessPieceComponent::State::unsnapped:
        piece->snapTimer = snapSeconds;
        piece->state = ChessPieceComponent::State::placed;
        break;
    case ChessPieceComponent::State::animatingIn:
        return;
    case ChessPieceComponent::State::placed:
    case ChessPieceComponent::State::moving:
        break;
    }
    if (piece->snapTimer < 0.0)
        return;
    // A piece somewhere off the board has no square to be held on: it is left where it is.
    if (const auto square = geometry::squareAt(entity.position())) {
        entity.setPosition(geometry::squareCentre(*square));
        entity.setOrientation(piece->restingOrientation());
    }
    piece->snapTimer -= deltaTime;
}

} // namespace chess
