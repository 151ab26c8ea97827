#pragma once

#include "host/json/Date.hpp"

#include <vector>

namespace platform {

// The time account of one on/off mode: every recorded switch, and whether the mode is on now.
struct ModeSwitchDuration {
    struct ModeSwitch {
        host::Date date;
        bool on = false;
    };
    std::vector<ModeSwitch> switches;
    bool current = false;

    // Sets `current` and records the switch (also when the mode already is in that state).
    void switchTo(bool on, host::Date now);
    // Seconds on: matched on/off pairs in date order, plus an open start up to now.
    double totalOnTime(host::Date now) const;
};

} // namespace platform
