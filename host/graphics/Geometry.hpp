#pragma once

#include <algorithm>
#include <cmath>

namespace host {

// 2D geometry of the raster and view layers, in points (or pixels where a function says so).
// y grows downwards, as on a screen.

struct Point {
    double x = 0;
    double y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromSize(Size size) { return {0, 0, size.width, size.height}; }
    static Rect fromPoints(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    double minX() const { return x; }
    double minY() const { return y; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    Point origin() const { return {x, y}; }
    Point center() const { return {midX(), midY()}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < maxX() && p.y < maxY(); }
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < maxX() && x < o.maxX() && o.y < maxY() && y < o.maxY();
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const {
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(maxX(), o.maxX()) - x0, std::max(maxY(), o.maxY()) - y0};
    }
    Rect intersected(const Rect& o) const {
        double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        double x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        if (x1 <= x0 || y1 <= y0) {
            return {};
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Grown by `d` on every side (shrunk for negative d, never below zero size).
    Rect insetBy(double dx, double dy) const {
        return {x + dx, y + dy, std::max(0.0, width - 2 * dx), std::max(0.0, height - 2 * dy)};
    }
    Rect outsetBy(double d) const { return {x - d, y - d, width + 2 * d, height + 2 * d}; }
    Rect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // Rounded outwards to whole units (pixels).
    Rect integral() const {
        double x0 = std::floor(x), y0 = std::floor(y);
        return {x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0};
    }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static AffineTransform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // This transform applied after `first`.
    AffineTransform concatenating(const AffineTransform& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        Point p[4] = {apply(r.origin()), apply(Point{r.maxX(), r.y}), apply(Point{r.x, r.maxY()}),
                      apply(Point{r.maxX(), r.maxY()})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Point& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool isIdentity() const { return *this == AffineTransform{}; }
    // The inverse, or identity for a singular transform.
    AffineTransform inverted() const {
        double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            return {};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    bool operator==(const AffineTransform&) const = default;
};

} // namespace host
