#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <functional>
#include <variant>

namespace chess {

struct ChessConfigurationAnalyticsData;

// A chess match's configuration: the skin its board, pieces and sounds are drawn with.
struct ChessGameConfiguration {
    using AnalyticsData = ChessConfigurationAnalyticsData;

    std::int64_t cosmeticID = 3;

    static constexpr std::int64_t numberOfPlayerSlots() { return 2; }
    ChessConfigurationAnalyticsData analyticsData() const;

    friend bool operator==(const ChessGameConfiguration&, const ChessGameConfiguration&) = default;
};
HOST_CODABLE(ChessGameConfiguration, cosmeticID)

// The configuration in the match analytics: {"chess_config_theme_id": 3}. Encoded only.
struct ChessConfigurationAnalyticsData {
    ChessGameConfiguration config;
};
inline void encodeCoded(host::Encoder& encoder, const ChessConfigurationAnalyticsData& data) {
    encoder.keyed().encode("chess_config_theme_id", data.config.cosmeticID);
}

inline ChessConfigurationAnalyticsData ChessGameConfiguration::analyticsData() const {
    return {*this};
}

// A change the configuration screens make: {"theme": {"cosmeticId": 2}} or {"playerSlots": {"_0": 2}}.
struct ChessGameConfigurationUpdate {
    using TypeToUpdate = ChessGameConfiguration;

    struct Theme {
        std::int64_t cosmeticId;
        friend bool operator==(const Theme&, const Theme&) = default;
    };
    using PlayerSlots = platform::PlayerSlotsChange;
    // Coded as the cases "theme" and "playerSlots".
    std::variant<Theme, PlayerSlots> value;

    static ChessGameConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlots{count}}; }

    // A theme sets the skin id (any id; an unknown one falls back when assets load); a seat
    // count changes nothing, chess always has two seats.
    ChessGameConfiguration apply(ChessGameConfiguration configuration) const {
        if (const auto* change = std::get_if<Theme>(&value)) {
            configuration.cosmeticID = change->cosmeticId;
        }
        return configuration;
    }

    friend bool operator==(const ChessGameConfigurationUpdate&,
                           const ChessGameConfigurationUpdate&) = default;
};
HOST_CODABLE(ChessGameConfigurationUpdate::Theme, cosmeticId)
inline void encodeCoded(host::Encoder& encoder, const ChessGameConfigurationUpdate& update) {
    static constexpr std::array<std::string_view, 2> names{"theme", "playerSlots"};
    host::encodeTaggedVariant(encoder, update.value, names);
}
inline void decodeCoded(const host::Decoder& decoder, ChessGameConfigurationUpdate& update) {
    static constexpr std::array<std::string_view, 2> names{"theme", "playerSlots"};
    update.value =
        host::decodeTaggedVariant<decltype(update.value)>(decoder, names, "ChessGameConfigurationUpdate");
}

} // namespace chess

template <> struct std::hash<chess::ChessGameConfiguration> {
    std::size_t operator()(const chess::ChessGameConfiguration& configuration) const noexcept {
        return std::hash<std::int64_t>{}(configuration.cosmeticID);
    }
};
