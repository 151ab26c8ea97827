#pragma once

#include "host/scene/AnimationResource.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace host {

class Entity;

// One play of a clip on an entity's subtree. The scene advances it on every update and
// writes the pose to the entities and joints its tracks name.
class AnimationPlaybackController : public std::enable_shared_from_this<AnimationPlaybackController> {
public:
    static std::shared_ptr<AnimationPlaybackController> make(const std::shared_ptr<Entity>& entity,
                                                             std::shared_ptr<const AnimationResource> clip);

    const std::shared_ptr<const AnimationResource>& clip() const { return clip_; }
    std::shared_ptr<Entity> entity() const { return entity_.lock(); }

    // Seconds into the play (not into the clip's definition).
    double time() const { return time_; }
    // Jumps to a time (clamped to 0 and the clip's length) and shows that pose.
    void setTime(double time);
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    bool isPlaying() const { return !stopped_ && !paused_ && !complete_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return stopped_; }
    bool isComplete() const { return complete_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Ends the play where it is; the pose stays. No completion is reported.
    void stop() { stopped_ = true; }
    // Called once when the play reaches the clip's end by itself.
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

    // Advances by dt seconds (times the speed) unless paused or stopped. Called by the scene.
    void advance(double dt);
    void applyPose();

private:
    AnimationPlaybackController(const std::shared_ptr<Entity>& entity,
                                std::shared_ptr<const AnimationResource> clip);
    void bindTargets();

    struct Target {
        const AnimationTrack* track;
        std::weak_ptr<Entity> entity;
        long jointIndex; // -1: the entity's own transform
    };

    std::weak_ptr<Entity> entity_;
    std::shared_ptr<const AnimationResource> clip_;
    std::vector<Target> targets_;
    double time_ = 0.0;
    double speed_ = 1.0;
    bool paused_ = false;
    bool stopped_ = false;
    bool complete_ = false;
    std::function<void()> completion_;
};

} // namespace host
