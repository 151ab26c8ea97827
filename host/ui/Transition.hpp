#pragma once

#include "host/ui/Animation.hpp"
#include "host/ui/LayoutTypes.hpp"

#include <memory>
#include <optional>

namespace host::ui {

// How a view enters and leaves when it is inserted or removed in an animated change.
// `progress` 1 is the view in place; 0 is fully "removed".
struct Transition {
    enum class Kind { identity, opacity, move, scale, combined, asymmetric };
    Kind kind = Kind::identity;
    Edge edge = Edge::bottom;                 // move
    double scale = 0;                         // scale: the size when removed
    std::shared_ptr<const Transition> first;  // combined: both; asymmetric: insertion
    std::shared_ptr<const Transition> second; // combined: both; asymmetric: removal
    std::optional<Animation> animation;       // overrides the transaction's animation

    static Transition identity() { return {}; }
    static Transition opacity();
    static Transition move(Edge edge);
    static Transition scaled(double from = 0);
    static Transition asymmetric(const Transition& insertion, const Transition& removal);
    Transition combined(const Transition& other) const;
    Transition withAnimation(const Animation& a) const;

    // The look of a view of `frame` inside `container` at `progress`, for an insertion or removal.
    struct Effect {
        double opacity = 1;
        double dx = 0, dy = 0;
        double scale = 1;
    };
    Effect effect(double progress, bool inserting, const Rect& frame, const Rect& container) const;
};

} // namespace host::ui
