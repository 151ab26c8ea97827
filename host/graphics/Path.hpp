#pragma once

#include "host/graphics/Geometry.hpp"

#include <variant>
#include <vector>

typedef struct _cairo cairo_t;

namespace host {

enum class FillRule { nonZero, evenOdd };

// A vector outline: subpaths of lines, curves and arcs, recorded as values so that two equal
// paths compare equal (the 2D layer redraws only what changed).
class Path {
public:
    struct MoveTo {
        Point p;
        bool operator==(const MoveTo&) const = default;
    };
    struct LineTo {
        Point p;
        bool operator==(const LineTo&) const = default;
    };
    struct CurveTo {
        Point c1, c2, p;
        bool operator==(const CurveTo&) const = default;
    };
    // An arc around `center` from `startAngle` to `endAngle` (radians, 0 along +x); `clockwise`
    // as seen on the screen (y down). A line joins the current point to the arc's start.
    struct Arc {
        Point center;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool clockwise = true;
        bool operator==(const Arc&) const = default;
    };
    struct Close {
        bool operator==(const Close&) const = default;
    };
    using Element = std::variant<MoveTo, LineTo, CurveTo, Arc, Close>;

    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& quadTo(Point control, Point p);
    Path& curveTo(Point c1, Point c2, Point p);
    Path& addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    Path& close();

    Path& addRect(const Rect& r);
    // Corner radius clamped to half the shorter side. A continuous corner blends into the edges
    // with a smoothly changing curvature (the "squircle" look) instead of a circular arc.
    Path& addRoundedRect(const Rect& r, double radius, bool continuous = false);
    Path& addRoundedRect(const Rect& r, double topLeft, double topRight, double bottomRight,
                         double bottomLeft);
    Path& addEllipse(const Rect& r);
    Path& addCapsule(const Rect& r);
    Path& addPath(const Path& other);

    static Path rect(const Rect& r) { return Path().addRect(r); }
    static Path roundedRect(const Rect& r, double radius, bool continuous = false) {
        return Path().addRoundedRect(r, radius, continuous);
    }
    static Path ellipse(const Rect& r) { return Path().addEllipse(r); }
    static Path capsule(const Rect& r) { return Path().addCapsule(r); }

    // Every point mapped through `t`. Arcs become curves when `t` is not a similarity.
    Path transformed(const AffineTransform& t) const;

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    // The bounding box of the outline (control points included for curves).
    Rect bounds() const;
    bool contains(Point p, FillRule rule = FillRule::nonZero) const;

    // Replays the outline on a Cairo context (a new path is started first).
    void apply(cairo_t* cr) const;

    bool operator==(const Path&) const = default;

private:
    std::vector<Element> elements_;
};

} // namespace host
