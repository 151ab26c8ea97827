#pragma once

#include <vector>

namespace host {

// One texture read of a separable Gaussian blur: how far from the pixel (in texels along the
// blur's direction, read on both sides but for the first) and with what weight.
struct BlurTap {
    float offset = 0.0f;
    float weight = 0.0f;
    bool operator==(const BlurTap&) const = default;
};
// Handed to the shader as an array of vec2.
static_assert(sizeof(BlurTap) == 2 * sizeof(float));

// The reads of a Gaussian of `sigma` texels, cut at three sigmas (at most `maxRadius` texels),
// weights summing to one. Two neighbouring texels are read as one, between them, where a
// linearly filtered read blends them in their weights' proportion: half the reads of one per
// texel, which matters on a software rasteriser, where a glass panel's blur is read again
// whenever the table behind it changes. The first tap is the pixel itself.
std::vector<BlurTap> gaussianBlurTaps(float sigma, int maxRadius = 48);

} // namespace host
