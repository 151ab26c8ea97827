#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/PlayerSlotsChange.hpp"
#include "platform/contract/QFString.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace seabattle {

struct SeaBattleConfigurationAnalyticsData;

// A match's configuration: its seats and the difficulty carried for bots.
struct SeaBattleConfiguration {
    using AnalyticsData = SeaBattleConfigurationAnalyticsData;

    // Coded under "numberOfPlayerSlots" (the contract's getter has that name).
    std::int64_t playerSlotCount = 2;
    platform::EmberwickAIConfiguration replacementAIConfiguration =
        platform::EmberwickAIConfiguration::medium();

    // Two seats, medium bots.
    static SeaBattleConfiguration defaultConfiguration() { return {}; }

    std::int64_t numberOfPlayerSlots() const { return playerSlotCount; }
    SeaBattleConfigurationAnalyticsData analyticsData() const;

    friend bool operator==(const SeaBattleConfiguration&, const SeaBattleConfiguration&) = default;
};

// The configuration in analytics events: {"seabattle_config_theme":"default",
// "seabattle_config_ai":"medium"}. Encoded only.
struct SeaBattleConfigurationAnalyticsData {
    static constexpr const char* themeKey = "seabattle_config_theme";
    static constexpr const char* aiConfigurationKey = "seabattle_config_ai";

    SeaBattleConfiguration config;
};

// One change to a configuration, as menus and the lobby send it.
struct SeaBattleGameConfigurationUpdate {
    using TypeToUpdate = SeaBattleConfiguration;

    // The cases "playerSlots", "aiConfiguration" and "nothing", payloads under "_0".
    using PlayerSlots = platform::PlayerSlotsChange;
    struct AiConfiguration {
        platform::EmberwickAIConfiguration _0;
        friend bool operator==(const AiConfiguration&, const AiConfiguration&) = default;
    };
    struct Nothing {
        friend bool operator==(const Nothing&, const Nothing&) = default;
    };
    std::variant<PlayerSlots, AiConfiguration, Nothing> value;

    static SeaBattleGameConfigurationUpdate playerSlots(std::int64_t count) { return {PlayerSlots{count}}; }
    static SeaBattleGameConfigurationUpdate aiConfiguration(platform::EmberwickAIConfiguration level) {
        return {AiConfiguration{level}};
    }
    static SeaBattleGameConfigurationUpdate nothing() { return {Nothing{}}; }

    // The configuration with the change made. A sea battle always has two seats, so a seat
    // count keeps the configuration's own.
    SeaBattleConfiguration apply(const SeaBattleConfiguration& configuration) const;

    friend bool operator==(const SeaBattleGameConfigurationUpdate&,
                           const SeaBattleGameConfigurationUpdate&) = default;
};

// The game's static description.
struct SeaBattleGameMetaData : platform::NamedGameMetaData {
    float radius = 0.35f;
    std::array<float, 3> menuOffset{0.0f, 0.025f, 0.075f};
    double multiplayerInactivityTimer = 60.0;
    SeaBattleGameMetaData() : NamedGameMetaData("SeaBattle", "Games.SeaBattleTitle", 1, {2, 2}) {}
};

static_assert(platform::EmberwickGameMetaData<SeaBattleGameMetaData>);

// The configuration's hash: the seat count, then the difficulty's case index.
std::size_t hashValue(const SeaBattleConfiguration& configuration);

void encodeCoded(host::Encoder& encoder, const SeaBattleConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, SeaBattleConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, const SeaBattleConfigurationAnalyticsData& data);
HOST_CODABLE(SeaBattleGameConfigurationUpdate::AiConfiguration, _0)
void encodeCoded(host::Encoder& encoder, const SeaBattleGameConfigurationUpdate& update);
void decodeCoded(const host::Decoder& decoder, SeaBattleGameConfigurationUpdate& update);

} // namespace seabattle

template <> struct std::hash<seabattle::SeaBattleConfiguration> {
    std::size_t operator()(const seabattle::SeaBattleConfiguration& configuration) const {
        return seabattle::hashValue(configuration);
    }
};
