/*
 * Records drawing steps as a list of elements and replays them into a Cairo context. The shape
 * builders reduce to moves, lines, curves, arcs and closes, and apply() is the one place that
 * turns these into Cairo calls. Bounds, containment and transformation replay the path into a
 * scratch context and let Cairo do the geometry. That context is shared by the queries of a
 * thread, so each query finishes with it before another begins.
 */
#include "host/graphics/Path.hpp"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace host {

namespace {
constexpr double pi = std::numbers::pi;

// A throwaway context for geometric queries (bounds, containment).
cairo_t* scratchContext() {
    // One context per thread, so queries on different threads need no lock. The 1x1 surface does
    // not limit them, since path extents and fill tests ignore the surface's size. Path and matrix
    // are reset here, but other state, such as the fill rule, carries over from the last query.
    thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    thread_local cairo_t* cr = cairo_create(surface);
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    return cr;
}
} // namespace

Path& Path::moveTo(Point p) {
    elements_.emplace_back(MoveTo{p});
    return *this;
}
Path& Path::lineTo(Point p) {
    elements_.emplace_back(LineTo{p});
    return *this;
}
Path& Path::quadTo(Point control, Point p) {
    // A quadratic curve as the cubic with the same shape; it needs the current point.
    Point start{};
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (auto* m = std::get_if<MoveTo>(&*it)) {
            start = m->p;
            break;
        }
        if (auto* l = std::get_if<LineTo>(&*it)) {
            start = l->p;
            break;
        }
        if (auto* c = std::get_if<CurveTo>(&*it)) {
            start = c->p;
            break;
        }
        if (auto* a = std::get_if<Arc>(&*it)) {
            // An arc stores no end point, so it is worked out from the end angle: centre (10, 10),
            // radius 5 and angle pi/2 end at (10, 15), below the centre.
            start = {a->center.x + a->radius * std::cos(a->endAngle),
                     a->center.y + a->radius * std::sin(a->endAngle)};
            break;
        }
    }
    // Each cubic control point lies two thirds of the way from an end point to the quadratic one.
    // From (0, 0) with control (3, 6) to (6, 0), they are (2, 4) and (4, 4).
    Point c1 = start + (control - start) * (2.0 / 3.0);
    Point c2 = p + (control - p) * (2.0 / 3.0);
    return curveTo(c1, c2, p);
}
Path& Path::curveTo(Point c1, Point c2, Point p) {
    elements_.emplace_back(CurveTo{c1, c2, p});
    return *this;
}
// Angles are in radians, and clockwise is as seen on screen. When replayed, Cairo joins the
// current point to the arc's start with a straight line.
Path& Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    elements_.emplace_back(Arc{center, radius, startAngle, endAngle, clockwise});
    return *this;
}
Path& Path::close() {
    elements_.emplace_back(Close{});
    return *this;
}

// Runs clockwise on screen, as the rounded rectangles and the ellipse do. Nested shapes therefore
// fill solid under the winding rule; a hole needs the even-odd rule.
Path& Path::addRect(const Rect& r) {
    moveTo(r.origin());
    lineTo({r.maxX(), r.y});
    lineTo({r.maxX(), r.maxY()});
    lineTo({r.x, r.maxY()});
    return close();
}

Path& Path::addRoundedRect(const Rect& r, double radius, bool continuous) {
    double limit = std::min(r.width, r.height) / 2;
    // The inner max keeps the clamp's upper bound from falling below its lower one when a side is
    // negative.
    radius = std::clamp(radius, 0.0, std::max(0.0, limit));
    if (radius <= 0) {
        return addRect(r);
    }
    if (!continuous) {
        return addRoundedRect(r, radius, radius, radius, radius);
    }
    // Continuous corners: each corner starts 1.28 radius from the corner point and is one
    // cubic whose curvature begins low and rises, so an edge flows into its bend instead of
    // meeting a circular arc abruptly. Its middle passes where the circular corner's would.
    double k = std::min(1.28 * radius, limit);
    // In a 100x40 rectangle, radius 10 gives k = 12.8. Radius 18 would give 23.04 but is held to
    // 20, where the two corners of a short side meet; the bend then passes closer to the corner
    // point than a circular one.
    double a = 0.277 * k;
    // The curve starts at the current point, so the line before each call must end k short of the
    // corner along `from`.
    auto corner = [&](Point c, Point from, Point to) {
        // from/to: unit directions from the corner point along the incoming and outgoing edges.
        curveTo(c + from * a, c + to * a, c + to * k);
    };
    moveTo({r.x + k, r.y});
    lineTo({r.maxX() - k, r.y});
    corner({r.maxX(), r.y}, {-1, 0}, {0, 1});
    lineTo({r.maxX(), r.maxY() - k});
    corner({r.maxX(), r.maxY()}, {0, -1}, {-1, 0});
    lineTo({r.x + k, r.maxY()});
    corner({r.x, r.maxY()}, {1, 0}, {0, -1});
    lineTo({r.x, r.y + k});
    corner({r.x, r.y}, {0, 1}, {1, 0});
    return close();
}

