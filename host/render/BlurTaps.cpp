/*
 * Weighs one side of a Gaussian texel by texel, then merges neighbours into pairs for linearly
 * filtered reads.
 */
#include "host/render/BlurTaps.hpp"

#include <algorithm>
#include <cmath>

namespace host {

std::vector<BlurTap> gaussianBlurTaps(float sigma, int maxRadius) {
    const double s = std::max(static_cast<double>(sigma), 1e-2);
    const int radius = std::clamp(static_cast<int>(std::ceil(s * 3.0)), 0, std::max(maxRadius, 0));
    std::vector<double> weights(static_cast<std::size_t>(radius) + 1);
    double total = 0.0;
    for (int k = 0; k <= radius; ++k) {
        weights[static_cast<std::size_t>(k)] = std::exp(-0.5 * k * k / (s * s));
        // Texels beside the centre count twice because they are read on both sides.
        total += (k == 0 ? 1.0 : 2.0) * weights[static_cast<std::size_t>(k)];
    }
    std::vector<BlurTap> taps{{0.0f, static_cast<float>(weights[0] / total)}};
    for (int k = 1; k <= radius; k += 2) {
        const double a = weights[static_cast<std::size_t>(k)];
        // An odd radius leaves the last texel without a partner: radius 3 pairs 1 with 2 and reads
        // 3 exactly.
        const double b = k + 1 <= radius ? weights[static_cast<std::size_t>(k) + 1] : 0.0;
        taps.push_back(
            {static_cast<float>((k * a + (k + 1) * b) / (a + b)), static_cast<float>((a + b) / total)});
    }
    return taps;
}

} // namespace host
