#pragma once

#include "host/scene/AnimationResource.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Cuts a view out of a loaded clip as an independent clip (the asset loader trims a clip to
// its description's range this way). A view the engine cannot build ends the program.
std::shared_ptr<const host::AnimationResource>
extract(const host::AnimationResource& source, std::string name, std::int32_t blendLayer,
        host::AnimationRepeatMode repeatMode, std::optional<double> trimStart, std::optional<double> trimEnd,
        std::optional<double> trimDuration, double offset, double delay, float speed);

} // namespace platform