Path& Path::addRoundedRect(const Rect& r, double tl, double tr, double br, double bl) {
    double limit = std::max(0.0, std::min(r.width, r.height) / 2);
    // Each radius is held to half the shorter side, so two corners on one side cannot overlap: 30
    // in a 100x40 rectangle becomes 20.
    tl = std::clamp(tl, 0.0, limit);
    tr = std::clamp(tr, 0.0, limit);
    br = std::clamp(br, 0.0, limit);
    bl = std::clamp(bl, 0.0, limit);
    moveTo({r.x + tl, r.y});
    lineTo({r.maxX() - tr, r.y});
    // The line before each arc ends exactly where the arc starts, so no extra segment appears.
    // With radius 0 it already reaches the corner and the arc is left out.
    if (tr > 0)
        addArc({r.maxX() - tr, r.y + tr}, tr, -pi / 2, 0, true);
    lineTo({r.maxX(), r.maxY() - br});
    if (br > 0)
        addArc({r.maxX() - br, r.maxY() - br}, br, 0, pi / 2, true);
    lineTo({r.x + bl, r.maxY()});
    if (bl > 0)
        addArc({r.x + bl, r.maxY() - bl}, bl, pi / 2, pi, true);
    lineTo({r.x, r.y + tl});
    if (tl > 0)
        addArc({r.x + tl, r.y + tl}, tl, pi, 1.5 * pi, true);
    return close();
}

Path& Path::addEllipse(const Rect& r) {
    // Four cubic quarters (kappa), so non-uniform ellipses need no transformed arcs.
    constexpr double kappa = 0.5522847498;
    // Kappa places the control points so that a quarter closely follows a circle: for a half-width
    // of 100 they lie about 55.2 from the axis.
    double rx = r.width / 2, ry = r.height / 2, cx = r.midX(), cy = r.midY();
    moveTo({cx + rx, cy});
    curveTo({cx + rx, cy + ry * kappa}, {cx + rx * kappa, cy + ry}, {cx, cy + ry});
    curveTo({cx - rx * kappa, cy + ry}, {cx - rx, cy + ry * kappa}, {cx - rx, cy});
    curveTo({cx - rx, cy - ry * kappa}, {cx - rx * kappa, cy - ry}, {cx, cy - ry});
    curveTo({cx + rx * kappa, cy - ry}, {cx + rx, cy - ry * kappa}, {cx + rx, cy});
    return close();
}

Path& Path::addCapsule(const Rect& r) {
    return addRoundedRect(r, std::min(r.width, r.height) / 2);
}

Path& Path::addPath(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    return *this;
}

Path Path::transformed(const AffineTransform& t) const {
    Path out;
    cairo_t* cr = scratchContext();
    // Arcs come back from Cairo as curves. That is needed because a skewed or unevenly scaled
    // circle is an ellipse, which an Arc element cannot hold.
    apply(cr);
    cairo_path_t* flat = cairo_copy_path(cr);
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        cairo_path_data_t* d = &flat->data[i];
        // Index 0 is the element's header and its points begin at 1; header.length counts both,
        // which makes it the loop's step.
        auto p = [&](int k) {
            return t.apply(Point{d[k].point.x, d[k].point.y});
        };
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            out.moveTo(p(1));
            break;
        case CAIRO_PATH_LINE_TO:
            out.lineTo(p(1));
            break;
        case CAIRO_PATH_CURVE_TO:
            out.curveTo(p(1), p(2), p(3));
            break;
        case CAIRO_PATH_CLOSE_PATH:
            out.close();
            break;
        }
    }
    cairo_path_destroy(flat);
    cairo_new_path(cr);
    return out;
}

Rect Path::bounds() const {
    if (elements_.empty()) {
        return {};
    }
    cairo_t* cr = scratchContext();
    apply(cr);
    double x0, y0, x1, y1;
    // Covers the path itself; a stroke's width is not included.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Path::contains(Point p, FillRule rule) const {
    cairo_t* cr = scratchContext();
    apply(cr);
    // Set on each call because the scratch context keeps the rule of the previous one.
    cairo_set_fill_rule(cr, rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    bool inside = cairo_in_fill(cr, p.x, p.y);
    cairo_new_path(cr);
    return inside;
}

void Path::apply(cairo_t* cr) const {
    // Drops whatever path the context held. Coordinates go through the context's current matrix.
    cairo_new_path(cr);
    for (const Element& e : elements_) {
        std::visit(
            [cr](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, MoveTo>) {
                    cairo_move_to(cr, el.p.x, el.p.y);
                } else if constexpr (std::is_same_v<T, LineTo>) {
                    cairo_line_to(cr, el.p.x, el.p.y);
                } else if constexpr (std::is_same_v<T, CurveTo>) {
                    cairo_curve_to(cr, el.c1.x, el.c1.y, el.c2.x, el.c2.y, el.p.x, el.p.y);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    // Screen-clockwise is Cairo's positive direction (y down).
                    if (el.clockwise) {
                        // Cairo raises the end angle by full turns until it is not below the
                        // start, and cairo_arc_negative lowers it likewise. From pi to 0,
                        // clockwise passes over the top and the other way passes under the bottom.
                        cairo_arc(cr, el.center.x, el.center.y, el.radius, el.startAngle, el.endAngle);
                    } else {
                        cairo_arc_negative(cr, el.center.x, el.center.y, el.radius, el.startAngle,
                                           el.endAngle);
                    }
                } else {
                    // Whatever is not matched above is treated as a close, so a new element type
                    // needs its own branch before this one.
                    cairo_close_path(cr);
                }
            },
            e);
    }
}

} // namespace host
