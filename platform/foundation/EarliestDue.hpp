#pragma once

#include "host/scene/FrameDue.hpp"

namespace platform {

// The earliest of `due` and the dues of the parts that are there, for a table whose next frame
// is due when any of its parts needs one. Each part points (plainly or shared) at something with
// `secondsUntilDue()`; a null part, such as a service a test leaves out, is skipped.
template <class... Parts> host::FrameDue earliestDueOf(host::FrameDue due, const Parts&... parts) {
    ((due = parts ? host::earliestDue(due, parts->secondsUntilDue()) : due), ...);
    return due;
}

// The same over every part of a list (hint boxes, message boxes, key caps).
template <class Parts> host::FrameDue earliestDueOfAll(host::FrameDue due, const Parts& parts) {
    for (const auto& part : parts) {
        due = earliestDueOf(due, part);
    }
    return due;
}

} // namespace platform
