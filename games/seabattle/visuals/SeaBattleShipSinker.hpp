#pragma once

#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include "host/scene/Entity.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace seabattle {

// The end of a sunk ship: a short wait, one explosion at each of its parts' explosion locators,
// 0.1 s apart (at most one a frame), in a random order, each with one of the attacker's buttons
// on the ship (in an order of their own); then the wreck settles 0.014 into the water for 1.5 s,
// heeling over, and its completion runs once when it lies still. It runs on the frames' time
// steps alone.
class SeaBattleShipSinker final : public SeaBattleTickable {
public:
    static constexpr double initialWaitSeconds = 0.5;
    static constexpr double partSeconds = 0.1;
    static constexpr double sinkSeconds = 1.5;

    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // `explode` is called with each part's locator in turn, and with each explosion the next of `buttons`
    // is touched (none when it is empty; else it holds a button for every part); `beginSinking`
    // when the wreck starts to go down from `afloat` (relative to the wreck's parent) to where
    // `sunkPose` has it; `onComplete` once it lies there, 1.5 s later (not when `finish` puts it
    // there at once, nor when the ticker drops the job).
    SeaBattleShipSinker(std::shared_ptr<host::Entity> wreck, Pose afloat,
                        std::vector<std::shared_ptr<host::Entity>> explosionLocators,
                        std::vector<std::function<void()>> buttons,
                        std::function<void(const std::shared_ptr<host::Entity>&)> explode,
                        std::function<void()> beginSinking, std::function<void()> onComplete = nullptr);

    // Where a wreck that went down from `afloat` lies.
    static Pose sunkPose(const Pose& afloat);
    // The parts' locators in the order they blow up.
    const std::vector<std::shared_ptr<host::Entity>>& explosionLocators() const { return parts_; }

    Kind kind() const override { return Kind::shipSinker; }
    const host::Entity* movedEntity() const override { return wreck_.get(); }
    // Advances by one frame; true once the wreck lies still.
    bool tick(double deltaTime) override;
    const std::shared_ptr<host::Entity>& wreck() const { return wreck_; }
    // Puts the wreck where it ends at once.
    void finish();

private:
    enum class Phase { initialWait, exploding, sinking, done };

    std::shared_ptr<host::Entity> wreck_;
    Pose afloat_, sunk_;
    std::vector<std::shared_ptr<host::Entity>> parts_;
    std::vector<std::function<void()>> buttons_;
    std::function<void(const std::shared_ptr<host::Entity>&)> explode_;
    std::function<void()> beginSinking_;
    std::function<void()> onComplete_;
    Phase phase_ = Phase::initialWait;
    std::size_t nextPart_ = 0;
    double time_ = 0.0;
};

} // namespace seabattle
