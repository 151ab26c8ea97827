/*
 * Shows a timed check mark over a square and takes it away again. show() resets the timer and the
 * scale, tick() advances both, and the entity's enabled flag is the one record of whether the mark
 * is showing, so a tick while hidden does nothing. The outer entity carries place, turn and scale;
 * the face inside it keeps a fixed quarter turn.
 */
#include "games/chess/visuals/ChessMoveCheckMark.hpp"

#include "platform/entities/EntityAudio.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace chess {

ChessMoveCheckMark::ChessMoveCheckMark(const std::shared_ptr<host::Entity>& model, host::Entity& parent,
                                       std::shared_ptr<platform::QFAudioGroup> click)
    : entity_(host::Entity::make("Chess Move Check Mark")),
      face_(model ? model->clone(true) : host::Entity::make()), click_(std::move(click)) {
    face_->setOrientation(glm::angleAxis(glm::radians(90.0f), host::Vec3(1.0f, 0.0f, 0.0f)));
    entity_->addChild(face_);
    entity_->setEnabled(false);
    parent.addChild(entity_);
}

void ChessMoveCheckMark::show(const host::Vec3& squareCentre, bool whiteSide) {
    timeLeft_ = shownSeconds;
    // Tiny but not zero, because a transform with zero scale has no inverse.
    scale_ = 0.000001f;
    const float turn = whiteSide ? glm::pi<float>() : 2.0f * glm::pi<float>();
    // The right-hand factor applies first: the tilt about x, then the turn about the vertical.
    entity_->setOrientation(glm::angleAxis(turn, host::Vec3(0.0f, 1.0f, 0.0f)) *
                            glm::angleAxis(glm::radians(tiltDegrees), host::Vec3(1.0f, 0.0f, 0.0f)));
    entity_->setPosition(squareCentre + host::Vec3(0.0f, height, 0.0f));
    entity_->setScale(host::Vec3(scale_));
    entity_->setEnabled(true);
    if (click_)
        platform::playAudio(*entity_, click_);
}

void ChessMoveCheckMark::hide() {
    timeLeft_ = 0.0;
    entity_->setEnabled(false);
}

void ChessMoveCheckMark::tick(double deltaTime) {
    if (!isShown())
        return;
    timeLeft_ -= deltaTime;
    // Ticks of 0.1 s give about 0.4, 0.8 and then 1, where the cap holds.
    scale_ = std::min(scale_ + growthRate * static_cast<float>(deltaTime), 1.0f);
    entity_->setScale(host::Vec3(scale_));
    if (timeLeft_ <= 0.0)
        hide();
}

} // namespace chess
