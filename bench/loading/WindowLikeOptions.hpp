#pragma once
// What a window on a software rasteriser chooses, unless set to compare: the 3D layer at 0.7 of
// the frame's size (PLAYDEN_BENCH_SCENE_SCALE), drawn at 0.35 while much of it changes
// (PLAYDEN_BENCH_MOVING_SCALE), then sharp again a band per frame over 8 frames
// (PLAYDEN_BENCH_SHARPENING_STEPS), with the cheaper shading path (PLAYDEN_BENCH_CHEAP_SHADING);
// parts that animate with time drawn again every 0.1 s (PLAYDEN_BENCH_ANIMATED_INTERVAL).
#include "host/render/Renderer.hpp"

#include <cstdlib>

namespace bench {

inline host::RendererOptions windowLikeOptions() {
    const auto setting = [](const char* name, float otherwise) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::strtof(value, nullptr) : otherwise;
    };
    return host::RendererOptions{
        .movingScale = setting("PLAYDEN_BENCH_MOVING_SCALE", 0.35f),
        .animatedInterval = setting("PLAYDEN_BENCH_ANIMATED_INTERVAL", 0.1f),
        .sharpeningSteps = static_cast<int>(setting("PLAYDEN_BENCH_SHARPENING_STEPS", 8.0f)),
        .sceneScale = setting("PLAYDEN_BENCH_SCENE_SCALE", 0.7f),
        .cheapShading = static_cast<int>(setting("PLAYDEN_BENCH_CHEAP_SHADING", 1.0f))};
}

} // namespace bench
