#pragma once

#include "host/ui/LayoutTypes.hpp"

#include <functional>

namespace host::ui {

// A drag in progress, in window points.
struct DragValue {
    Point startLocation;
    Point location;
    Size translation;
    Point velocity; // points per second, from the last moves
    double time = 0;
};

// Recognised once the pointer has moved `minimumDistance` points from where it went down;
// from then on the press no longer counts as a tap.
struct DragGesture {
    double minimumDistance = 10;
    std::function<void(const DragValue&)> onChanged;
    std::function<void(const DragValue&)> onEnded;
};

} // namespace host::ui
