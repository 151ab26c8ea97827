/*
 * Ties a configuration to the daily leaderboard and its period; a configuration that is not a
 * standard daily one, or an unknown identifier, gives nullopt.
 */
#include "games/klondike/rules/KlondikeLeaderboards.hpp"

#include "platform/foundation/DailyPeriods.hpp"

namespace klondike {

std::optional<KlondikeLeaderboards> KlondikeLeaderboards::fromRawValue(const std::string& raw) {
    if (raw != dailyIdentifier) {
        return std::nullopt;
    }
    return daily();
}

std::optional<KlondikeLeaderboards>
KlondikeLeaderboards::leaderboard(const KlondikeGameConfiguration& configuration) {
    if (!configuration.isStandardDaily()) {
        return std::nullopt;
    }
    return daily();
}

std::optional<host::Date> KlondikeLeaderboards::dailyDate(const KlondikeGameConfiguration& configuration) {
    if (!configuration.isStandardDaily()) {
        return std::nullopt;
    }
    // The dereference relies on the check above: isStandardDaily is true only when dayNumber
    // returned a non-null pointer.
    return platform::DailyPeriods::dayStart(*configuration.initialDifficulty.dayNumber());
}

} // namespace klondike
