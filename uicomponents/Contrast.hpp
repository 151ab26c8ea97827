#pragma once

#include "host/graphics/Rgba.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

// How far text stands out from what lies behind it, as the accessibility guidelines measure it:
// the ratio of the two colours' relative luminances (each plus 0.05), from 1 (none) to 21.
// Body text on a table or a panel needs at least `minimumTextContrast`.
inline constexpr double minimumTextContrast = 4.5;

inline double relativeLuminance(const host::Rgba& colour) {
    auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

inline double contrastRatio(const host::Rgba& a, const host::Rgba& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ui
