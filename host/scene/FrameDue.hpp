#pragma once

#include <algorithm>
#include <limits>
#include <optional>

namespace host {

// How long from now something next needs a frame step, in seconds: 0 while it moves something
// every frame, `notDue` while it only waits for something outside it (input, a job, a timer).
// Nothing (the default everywhere) means it cannot tell, and the frame loop keeps stepping it
// at a still table's pace, so a part that was never taught to answer is never frozen.
using FrameDue = std::optional<double>;

inline constexpr double notDue = std::numeric_limits<double>::infinity();

// The sooner of two answers; unknown when either is unknown.
inline FrameDue earliestDue(FrameDue a, FrameDue b) {
    if (!a || !b)
        return std::nullopt;
    return std::min(*a, *b);
}

// 0 while `moving`, otherwise not due.
inline FrameDue dueWhile(bool moving) {
    return moving ? 0.0 : notDue;
}

} // namespace host
