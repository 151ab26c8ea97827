#pragma once

#include "host/async/TestMainLoop.hpp"
#include "host/scene/FrameDue.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace platform {

// Plays a game instance as the frame loop paces a still table: it ticks only when it says it
// is due (a frame apart at the soonest) and, while it is due for nothing, when the loop's next
// timer fires, by the time that passed. Plays until `done` holds; nothing then, otherwise why
// it stopped: the instance could not tell when it is due, or nothing was due and nothing would
// wake it (the table froze), or the steps ran out.
template <typename Instance, typename Predicate>
std::optional<std::string> stallPlayingOnlyWhenDue(host::TestMainLoop& loop, Instance& instance,
                                                   Predicate done, double frameSeconds, int maxSteps = 5000) {
    for (int step = 0; step < maxSteps; ++step) {
        loop.runUntilSettled();
        if (done())
            return std::nullopt;
        const host::FrameDue due = instance.secondsUntilDue();
        if (!due)
            return "the instance cannot tell when it is due";
        double wait = std::max(*due, frameSeconds);
        if (std::isinf(wait)) {
            const auto timer = loop.loop().nextTimerDue();
            if (!timer)
                return "nothing is due and nothing will wake the table";
            wait = std::max(*timer - loop.now(), 0.0);
        }
        loop.advance(wait);
        loop.runUntilSettled();
        instance.tick(wait);
        loop.runUntilIdle();
    }
    if (done())
        return std::nullopt;
    return "still not done after " + std::to_string(maxSteps) + " steps";
}

} // namespace platform
