#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"

#include "host/json/Date.hpp"

#include <optional>
#include <string>

namespace klondike {

struct Klondike;

// Klondike's one leaderboard on the game service: the daily challenge's. Only the standard daily
// configuration (daily difficulty, one-card draw, standard scoring) plays for it, the same test
// that picks the daily save slot.
struct KlondikeLeaderboards {
    using Game = Klondike;
    static constexpr const char* dailyIdentifier = "klondikeDaily1";

    static KlondikeLeaderboards daily() { return {}; }
    static std::optional<KlondikeLeaderboards> fromRawValue(const std::string& raw);
    static std::optional<KlondikeLeaderboards> leaderboard(const KlondikeGameConfiguration& configuration);
    // The start of the configuration's day in GMT-8, the leaderboard's period.
    static std::optional<host::Date> dailyDate(const KlondikeGameConfiguration& configuration);
    std::string leaderboardId() const { return dailyIdentifier; }
    friend bool operator==(const KlondikeLeaderboards&, const KlondikeLeaderboards&) = default;
};

} // namespace klondike
