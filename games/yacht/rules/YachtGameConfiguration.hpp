#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/contract/DiceTheme.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace yacht {

// The dice look is shared with the dice input types.
using platform::DiceTheme;

struct YachtConfigurationAnalyticsData;

// A yacht match before it starts: its seat count (2 ... 4) and the dice theme.
// Coded as {"playerSlots": n, "theme": {"classic": {}}}.
struct YachtGameConfiguration {
    using AnalyticsData = YachtConfigurationAnalyticsData;

    std::int64_t seats = 2;
    DiceTheme theme = DiceTheme::classic;

    std::int64_t numberOfPlayerSlots() const { return seats; }
    AnalyticsData analyticsData() const;

    // Two seats and the classic dice.
    static YachtGameConfiguration defaultConfiguration() { return {}; }

    friend bool operator==(const YachtGameConfiguration&, const YachtGameConfiguration&) = default;
};

// The configuration in match analytics: {"yacht_config_theme": "wood_gold",
// "yacht_config_number_of_player_slots": 3}.
struct YachtConfigurationAnalyticsData {
    YachtGameConfiguration config;
};

// One change to a configuration: {"theme": {"_0": ...}} or {"playerSlots": {"_0": n}}.
struct YachtGameConfigurationUpdate {
    using TypeToUpdate = YachtGameConfiguration;

    struct ThemeChange {
        DiceTheme _0;
        friend bool operator==(const ThemeChange&, const ThemeChange&) = default;
    };
    using PlayerSlotsChange = platform::PlayerSlotsChange;

    std::variant<ThemeChange, PlayerSlotsChange> value;

    static YachtGameConfigurationUpdate theme(DiceTheme theme) { return {ThemeChange{theme}}; }
    static YachtGameConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlotsChange{count}}; }

    YachtGameConfiguration apply(const YachtGameConfiguration& configuration) const;

    friend bool operator==(const YachtGameConfigurationUpdate&,
                           const YachtGameConfigurationUpdate&) = default;
};

// The static description of yacht.
struct YachtGameMetaData : platform::NamedGameMetaData {
    YachtGameMetaData() : NamedGameMetaData("Yacht", "Games.YachtTitle", 4, {2, 4}) {}
};
static_assert(platform::EmberwickGameMetaData<YachtGameMetaData>);

// A seat's place at the table, in the game root's space (metres, y up).
struct PlayerSlotConfiguration {
    std::array<float, 3> position{};

    // n seats on a circle of radius 0.35 about the table centre, seat 0 at (0, 0, 0.35).
    static std::vector<PlayerSlotConfiguration> configurations(std::int64_t seatCount);
};

void encodeCoded(host::Encoder& encoder, const YachtGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, YachtGameConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, const YachtConfigurationAnalyticsData& data);
HOST_CODABLE(YachtGameConfigurationUpdate::ThemeChange, _0)
void encodeCoded(host::Encoder& encoder, const YachtGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, YachtGameConfigurationUpdate& update);

} // namespace yacht

template <> struct std::hash<yacht::YachtGameConfiguration> {
    std::size_t operator()(const yacht::YachtGameConfiguration& configuration) const noexcept {
        return static_cast<std::size_t>(configuration.seats) * 31u +
               static_cast<std::size_t>(configuration.theme);
    }
};
