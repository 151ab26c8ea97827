#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {
// Steps that add up to a phase's length in floating point may fall a hair short of it.
constexpr double slack = 1e-9;
} // namespace

SeaBattleShipSinker::SeaBattleShipSinker(std::shared_ptr<host::Entity> wreck, Pose afloat, Pose sunk,
                                         std::vector<glm::vec3> parts,
                                         std::function<void(const glm::vec3&)> explode,
                                         std::function<void()> beginSinking)
    : wreck_(std::move(wreck)), afloat_(afloat), sunk_(sunk), parts_(std::move(parts)),
      explode_(std::move(explode)), beginSinking_(std::move(beginSinking)) {}

bool SeaBattleShipSinker::tick(double deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0)
        deltaTime = 0.0;
    switch (phase_) {
    case Phase::initialWait:
        time_ += deltaTime;
        if (time_ >= initialWaitSeconds - slack) {
            time_ -= initialWaitSeconds; // the rest counts towards the first blast
            phase_ = Phase::exploding;
        }
        return false;
    case Phase::exploding:
        time_ += deltaTime;
        if (time_ < partSeconds - slack && nextPart_ < parts_.size())
            return false;
        if (nextPart_ < parts_.size() && explode_)
            explode_(parts_[nextPart_]);
        ++nextPart_;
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
        const float d = static_cast<float>(std::min(time_ / sinkSeconds, 1.0));
        // Turned, never added component by component: the wreck keeps its shape.
        wreck_->setPosition(glm::mix(afloat_.position, sunk_.position, d));
        wreck_->setOrientation(glm::normalize(glm::slerp(afloat_.orientation, sunk_.orientation, d)));
        if (time_ < sinkSeconds - slack)
            return false;
        phase_ = Phase::done;
        return true;
    }
    case Phase::done:
        return true;
    }
    return true;
}

void SeaBattleShipSinker::finish() {
    if (phase_ != Phase::sinking && phase_ != Phase::done && beginSinking_)
        beginSinking_();
    phase_ = Phase::done;
    wreck_->setPosition(sunk_.position);
    wreck_->setOrientation(sunk_.orientation);
}

} // namespace seabattle
