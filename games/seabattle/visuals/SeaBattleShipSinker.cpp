/*
 * Runs a wreck through a wait, its explosions and its sinking, one step per tick, until it is
 * done. The constructor works out the end pose and shuffles parts and buttons, which one shared
 * index then walks in pairs. A single clock, time_, is zeroed before the explosions and again
 * before the sinking. finish jumps to the end pose from whatever phase the job is in.
 */
#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"

#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace seabattle {

namespace {

template <typename T> void shuffle(std::vector<T>& items) {
    std::random_device device;
    std::mt19937 random(device());
    std::shuffle(items.begin(), items.end(), random);
}

} // namespace

SeaBattleShipSinker::SeaBattleShipSinker(std::shared_ptr<host::Entity> wreck, Pose afloat,
                                         std::vector<std::shared_ptr<host::Entity>> parts,
                                         std::vector<std::function<void()>> buttons,
                                         std::function<void(const std::shared_ptr<host::Entity>&)> explode,
                                         std::function<void()> beginSinking, std::function<void()> onComplete)
    : wreck_(std::move(wreck)), afloat_(afloat), sunk_(sunkPose(afloat)), parts_(std::move(parts)),
      buttons_(std::move(buttons)), explode_(std::move(explode)), beginSinking_(std::move(beginSinking)),
      onComplete_(std::move(onComplete)) {
    // The parts and the buttons each in an order of their own.
    shuffle(parts_);
    shuffle(buttons_);
}

SeaBattleShipSinker::Pose SeaBattleShipSinker::sunkPose(const Pose& afloat) {
    return {afloat.position - glm::vec3(0.0f, geometry::sunkDepth, 0.0f),
            geometry::sunkOrientation(afloat.orientation)};
}

bool SeaBattleShipSinker::tick(double deltaTime) {
    // A NaN added to time_ would stay there and fail every comparison, so the wait would never
    // end.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0)
        deltaTime = 0.0;
    switch (phase_) {
    case Phase::initialWait:
        time_ += deltaTime;
        if (time_ >= initialWaitSeconds) {
            // The first explosion still waits its own partSeconds, so it comes about 0.6 s in.
            time_ = 0.0;
            phase_ = Phase::exploding;
        }
        return false;
    case Phase::exploding:
        time_ += deltaTime;
        // With no parts there is nothing to wait for, and this tick goes on to the sinking.
        if (time_ < partSeconds && nextPart_ < parts_.size())
            return false;
        if (nextPart_ < buttons_.size() && buttons_[nextPart_])
            buttons_[nextPart_]();
        if (nextPart_ < parts_.size() && explode_)
            explode_(parts_[nextPart_]);
        ++nextPart_;
        // A 0.25 s frame sets off one part and leaves 0.15 s, enough for the next frame to set off
        // another however short it is.
        if (nextPart_ < parts_.size()) {
            time_ -= partSeconds; // the rest carries over to the next part
            return false;
        }
        time_ = 0.0;
        phase_ = Phase::sinking;
        if (beginSinking_)
            beginSinking_();
        wreck_->setPosition(afloat_.position);
        wreck_->setOrientation(afloat_.orientation);
        return false;
    case Phase::sinking: {
        time_ += deltaTime;
        // Capped at 1 so a long last frame cannot overshoot; at 0.75 s the wreck is halfway down.
        const float d = static_cast<float>(std::min(time_ / sinkSeconds, 1.0));
        wreck_->setPosition(afloat_.position + d * (sunk_.position - afloat_.position));
        wreck_->setOrientation(geometry::sunkOrientation(afloat_.orientation, d));
        if (time_ < sinkSeconds)
            return false;
        phase_ = Phase::done;
        if (onComplete_)
            onComplete_();
        return true;
    }
    case Phase::done:
        return true;
    }
    return true;
}

void SeaBattleShipSinker::finish() {
    // Skipped once the sinking has begun, so beginSinking_ runs at most once.
    if (phase_ != Phase::sinking && phase_ != Phase::done && beginSinking_)
        beginSinking_();
    phase_ = Phase::done;
    wreck_->setPosition(sunk_.position);
    wreck_->setOrientation(sunk_.orientation);
}

} // namespace seabattle
