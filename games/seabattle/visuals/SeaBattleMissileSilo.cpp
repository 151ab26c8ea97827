/*
 * Runs a silo's hatch by stepping a paused clip from tick, and derives from that clip's progress
 * whether the waiting missile is seen. Opening, closing and the immediate setting all go through
 * play, which replaces the playback and refreshes the missile; launch hides it until the silo is
 * next opened.
 */
#include "games/seabattle/visuals/SeaBattleMissileSilo.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"

#include <algorithm>

namespace seabattle {

SeaBattleMissileSilo::SeaBattleMissileSilo(const Models& models, const std::shared_ptr<host::Entity>& parent,
                                           const glm::vec3& position, SeaBattleSoundPlayer play)
    : models_(models), silo_(cloneNamed(models.silo, "SeaBattle Missile Silo")),
      missile_(cloneNamed(models.missile, "SeaBattle Silo Missile")), play_(std::move(play)) {
    silo_->setPosition(position);
    const auto placement = silo_->findEntity("MissilePlacement");
    (placement ? placement : silo_)->addChild(missile_);
    parent->addChild(silo_);
    // Shut: the closing clip's last instant.
    this->play(models_.close, 1e9);
}

// Callers set open_ and launched_ first, because showMissile at the end reads both. A null clip
// leaves no playback, and openness then follows open_ alone.
void SeaBattleMissileSilo::play(const std::shared_ptr<const host::AnimationResource>& clip, double at) {
    playback_.reset();
    if (clip) {
        // Not handed to the scene: the silo's own tick sets the time, on the main loop's clock.
        playback_ = host::AnimationPlaybackController::make(silo_, clip);
        playback_->pause();
        playback_->setTime(at);
    }
    showMissile();
}

void SeaBattleMissileSilo::open() {
    if (open_)
        return;
    open_ = true;
    launched_ = false;
    silo_->stopAllAnimations();
    play(models_.open, 0.0);
    if (play_)
        play_(SeaBattleSound::hatchOpen, *silo_);
}

void SeaBattleMissileSilo::close() {
    if (!open_)
        return;
    open_ = false;
    silo_->stopAllAnimations();
    play(models_.close, 0.0);
    if (play_)
        play_(SeaBattleSound::hatchClose, *silo_);
}

void SeaBattleMissileSilo::setOpenImmediately(bool open) {
    open_ = open;
    launched_ = false;
    // A time far past the end counts as a clip fully run, so tick leaves it alone and openness is
    // exactly 1 or 0.
    play(open ? models_.open : models_.close, 1e9);
}

glm::vec3 SeaBattleMissileSilo::launch() {
    const host::Entity* parent = silo_->parent();
    // Measured in the space of the silo's parent, where the silo itself is placed.
    const glm::vec3 from = missile_->position(parent);
    launched_ = true;
    showMissile();
    return from;
}

void SeaBattleMissileSilo::tick(double deltaTime) {
    if (!playback_ || playback_->time() >= playback_->clip()->duration())
        return;
    // A negative frame time never rewinds the clip, and a long stall advances it by at most one
    // second.
    playback_->setTime(playback_->time() + std::clamp(deltaTime, 0.0, 1.0));
    showMissile();
}

float SeaBattleMissileSilo::openness() const {
    if (!playback_)
        return open_ ? 1.0f : 0.0f;
    const double length = playback_->clip()->duration();
    // With a 2 s clip at 0.5 s the run is 0.25: openness is 0.25 while opening and 0.75 while
    // closing. A clip of no length counts as finished.
    const float run =
        length > 0.0 ? static_cast<float>(std::clamp(playback_->time() / length, 0.0, 1.0)) : 1.0f;
    return open_ ? run : 1.0f - run;
}

void SeaBattleMissileSilo::showMissile() {
    // The missile stands in the silo from the opening on, and is out of sight once it is shut.
    missile_->setEnabled(!launched_ && openness() > 0.0f);
}

} // namespace seabattle
