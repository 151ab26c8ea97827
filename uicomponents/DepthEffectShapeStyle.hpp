#pragma once

#include <variant>

namespace ui {

// How the kit draws a shape with its depth effect: as an outline of a line width, or filled.
struct DepthEffectShapeStyle {
    struct stroke {
        double lineWidth = 1;
    };
    struct fill {};
    std::variant<stroke, fill> value;
};

} // namespace ui
