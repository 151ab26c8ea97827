/*
 * Holds the small value types that layout passes around: the size a parent offers, alignments,
 * sets of edges and insets. Horizontal positions are named leading and trailing rather than left
 * and right, so the values do not depend on the writing direction; the code that places views
 * mirrors them.
 */
#pragma once

#include "host/graphics/Geometry.hpp"

#include <cstdint>
#include <limits>
#include <optional>

namespace host::ui {

using host::AffineTransform;
using host::Point;
using host::Rect;
using host::Size;

inline constexpr double infinity = std::numeric_limits<double>::infinity();

// The size a parent offers a child. A missing dimension asks for the child's ideal size;
// infinity offers as much as the child wants.
struct ProposedSize {
    std::optional<double> width;
    std::optional<double> height;

    // Not the same as zero(): this asks for the ideal size, while zero() offers no room at all.
    static ProposedSize unspecified() { return {}; }
    static ProposedSize zero() { return {0.0, 0.0}; }
    static ProposedSize infinite() { return {infinity, infinity}; }
    static ProposedSize of(Size s) { return {s.width, s.height}; }
    // Missing dimensions replaced by `fallback`.
    Size orDefault(double fallback = 10) const {
        // Only missing dimensions are replaced; an infinite one comes through as infinity.
        return {width.value_or(fallback), height.value_or(fallback)};
    }
    bool operator==(const ProposedSize&) const = default;
};

enum class Axis { horizontal, vertical };

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom, firstTextBaseline, lastTextBaseline };

// Both members default to center, which is why center() returns an empty initialiser.
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;

    static constexpr Alignment center() { return {}; }
    static constexpr Alignment top() { return {HorizontalAlignment::center, VerticalAlignment::top}; }
    static constexpr Alignment bottom() { return {HorizontalAlignment::center, VerticalAlignment::bottom}; }
    static constexpr Alignment leading() { return {HorizontalAlignment::leading, VerticalAlignment::center}; }
    static constexpr Alignment trailing() {
        return {HorizontalAlignment::trailing, VerticalAlignment::center};
    }
    static constexpr Alignment topLeading() { return {HorizontalAlignment::leading, VerticalAlignment::top}; }
    static constexpr Alignment topTrailing() {
        return {HorizontalAlignment::trailing, VerticalAlignment::top};
    }
    static constexpr Alignment bottomLeading() {
        return {HorizontalAlignment::leading, VerticalAlignment::bottom};
    }
    static constexpr Alignment bottomTrailing() {
        return {HorizontalAlignment::trailing, VerticalAlignment::bottom};
    }
    bool operator==(const Alignment&) const = default;
};

// Each edge has a bit of its own, so a set of them fits in one byte: top and bottom together are 1
// | 4 = 5.
enum class Edge : std::uint8_t { top = 1, leading = 2, bottom = 4, trailing = 8 };

// A set of edges: Edges::all(), Edges::horizontal(), Edge::top | Edge::bottom.
struct Edges {
    std::uint8_t bits = 0;
    constexpr Edges() = default;
    // Left implicit on purpose of use: `Edge::top | Edge::bottom` compiles because both edges
    // convert to Edges for the operator below, as an enum class has no `|` itself.
    constexpr Edges(Edge e) : bits(static_cast<std::uint8_t>(e)) {}
    static constexpr Edges all() { return fromBits(15); }
    static constexpr Edges horizontal() { return fromBits(2 | 8); }
    static constexpr Edges vertical() { return fromBits(1 | 4); }
    static constexpr Edges fromBits(std::uint8_t b) {
        Edges e;
        e.bits = b;
        return e;
    }
    constexpr bool contains(Edge e) const { return bits & static_cast<std::uint8_t>(e); }
    bool operator==(const Edges&) const = default;
};
constexpr Edges operator|(Edges a, Edges b) {
    return Edges::fromBits(a.bits | b.bits);
}

struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    static EdgeInsets all(double v) { return {v, v, v, v}; }
    // Edges outside the set get 0: on(Edges::horizontal(), 8) gives leading 8, trailing 8, top 0
    // and bottom 0.
    static EdgeInsets on(Edges edges, double v) {
        return {edges.contains(Edge::top) ? v : 0, edges.contains(Edge::leading) ? v : 0,
                edges.contains(Edge::bottom) ? v : 0, edges.contains(Edge::trailing) ? v : 0};
    }
    // The total taken from the width, the same in both writing directions.
    double horizontal() const { return leading + trailing; }
    double vertical() const { return top + bottom; }
    bool operator==(const EdgeInsets&) const = default;
};

// The one spacing between stack children and the one padding, used wherever none is given.
inline constexpr double defaultSpacing = 8;
inline constexpr double defaultPadding = 16;

enum class ContentMode { fit, fill };

} // namespace host::ui
