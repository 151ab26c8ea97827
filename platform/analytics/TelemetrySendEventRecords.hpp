/*
 * Defines the structs that each carry one kind of telemetry event, and the shared layouts some
 * derive from. A filled record is wrapped in TelemetrySendEventData, which writes the header and
 * then walks forEachField, encoding plain members under their key and merging payload members into
 * the same object. Since Self is deduced, one list can visit a const record for writing or a
 * mutable one for filling. A member missing from its list still compiles but is never written.
 * Keys must not repeat those of the header or the envelope, such as event_name or app_version,
 * because all share one object.
 */
#pragma once

#include "platform/analytics/TelemetryPayload.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The twenty telemetry records. Field names are the JSON keys; an absent optional is left out
// of the object. Each lists its own keys (after the header) in forEachField, in the order they
// are written; a payload is listed by its member name and merges its own keys at its place.

// The layout of menu-open, rules-open, options-environment-open and AR-on records.
struct TelemetryGameTypeEventFields {
    // The concept TelemetrySendEventDataRecord requires a member of this name. It stays out of
    // forEachField because TelemetrySendEventData::write puts its keys ahead of the record's own.
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    // A plain bool has no absent state: a record whose builder never sets this still writes false.
    bool first_session_ever = false;
    // Self becomes the derived type, for example const TelemetrySendEventDataMenuOpen when
    // writing, so derived records can use this list without one of their own.
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("game_type", r.game_type);
        field("first_session_ever", r.first_session_ever);
    }
};
// These four types add no members but stay distinct, so TelemetrySendEventData::as<R>() can tell a
// menu-open record from a rules-open one. The type does not set event_name; whoever builds the
// record must fill it in.
struct TelemetrySendEventDataMenuOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataRulesOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataOptionsMenuEnvOpen : TelemetryGameTypeEventFields {};
struct TelemetrySendEventDataiOSArOn : TelemetryGameTypeEventFields {};

// Has the shape of TelemetryGameTypeEventFields, with context in the place of game_type.
struct TelemetrySendEventDataThemeSettingsOpen {
    TelemetryEventHeader header;
    std::string device;
    std::string context;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("context", r.context);
        field("first_session_ever", r.first_session_ever);
    }
};

struct TelemetrySendEventDataMatchtypeSelect {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::string match_type;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("game_type", r.game_type);
        field("match_type", r.match_type);
        field("first_session_ever", r.first_session_ever);
    }
};

// Carries no first_session_ever, unlike most records here. The query is written just as the
// builder stored it, with no trimming or parsing on the way.
struct TelemetrySendEventDeepLink {
    TelemetryEventHeader header;
    std::string device;
    std::string query;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("query", r.query);
    }
};

// Lists its keys itself because ar_duration sits between game_type and first_session_ever; calling
// the list of TelemetryGameTypeEventFields and appending to it would put ar_duration last.
struct TelemetrySendEventDataiOSArOff {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::int64_t ar_duration = 0;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("game_type", r.game_type);
        field("ar_duration", r.ar_duration);
        field("first_session_ever", r.first_session_ever);
    }
};

// Has no device key. The three durations are plain integers, so one that was never measured is
// written as 0 and cannot be told from a measured 0.
struct TelemetrySendEventDataOptionsVisionEnvOn {
    TelemetryEventHeader header;
    std::string context;
    std::int64_t vision_env_volume_duration = 0;
    std::int64_t vision_env_volume_no_table_duration = 0;
    std::int64_t vision_env_library_duration = 0;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("context", r.context);
        field("vision_env_volume_duration", r.vision_env_volume_duration);
        field("vision_env_volume_no_table_duration", r.vision_env_volume_no_table_duration);
        field("vision_env_library_duration", r.vision_env_library_duration);
        field("first_session_ever", r.first_session_ever);
    }
};

