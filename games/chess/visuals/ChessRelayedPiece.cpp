#include "games/chess/visuals/ChessRelayedPiece.hpp"

namespace chess {

// Only while another device's player may carry the piece; a drag at any other time is not shown.

void ChessRelayedPiece::setPosition(const glm::vec3& position) {
    if (!relays_)
        return;
    if (const auto checked = check_.position(position, entity_->name()))
        entity_->setPosition(*checked);
}

void ChessRelayedPiece::setScale(const glm::vec3& scale) {
    if (!relays_)
        return;
    if (const auto checked = check_.scale(scale, entity_->name()))
        entity_->setScale(*checked);
}

} // namespace chess
