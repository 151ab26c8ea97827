#include "games/backgammon/visuals/BackgammonRelayedPiece.hpp"

namespace backgammon {

// Nothing reaches the piece unless another device's move is awaited; a drag at any other time
// is not shown.

void BackgammonRelayedPiece::setPosition(const glm::vec3& position) {
    if (!relays_) {
        return;
    }
    if (const auto checked = check_.position(position, entity_->name())) {
        entity_->setPosition(*checked);
    }
}

void BackgammonRelayedPiece::setOrientation(const glm::quat& orientation) {
    if (!relays_) {
        return;
    }
    if (const auto checked = check_.orientation(orientation, entity_->name())) {
        entity_->setOrientation(*checked);
    }
}

void BackgammonRelayedPiece::setScale(const glm::vec3& scale) {
    if (!relays_) {
        return;
    }
    if (const auto checked = check_.scale(scale, entity_->name())) {
        entity_->setScale(*checked);
    }
}

} // namespace backgammon
