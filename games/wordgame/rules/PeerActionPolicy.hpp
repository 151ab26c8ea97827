#pragma once

// Which executed updates a device applies. Every device applies updates that came back from
// the session, whoever sent them, so the receiving side checks what a peer may ask for: only
// what a player can press on the keys and panels. A whole state never arrives as an update
// (restarts have their own message), and the end of the day is taken only once this device's
// own clock says the day is over, give or take a few seconds of clock difference.

#include "games/wordgame/rules/Messages.hpp"

#include "host/json/Date.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include <cstdint>

namespace wordgame {

struct PeerActionPolicy {
    // How far a peer's clock may run ahead of ours when it declares the day over.
    static constexpr double clockToleranceSeconds = 5.0;

    template <wordgamecore::Letter L>
    static bool accepts(const wordgamecore::Action<L>& action, std::int64_t dayNumber, host::Date now) {
        using A = wordgamecore::Action<L>;
        if (std::holds_alternative<typename A::reloadState>(action.value))
            return false;
        if (std::holds_alternative<typename A::timeOver>(action.value))
            return isDayOver(dayNumber, now);
        return true;
    }

    static bool accepts(const UpdateMessage& message, std::int64_t dayNumber, host::Date now) {
        return std::visit([&](const auto& payload) { return accepts(payload._0, dayNumber, now); },
                          message.value);
    }

    // True from the next day's midnight in GMT-8, less the tolerance.
    static bool isDayOver(std::int64_t dayNumber, host::Date now) {
        const host::Date end = platform::DailyPeriods::dayStart(dayNumber + 1);
        return now.timeIntervalSince1970() + clockToleranceSeconds >= end.timeIntervalSince1970();
    }
};

} // namespace wordgame
