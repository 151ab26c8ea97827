/*
 * Stores mode switches as they arrive and works out the time spent on when asked, from a
 * date-sorted copy that leaves the recorded order alone.
 */
#include "platform/analytics/ModeSwitchDuration.hpp"

#include <algorithm>
#include <optional>

namespace platform {

void ModeSwitchDuration::switchTo(bool on, host::Date now) {
    current = on;
    switches.push_back(ModeSwitch{now, on});
}

double ModeSwitchDuration::totalOnTime(host::Date now) const {
    auto sorted = switches;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ModeSwitch& a, const ModeSwitch& b) { return a.date < b.date; });
    std::optional<host::Date> start;
    double total = 0;
    for (const auto& change : sorted) {
        // A repeated on keeps the earlier start: on at 10, on at 15 and off at 30 give 20 seconds.
        if (change.on && !start) {
            start = change.date;
        } else if (!change.on && start) {
            total += change.date.timeIntervalSince1970() - start->timeIntervalSince1970();
            start.reset();
        }
    }
    if (start) {
        total += now.timeIntervalSince1970() - start->timeIntervalSince1970();
    }
    return total;
}

} // namespace platform
