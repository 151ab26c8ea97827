#include "games/backgammon/visuals/BackgammonVisualDie.hpp"

#include <glm/gtc/quaternion.hpp>

namespace backgammon {

namespace {

// The cross floats this far above a die's centre (just over its top face) and this far
// towards its owner's edge of the board (light's at +z).
constexpr float crossLift = 0.0166245f;
constexpr float crossShift = 0.0166245f;

} // namespace

BackgammonVisualDie::BackgammonVisualDie(BackgammonDiceId id, std::shared_ptr<host::Entity> root,
                                         Models models, const std::shared_ptr<host::Entity>& gameRoot)
    : id_(id), root_(std::move(root)), models_(std::move(models)),
      relayed_(std::make_shared<BackgammonRelayedPiece>(root_)) {
    for (const auto& model : {models_.normal, models_.consumed}) {
        root_->addChild(model);
    }
    gameRoot->addChild(models_.blocked);
    placeCross();
    applyModels();
}

void BackgammonVisualDie::setOrientation(const glm::quat& orientation) {
    root_->setOrientation(orientation);
    placeCross();
}

void BackgammonVisualDie::setConsumed(bool consumed) {
    consumed_ = consumed;
    models_.normal->setEnabled(!consumed_);
    models_.consumed->setEnabled(consumed_);
    models_.blocked->setEnabled(false);
}

void BackgammonVisualDie::setBlocked(bool blocked) {
    blocked_ = blocked;
    applyModels();
}

glm::vec3 BackgammonVisualDie::crossOffset() const {
    return {0.0f, crossLift, color() == BackgammonColor::light ? crossShift : -crossShift};
}

void BackgammonVisualDie::applyModels() {
    models_.normal->setEnabled(!consumed_);
    models_.consumed->setEnabled(consumed_);
    const bool cross = !consumed_ && blocked_;
    if (cross) {
        placeCross();
    }
    models_.blocked->setEnabled(cross);
}

void BackgammonVisualDie::followRoot() {
    if (models_.blocked->isEnabled() && !root_->isEnabled()) {
        models_.blocked->setEnabled(false);
    }
}

// Beside the root under the game root, unturned: the root's place and the lift and shift.
void BackgammonVisualDie::placeCross() {
    models_.blocked->setOrientation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    models_.blocked->setPosition(root_->position() + crossOffset());
}

} // namespace backgammon
