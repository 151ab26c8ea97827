/*
 * Packs the caller's naming, trimming and playback settings into a view and has the source clip
 * generate a new clip from it.
 */
#include "platform/entities/AnimationClipExtraction.hpp"

#include "platform/foundation/FatalError.hpp"

namespace platform {

std::shared_ptr<const host::AnimationResource>
extract(const host::AnimationResource& source, std::string name, std::int32_t blendLayer,
        host::AnimationRepeatMode repeatMode, std::optional<double> trimStart, std::optional<double> trimEnd,
        std::optional<double> trimDuration, double offset, double delay, float speed) {
    host::AnimationView view;
    view.name = std::move(name);
    view.blendLayer = blendLayer;
    view.repeatMode = repeatMode;
    // Trim values that are not set are passed on as unset, not replaced by defaults here.
    view.trimStart = trimStart;
    view.trimEnd = trimEnd;
    view.trimDuration = trimDuration;
    view.offset = offset;
    view.delay = delay;
    view.speed = speed;
    auto clip = source.generate(view);
    // Because a null clip stops here, callers can use the result without a null check.
    if (!clip)
        fatalError("Failed to extract a part of an animation resource");
    return clip;
}

} // namespace platform
