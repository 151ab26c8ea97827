/*
 * Binds each track of a clip to the entity or joint it names, once, at construction; after that it
 * only moves time and writes poses. advance adds to time_ step by step and setTime jumps, and both
 * then call applyPose, which turns play time into definition time through the clip. Entities are
 * held weakly, so a playback never keeps its subtree alive.
 */
#include "host/scene/AnimationPlaybackController.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"

#include <algorithm>
#include <cmath>

namespace host {

std::shared_ptr<AnimationPlaybackController>
AnimationPlaybackController::make(const std::shared_ptr<Entity>& entity,
                                  std::shared_ptr<const AnimationResource> clip) {
    return std::shared_ptr<AnimationPlaybackController>(
        new AnimationPlaybackController(entity, std::move(clip)));
}

AnimationPlaybackController::AnimationPlaybackController(const std::shared_ptr<Entity>& entity,
                                                         std::shared_ptr<const AnimationResource> clip)
    : entity_(entity), clip_(std::move(clip)) {
    bindTargets();
}

namespace {

// Finds a joint or an entity of that name in the subtree, joints first, pre-order.
bool findTarget(Entity& e, const std::string& name, std::shared_ptr<Entity>& entity, long& joint) {
    if (e.isModelEntity()) {
        if (auto index = static_cast<ModelEntity&>(e).jointIndex(name)) {
            entity = e.shared_from_this();
            joint = static_cast<long>(*index);
            return true;
        }
    }
    // The first match ends the search, so when names repeat only the earliest one in pre-order is
    // animated.
    if (e.name() == name) {
        entity = e.shared_from_this();
        joint = -1;
        return true;
    }
    for (const auto& child : e.children()) {
        if (findTarget(*child, name, entity, joint))
            return true;
    }
    return false;
}

} // namespace

void AnimationPlaybackController::bindTargets() {
    auto root = entity_.lock();
    if (!root || !clip_)
        return;
    // Each Target points straight into the definition's tracks, which stay valid because clip_
    // holds the definition. Tracks without a match are dropped, and names are not looked up again
    // later.
    for (const AnimationTrack& track : clip_->definition()->tracks) {
        std::shared_ptr<Entity> target;
        long joint = -1;
        if (findTarget(*root, track.target, target, joint))
            targets_.push_back(Target{&track, target, joint});
    }
}

void AnimationPlaybackController::applyPose() {
    if (!clip_)
        return;
    const double at = clip_->definitionTime(time_);
    for (const Target& target : targets_) {
        auto e = target.entity.lock();
        if (!e)
            continue;
        if (target.jointIndex < 0) {
            // The current transform is the base, so channels without keys keep whatever the entity
            // has now.
            e->setTransform(target.track->sample(at, e->transform()));
        } else {
            auto& joints = static_cast<ModelEntity&>(*e).jointTransforms();
            auto i = static_cast<std::size_t>(target.jointIndex);
            if (i < joints.size())
                joints[i] = target.track->sample(at, joints[i]);
        }
    }
}

void AnimationPlaybackController::setTime(double time) {
    const double length = clip_ ? clip_->duration() : 0.0;
    double t = std::isfinite(time) ? std::max(0.0, time) : 0.0;
    // A repeating clip has infinite length and so gets no upper clamp.
    if (std::isfinite(length))
        t = std::min(t, length);
    time_ = t;
    applyPose();
}

void AnimationPlaybackController::advance(double dt) {
    if (!isPlaying() || !clip_)
        return;
    time_ += dt * speed_;
    const double length = clip_->duration();
    bool ended = false;
    if (std::isfinite(length) && time_ >= length) {
        // Clamped so that the last pose shown is exactly the end, however large the step was.
        time_ = length;
        ended = true;
    }
    applyPose();
    if (ended) {
        complete_ = true;
        // Moved to a local first, so the callback can install another completion without
        // destroying the function that is running.
        if (auto completion = std::move(completion_))
            completion();
    }
}

} // namespace host
