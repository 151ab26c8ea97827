#pragma once

#include "host/graphics/Paint.hpp"
#include "host/ui/LayoutTypes.hpp"

#include <variant>
#include <vector>

namespace host::ui {

// A point in a view's own rectangle, (0, 0) top-leading to (1, 1) bottom-trailing.
struct UnitPoint {
    double x = 0.5;
    double y = 0.5;
    static constexpr UnitPoint center() { return {0.5, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint topLeading() { return {0, 0}; }
    static constexpr UnitPoint topTrailing() { return {1, 0}; }
    static constexpr UnitPoint bottomLeading() { return {0, 1}; }
    static constexpr UnitPoint bottomTrailing() { return {1, 1}; }
    Point in(const Rect& r) const { return {r.x + x * r.width, r.y + y * r.height}; }
    bool operator==(const UnitPoint&) const = default;
};

// Gradients given in unit points of whatever they fill.
struct LinearGradientStyle {
    std::vector<GradientStop> stops;
    UnitPoint startPoint = UnitPoint::top();
    UnitPoint endPoint = UnitPoint::bottom();
    bool operator==(const LinearGradientStyle&) const = default;
};

struct RadialGradientStyle {
    std::vector<GradientStop> stops;
    UnitPoint center = UnitPoint::center();
    double startRadius = 0;
    double endRadius = 100;
    bool operator==(const RadialGradientStyle&) const = default;
};

// What shapes, text and symbols are filled with.
using ShapeStyle = std::variant<Rgba, LinearGradientStyle, RadialGradientStyle>;

// The style as a raster paint over `rect`.
host::Paint resolve(const ShapeStyle& style, const Rect& rect);
// A style with its opacity multiplied (colours and every gradient stop).
ShapeStyle withOpacity(const ShapeStyle& style, double opacity);

} // namespace host::ui
