#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>
#include <functional>
#include <variant>

namespace chess {

// A chess match's configuration: the skin its board, pieces and sounds are drawn with.
struct ChessGameConfiguration {
    std::int64_t cosmeticID = 3;

    static constexpr std::int64_t numberOfPlayerSlots() { return 2; }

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

inline ChessConfigurationAnalyticsData analyticsData(const ChessGameConfiguration& configuration) {
    return {configuration};
}

// A change the configuration screens make: {"theme": {"cosmeticId": 2}} or {"playerSlots": {"_0": 2}}.
struct ChessGameConfigurationUpdate {
    struct theme {
        std::int64_t cosmeticId;
        friend bool operator==(const theme&, const theme&) = default;
    };
    struct playerSlots {
        std::int64_t _0;
        friend bool operator==(const playerSlots&, const playerSlots&) = default;
    };
    std::variant<theme, playerSlots> value;

    static ChessGameConfigurationUpdate makePlayerSlots(std::int64_t count) { return {playerSlots{count}}; }

    // A theme sets the skin id (any id; an unknown one falls back when assets load); a seat
    // count changes nothing, chess always has two seats.
    ChessGameConfiguration apply(ChessGameConfiguration configuration) const {
        if (const auto* change = std::get_if<theme>(&value)) {
            configuration.cosmeticID = change->cosmeticId;
        }
        return configuration;
    }

    friend bool operator==(const ChessGameConfigurationUpdate&, const ChessGameConfigurationUpdate&) = default;
};
HOST_CODABLE(ChessGameConfigurationUpdate::theme, cosmeticId)
HOST_CODABLE(ChessGameConfigurationUpdate::playerSlots, _0)
HOST_CODABLE_VARIANT(ChessGameConfigurationUpdate, value, theme, playerSlots)

} // namespace chess

template <>
struct std::hash<chess::ChessGameConfiguration> {
    std::size_t operator()(const chess::ChessGameConfiguration& configuration) const noexcept {
        return std::hash<std::int64_t>{}(configuration.cosmeticID);
    }
};
