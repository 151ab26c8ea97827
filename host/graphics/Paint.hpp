#pragma once

#include "host/graphics/Geometry.hpp"
#include "host/graphics/Rgba.hpp"

#include <variant>
#include <vector>

namespace host {

struct GradientStop {
    Rgba color;
    double location = 0; // 0..1 along the gradient
    bool operator==(const GradientStop&) const = default;
};

// Stops spread evenly from 0 to 1.
std::vector<GradientStop> evenStops(const std::vector<Rgba>& colors);

// Points in the user space of the drawing.
struct LinearGradient {
    std::vector<GradientStop> stops;
    Point start;
    Point end;
    bool operator==(const LinearGradient&) const = default;
};

struct RadialGradient {
    std::vector<GradientStop> stops;
    Point center;
    double startRadius = 0;
    double endRadius = 1;
    bool operator==(const RadialGradient&) const = default;
};

// What a fill, stroke or glyph run is painted with.
using Paint = std::variant<Rgba, LinearGradient, RadialGradient>;

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

struct StrokeStyle {
    double lineWidth = 1;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    double miterLimit = 10;
    std::vector<double> dash{}; // on/off lengths; empty for a solid line
    double dashPhase = 0;
    bool operator==(const StrokeStyle&) const = default;
};

// A drop shadow: the drawing's alpha, blurred, in `color`, offset by (dx, dy).
struct Shadow {
    Rgba color = Rgba::black(0.33f);
    double radius = 0; // blur radius in points
    double dx = 0;
    double dy = 0;
    bool operator==(const Shadow&) const = default;
};

} // namespace host