// The layout of the spatial-persona records; switching off adds the time spent in it.
struct TelemetrySpatialPersonaFields {
    TelemetryEventHeader header;
    std::string game_type;
    bool first_session_ever = false;
    // Absent and zero differ here: an empty optional leaves the key out of the object, while a
    // stored 0 is written as 0. The same holds for seatassignment_duration below.
    std::optional<std::int64_t> game_duration;
    std::optional<std::int64_t> seatassignment_duration;
    std::int64_t game_count = 0;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("game_type", r.game_type);
        field("first_session_ever", r.first_session_ever);
        field("game_duration", r.game_duration);
        field("seatassignment_duration", r.seatassignment_duration);
        field("game_count", r.game_count);
    }
};
struct TelemetrySendEventDataSpatialPersonaOn : TelemetrySpatialPersonaFields {};
// Needs its own forEachField, which hides the inherited one. Without it the base list would still
// satisfy the concept, and time_in_spatial would be dropped without a compile error.
struct TelemetrySendEventDataSpatialPersonaOff : TelemetrySpatialPersonaFields {
    std::optional<std::int64_t> time_in_spatial;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        // The qualification matters, as a bare forEachField would name this very function and
        // recurse. The visitor is passed as an lvalue, not forwarded, because it is used again on
        // the next line.
        TelemetrySpatialPersonaFields::forEachField(r, field);
        field("time_in_spatial", r.time_in_spatial);
    }
};

// An in-game event: the configuration's analytics data and the game's event write their keys.
struct TelemetrySendEventDataIngameData {
    TelemetryEventHeader header;
    // A default-constructed payload writes nothing, so a record without an in-game event is still
    // valid.
    TelemetryPayload ingameEvent;
    TelemetryPayload config; // the configuration's analytics data
    std::string device;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        // This name and "ingameEvent" never appear in the written object: writeTelemetryFields
        // sees that the value has mergeInto and ignores the key. The configuration's keys are
        // merged before the event's, the reverse of the declaration order.
        field("config", r.config);
        field("ingameEvent", r.ingameEvent);
    }
};

// The fields a match's start and end records begin with.
struct TelemetryMatchFields {
    TelemetryEventHeader header;
    std::string device;
    std::string room;
    std::int64_t game_count = 0;
    std::string game_type;
    std::string game_mode;
    // Start and end records call this list first and then add their own keys, so a key added here
    // appears in both.
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("room", r.room);
        field("game_count", r.game_count);
        field("game_type", r.game_type);
        field("game_mode", r.game_mode);
    }
};

// With time_in_spatial absent and an empty config_data, this record writes the 4 header keys and
// 13 of its own: 5 from TelemetryMatchFields and 8 from the list below.
struct TelemetrySendEventDataMatchStart : TelemetryMatchFields {
    std::string theme;
    // Not optional here, unlike in TelemetrySpatialPersonaFields, so a match without a measured
    // duration writes 0 instead of leaving the key out.
    std::int64_t seatassignment_duration = 0;
    std::int64_t players_from_start = 0;
    std::int64_t ai_players = 0;
    std::string ai_difficulty;
    std::string origin;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    bool was_state_restored = false;
    TelemetryPayload config_data;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        TelemetryMatchFields::forEachField(r, field);
        field("theme", r.theme);
        field("seatassignment_duration", r.seatassignment_duration);
        field("players_from_start", r.players_from_start);
        field("ai_players", r.ai_players);
        field("ai_difficulty", r.ai_difficulty);
        field("origin", r.origin);
        // Written in this order, unlike their declaration.
        field("first_session_ever", r.first_session_ever);
        // The origin tag has no effect on writing, since writeTelemetryFields ignores it. It tells
        // a reader of older batches that the key is not there, so the member keeps its default of
        // false and the missing key is no error.
        field("was_state_restored", r.was_state_restored, TelemetryFieldOrigin::currentFormatOnly);
        field("time_in_spatial", r.time_in_spatial);
        field("config_data", r.config_data);
    }
};

// Mirrors the start record without theme, origin or was_state_restored. It counts the players left
// at the end, not those present at the start.
struct TelemetrySendEventDataMatchEnd : TelemetryMatchFields {
    std::string result;
    std::int64_t players_till_end = 0;
    std::int64_t ai_players = 0;
    std::int64_t game_duration = 0;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    // Merged last, after the record's own keys; "config_data" itself is not written as a key.
    TelemetryPayload config_data;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        TelemetryMatchFields::forEachField(r, field);
        field("result", r.result);
        field("players_till_end", r.players_till_end);
        field("ai_players", r.ai_players);
        field("game_duration", r.game_duration);
        field("first_session_ever", r.first_session_ever);
        field("time_in_spatial", r.time_in_spatial);
        field("config_data", r.config_data);
    }
};

