#pragma once

#include "platform/analytics/TelemetryPayload.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The twenty telemetry records. Field names are the JSON keys; an absent optional is left out
// of the object. Each writes its own keys (after the header) with writeFields.

// The layout of menu-open, rules-open, options-environment-open and AR-on records.
struct TelemetryGameTypeEventFields {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};
struct TelemetrySendEventDataMenuOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataRulesOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataOptionsMenuEnvOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataiOSArOn : TelemetryGameTypeEventFields {};

struct TelemetrySendEventDataThemeSettingsOpen {
    TelemetryEventHeader header;
    std::string device;
    std::string context;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataMatchtypeSelect {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::string match_type;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDeepLink {
    TelemetryEventHeader header;
    std::string device;
    std::string query;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataiOSArOff {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::int64_t ar_duration = 0;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataOptionsVisionEnvOn {
    TelemetryEventHeader header;
    std::string context;
    std::int64_t vision_env_volume_duration = 0;
    std::int64_t vision_env_volume_no_table_duration = 0;
    std::int64_t vision_env_library_duration = 0;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataSpatialPersonaOn {
    TelemetryEventHeader header;
    std::string game_type;
    bool first_session_ever = false;
    std::optional<std::int64_t> game_duration;
    std::optional<std::int64_t> seatassignment_duration;
    std::int64_t game_count = 0;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataSpatialPersonaOff {
    TelemetryEventHeader header;
    std::string game_type;
    bool first_session_ever = false;
    std::optional<std::int64_t> game_duration;
    std::optional<std::int64_t> seatassignment_duration;
    std::int64_t game_count = 0;
    std::optional<std::int64_t> time_in_spatial;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

// An in-game event: the configuration's analytics data and the game's event write their keys.
struct TelemetrySendEventDataIngameData {
    TelemetryEventHeader header;
    TelemetryPayload ingameEvent;
    TelemetryPayload config;  // the configuration's analytics data
    std::string device;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataMatchStart {
    TelemetryEventHeader header;
    std::string device;
    std::string room;
    std::int64_t game_count = 0;
    std::string game_type;
    std::string game_mode;
    std::string theme;
    std::int64_t seatassignment_duration = 0;
    std::int64_t players_from_start = 0;
    std::int64_t ai_players = 0;
    std::string ai_difficulty;
    std::string origin;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    bool was_state_restored = false;
    TelemetryPayload config_data;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataMatchEnd {
    TelemetryEventHeader header;
    std::string device;
    std::string room;
    std::int64_t game_count = 0;
    std::string game_type;
    std::string game_mode;
    std::string result;
    std::int64_t players_till_end = 0;
    std::int64_t ai_players = 0;
    std::int64_t game_duration = 0;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    TelemetryPayload config_data;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataMatchmakingEnd {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::int64_t waiting_time = 0;
    bool was_timeout = false;
    bool outcome = false;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataSessionEnd {
    TelemetryEventHeader header;
    std::int64_t session_duration = 0;
    std::string device;
    std::string game_type;
    std::int64_t ar_duration = 0;
    std::int64_t vision_env_volume_duration = 0;
    std::int64_t vision_env_volume_no_table_duration = 0;
    std::int64_t vision_env_library_duration = 0;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataAsynChessMatchStart {
    TelemetryEventHeader header;
    std::string device;
    std::string theme;
    std::string game_status;
    std::int64_t player_count = 0;
    std::int64_t active_async_games_count = 0;
    std::int64_t playable_async_games_count = 0;
    bool first_session_ever = false;
    std::int64_t game_count = 0;
    std::string origin;
    std::string room;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataAsynChessTurnEnd {
    TelemetryEventHeader header;
    std::string device;
    std::string game_status;
    std::int64_t player_count = 0;
    std::int64_t active_async_games_count = 0;
    std::int64_t playable_async_games_count = 0;
    bool first_session_ever = false;
    std::int64_t game_count = 0;
    std::int64_t game_duration = 0;
    std::string theme;
    std::string room;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataAyncChessMatchtypeSelect {
    TelemetryEventHeader header;
    std::string device;
    std::string async_match_type;
    std::int64_t active_async_games_count = 0;
    std::int64_t playable_async_games_count = 0;
    bool first_session_ever = false;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

struct TelemetrySendEventDataError {
    TelemetryEventHeader header;
    std::string device;
    std::string error_message;
    std::string error_id;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    void writeFields(host::KeyedEncodingContainer& object) const;
};

} // namespace platform
