#pragma once

#include "uicomponents/Swatches.hpp"

#include <glm/vec4.hpp>

#include <cstdint>

namespace ui {

// A colour handed to drawing code, 3D labels and materials: sRGB red, green, blue and alpha.
struct UIColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // The low 24 bits as 0xRRGGBB, each channel divided by 255; higher bits are ignored.
    static UIColor initHex(std::uint64_t hex, double alpha = 1.0);

    // (red, green, blue, alpha) as four floats.
    glm::vec4 components() const;

    friend bool operator==(const UIColor&, const UIColor&) = default;

    // The interface's named colours (the view palette's values).
    using QFSwatches = Swatches<UIColor>;
};

} // namespace ui
