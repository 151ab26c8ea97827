#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/NamedGameMetaData.hpp"

#include <cstdint>
#include <variant>

namespace reversi {

// The configuration part of match analytics: always {"reversi_config_theme":"default"}.
struct ReversiConfigurationAnalyticsData;

// A reversi match's configuration: only the seat count, which is always 2.
struct ReversiGameConfiguration {
    using AnalyticsData = ReversiConfigurationAnalyticsData;

    // Coded under "numberOfPlayerSlots".
    std::int64_t playerSlotCount = 2;

    std::int64_t numberOfPlayerSlots() const { return playerSlotCount; }
    ReversiConfigurationAnalyticsData analyticsData() const;

    friend bool operator==(const ReversiGameConfiguration&, const ReversiGameConfiguration&) = default;
};

struct ReversiConfigurationAnalyticsData {
    static constexpr const char* themeKey = "reversi_config_theme";
    static constexpr const char* initialDifficultyKey = "reversi_config_ai";

    ReversiGameConfiguration config;
};

// A change sent by configuration views and the lobby. Reversi has nothing to change, so
// applying either case gives the configuration back unchanged.
struct ReversiConfigurationUpdate {
    using TypeToUpdate = ReversiGameConfiguration;

    struct Theme {
        std::int64_t theme;
        friend bool operator==(const Theme&, const Theme&) = default;
    };
    struct PlayerSlots {
        std::int64_t numberOfSlots;
        friend bool operator==(const PlayerSlots&, const PlayerSlots&) = default;
    };
    // Coded as the cases "theme" and "playerSlots".
    std::variant<Theme, PlayerSlots> value;

    static ReversiConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlots{count}}; }
    ReversiGameConfiguration apply(const ReversiGameConfiguration& configuration) const {
        return configuration;
    }

    friend bool operator==(const ReversiConfigurationUpdate&, const ReversiConfigurationUpdate&) = default;
};

// Reversi's static description.
struct ReversiGameMetaData : platform::NamedGameMetaData {
    ReversiGameMetaData() : NamedGameMetaData("Reversi", "Games.ReversiTitle", 1, {2, 2}) {}
};

void encodeCoded(host::Encoder& encoder, const ReversiGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, ReversiGameConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, const ReversiConfigurationAnalyticsData& data);
void encodeCoded(host::Encoder& encoder, const ReversiConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, ReversiConfigurationUpdate& update);

} // namespace reversi
