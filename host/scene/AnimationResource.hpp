#pragma once

#include "host/scene/SceneMath.hpp"
#include "host/scene/Transform.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Keyframes of one node or joint, addressed by name. Channels interpolate linearly
// (rotations spherically); an empty channel leaves that part of the transform alone.
struct AnimationTrack {
    std::string target;
    std::vector<float> translationTimes;
    std::vector<Vec3> translations;
    std::vector<float> rotationTimes;
    std::vector<Quat> rotations;
    std::vector<float> scaleTimes;
    std::vector<Vec3> scales;

    // The pose at `time` seconds; channels without keys take the value from `base`.
    Transform sample(double time, const Transform& base) const;
};

// The authored content of an animation: its tracks and its length in seconds.
struct AnimationDefinition {
    std::vector<AnimationTrack> tracks;
    double duration = 0.0;
};

enum class AnimationRepeatMode { none, repeat };

// The settings of a view over an animation: a trimmed window, an offset into it,
// a delay before it, a speed and a repeat mode.
struct AnimationView {
    std::string name;
    std::optional<double> trimStart;
    std::optional<double> trimEnd;
    std::optional<double> trimDuration;
    double offset = 0.0;
    double delay = 0.0;
    float speed = 1.0f;
    AnimationRepeatMode repeatMode = AnimationRepeatMode::none;
    int blendLayer = 0;
};

// A playable clip, shared by every player. Views over it make new, independent clips.
class AnimationResource {
public:
    static std::shared_ptr<const AnimationResource> make(std::string name, AnimationDefinition definition);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const AnimationDefinition>& definition() const { return definition_; }
    // Seconds one play lasts; infinite for a clip that repeats without end.
    double duration() const;
    bool repeats() const { return repeatMode_ == AnimationRepeatMode::repeat; }

    // A new clip from a view over this one. Null when the engine cannot build it: a
    // window outside the clip or empty, a non-positive speed or a negative delay.
    std::shared_ptr<const AnimationResource> generate(const AnimationView& view) const;
    // Shorthands over `generate`.
    std::shared_ptr<const AnimationResource> trimmed(double start, double end) const;
    std::shared_ptr<const AnimationResource> repeatingForever() const;

    // Time in the definition that a play of this clip shows at `playTime` seconds.
    double definitionTime(double playTime) const;

private:
    AnimationResource() = default;

    std::string name_;
    std::shared_ptr<const AnimationDefinition> definition_;
    double windowStart_ = 0.0; // in definition time
    double windowEnd_ = 0.0;
    double offset_ = 0.0; // in clip time
    double delay_ = 0.0;
    double speed_ = 1.0;
    AnimationRepeatMode repeatMode_ = AnimationRepeatMode::none;
};

} // namespace host
