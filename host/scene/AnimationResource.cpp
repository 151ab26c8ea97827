/*
 * Samples keyframe tracks and maps play time to definition time. A clip is a window into an
 * immutable definition plus speed, offset, delay and repeat mode; derived clips share that
 * definition and differ only in these settings. A player first asks definitionTime where it is,
 * then passes the result to AnimationTrack::sample.
 */
#include "host/scene/AnimationResource.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

namespace {

// Index of the last key at or before `time` and the blend factor towards the next.
template <typename T, typename Mix>
T sampleChannel(const std::vector<float>& times, const std::vector<T>& values, double time, Mix mix) {
    // Keys are floats: compare in float, or a double just below a key would search past the end.
    const float at = static_cast<float>(time);
    // Needs at least one key, which sample checks. Times outside the keys hold the first or last
    // value.
    if (times.size() == 1 || at <= times.front())
        return values.front();
    if (at >= times.back())
        return values.back();
    // The returns above leave `at` strictly between the first and last key, so both i - 1 and i
    // are valid. With keys 0, 1, 3 and time 2, i is 2 and f is (2 - 1) / (3 - 1) = 0.5.
    auto it = std::upper_bound(times.begin(), times.end(), at);
    std::size_t i = static_cast<std::size_t>(it - times.begin());
    float t0 = times[i - 1], t1 = times[i];
    float f = t1 > t0 ? static_cast<float>((time - t0) / (t1 - t0)) : 1.0f;
    return mix(values[i - 1], values[i], f);
}

} // namespace

Transform AnimationTrack::sample(double time, const Transform& base) const {
    Transform out = base;
    auto lerp = [](const Vec3& a, const Vec3& b, float f) {
        return a + (b - a) * f;
    };
    // A channel whose counts differ is treated as empty, since key positions index the values.
    if (!translations.empty() && translations.size() == translationTimes.size())
        out.translation = sampleChannel(translationTimes, translations, time, lerp);
    if (!rotations.empty() && rotations.size() == rotationTimes.size())
        out.rotation =
            sampleChannel(rotationTimes, rotations, time,
                          [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); });
    if (!scales.empty() && scales.size() == scaleTimes.size())
        out.scale = sampleChannel(scaleTimes, scales, time, lerp);
    return out;
}

std::shared_ptr<const AnimationResource> AnimationResource::make(std::string name,
                                                                 AnimationDefinition definition) {
    auto resource = std::shared_ptr<AnimationResource>(new AnimationResource());
    resource->name_ = std::move(name);
    // Read before the definition is moved from on the next line.
    resource->windowEnd_ = std::max(0.0, definition.duration);
    resource->definition_ = std::make_shared<const AnimationDefinition>(std::move(definition));
    return resource;
}

double AnimationResource::duration() const {
    if (repeats())
        return std::numeric_limits<double>::infinity();
    // The window is in definition time, the delay in play time: a window of 2 to 6 at speed 2
    // after a delay of 1 lasts 1 + 4 / 2 = 3 seconds.
    return delay_ + (windowEnd_ - windowStart_) / speed_;
}

std::shared_ptr<const AnimationResource> AnimationResource::generate(const AnimationView& view) const {
    const double length = (windowEnd_ - windowStart_) / speed_; // this clip's own play length
    const double start = view.trimStart.value_or(0.0);
    double end = length;
    if (view.trimEnd)
        end = *view.trimEnd;
    else if (view.trimDuration)
        end = start + *view.trimDuration;
    const double slack = 1e-9 * std::max(1.0, length);
    // Written as negated comparisons so that NaN is refused too. The slack accepts an end that
    // rounding pushed just past the length.
    if (!(start >= 0.0) || !(end <= length + slack) || !(start < end))
        return nullptr;
    if (!(view.speed > 0.0f) || !std::isfinite(view.speed) || !(view.delay >= 0.0) ||
        !std::isfinite(view.offset))
        return nullptr;
    auto clip = std::shared_ptr<AnimationResource>(new AnimationResource(*this));
    clip->name_ = view.name.empty() ? name_ : view.name;
    // Trims are in this clip's play seconds. A window of 2 to 10 at speed 2 plays 4 seconds;
    // trimming it to 1 to 3 gives the window 4 to 8.
    clip->windowStart_ = windowStart_ + start * speed_;
    clip->windowEnd_ = windowStart_ + std::min(end, length) * speed_;
    // Speeds multiply, while offset, delay and repeat mode replace this clip's own.
    clip->speed_ = speed_ * static_cast<double>(view.speed);
    clip->offset_ = view.offset;
    clip->delay_ = view.delay;
    clip->repeatMode_ = view.repeatMode;
    return clip;
}

std::shared_ptr<const AnimationResource> AnimationResource::trimmed(double start, double end) const {
    AnimationView view;
    view.trimStart = start;
    view.trimEnd = end;
    view.repeatMode = repeatMode_;
    return generate(view);
}

std::shared_ptr<const AnimationResource> AnimationResource::repeatingForever() const {
    auto clip = std::shared_ptr<AnimationResource>(new AnimationResource(*this));
    clip->repeatMode_ = AnimationRepeatMode::repeat;
    return clip;
}

double AnimationResource::definitionTime(double playTime) const {
    const double length = (windowEnd_ - windowStart_) / speed_;
    // With delay 1 and offset 0.5, play time 3 gives 2.5; a repeating clip of length 2 then shows
    // 0.5.
    double t = playTime - delay_ + offset_;
    if (t < 0.0)
        t = 0.0;
    // The length check keeps fmod from dividing by zero, which would give NaN.
    if (repeats() && length > 0.0)
        t = std::fmod(t, length);
    else
        t = std::min(t, length);
    return windowStart_ + t * speed_;
}

} // namespace host