struct TelemetrySendEventDataMatchmakingEnd {
    TelemetryEventHeader header;
    std::string device;
    std::string game_type;
    std::int64_t waiting_time = 0;
    // Independent of outcome: nothing here ties the two flags together, so the builder must keep
    // the pair consistent.
    bool was_timeout = false;
    bool outcome = false;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("game_type", r.game_type);
        field("waiting_time", r.waiting_time);
        field("was_timeout", r.was_timeout);
        field("outcome", r.outcome);
        field("first_session_ever", r.first_session_ever);
    }
};

// Gathers the AR duration and the three vision_env durations under the same keys as the records
// for those features, so a key renamed in one place must be renamed in the other too.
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
    // Left out of the object when empty, whereas the durations above are written even when they
    // are 0.
    std::optional<std::int64_t> time_in_spatial;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("session_duration", r.session_duration);
        field("device", r.device);
        field("game_type", r.game_type);
        field("ar_duration", r.ar_duration);
        field("vision_env_volume_duration", r.vision_env_volume_duration);
        field("vision_env_volume_no_table_duration", r.vision_env_volume_no_table_duration);
        field("vision_env_library_duration", r.vision_env_library_duration);
        field("first_session_ever", r.first_session_ever);
        field("time_in_spatial", r.time_in_spatial);
    }
};

// The fields both asynchronous-chess records carry; each writes them at its own places, the
// run from game_status to game_count alike.
struct TelemetryAsyncChessFields {
    TelemetryEventHeader header;
    std::string device;
    std::string theme;
    std::string game_status;
    std::int64_t player_count = 0;
    std::int64_t active_async_games_count = 0;
    std::int64_t playable_async_games_count = 0;
    bool first_session_ever = false;
    std::int64_t game_count = 0;
    std::string room;
    // Named differently from forEachField, so this base is not a record by itself. It covers just
    // the shared run; device, theme and room are left to the derived lists, and one that forgets
    // them loses those keys silently.
    template <class Self, class Field> static void forEachGameField(Self& r, Field&& field) {
        field("game_status", r.game_status);
        field("player_count", r.player_count);
        field("active_async_games_count", r.active_async_games_count);
        field("playable_async_games_count", r.playable_async_games_count);
        field("first_session_ever", r.first_session_ever);
        field("game_count", r.game_count);
    }
};

// Puts theme ahead of the shared run, giving device, theme, game_status through game_count,
// origin, room.
struct TelemetrySendEventDataAsynChessMatchStart : TelemetryAsyncChessFields {
    std::string origin;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("theme", r.theme);
        forEachGameField(r, field);
        field("origin", r.origin);
        field("room", r.room);
    }
};

// Puts theme after the run and game_duration, giving device, game_status through game_count,
// game_duration, theme, room.
struct TelemetrySendEventDataAsynChessTurnEnd : TelemetryAsyncChessFields {
    std::int64_t game_duration = 0;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        forEachGameField(r, field);
        field("game_duration", r.game_duration);
        field("theme", r.theme);
        field("room", r.room);
    }
};

// Shares two counter keys with TelemetryAsyncChessFields but does not derive from it, as it has no
// theme, room, game_status or game_count to fill.
struct TelemetrySendEventDataAyncChessMatchtypeSelect {
    TelemetryEventHeader header;
    std::string device;
    std::string async_match_type;
    std::int64_t active_async_games_count = 0;
    std::int64_t playable_async_games_count = 0;
    bool first_session_ever = false;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("async_match_type", r.async_match_type);
        field("active_async_games_count", r.active_async_games_count);
        field("playable_async_games_count", r.playable_async_games_count);
        field("first_session_ever", r.first_session_ever);
    }
};

// Both error_message and error_id are free text, written as stored; an empty string is still
// written, because only an empty optional leaves its key out.
struct TelemetrySendEventDataError {
    TelemetryEventHeader header;
    std::string device;
    std::string error_message;
    std::string error_id;
    bool first_session_ever = false;
    std::optional<std::int64_t> time_in_spatial;
    template <class Self, class Field> static void forEachField(Self& r, Field&& field) {
        field("device", r.device);
        field("error_message", r.error_message);
        field("error_id", r.error_id);
        field("first_session_ever", r.first_session_ever);
        field("time_in_spatial", r.time_in_spatial);
    }
};

} // namespace platform
