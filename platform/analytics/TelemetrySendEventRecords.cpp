#include "platform/analytics/TelemetrySendEventRecords.hpp"

namespace platform {

void TelemetryEventHeader::write(host::KeyedEncodingContainer& object) const {
    object.encode("event_name", event_name);
    object.encode("event_timestamp", event_timestamp);
    object.encode("event_timezone_offset", event_timezone_offset);
    object.encode("session_id", session_id);
}

void TelemetryGameTypeEventFields::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("game_type", game_type);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataThemeSettingsOpen::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("context", context);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataMatchtypeSelect::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("game_type", game_type);
    object.encode("match_type", match_type);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDeepLink::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("query", query);
}

void TelemetrySendEventDataiOSArOff::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("game_type", game_type);
    object.encode("ar_duration", ar_duration);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataOptionsVisionEnvOn::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("context", context);
    object.encode("vision_env_volume_duration", vision_env_volume_duration);
    object.encode("vision_env_volume_no_table_duration", vision_env_volume_no_table_duration);
    object.encode("vision_env_library_duration", vision_env_library_duration);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataSpatialPersonaOn::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("game_type", game_type);
    object.encode("first_session_ever", first_session_ever);
    object.encode("game_duration", game_duration);
    object.encode("seatassignment_duration", seatassignment_duration);
    object.encode("game_count", game_count);
}

void TelemetrySendEventDataSpatialPersonaOff::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("game_type", game_type);
    object.encode("first_session_ever", first_session_ever);
    object.encode("game_duration", game_duration);
    object.encode("seatassignment_duration", seatassignment_duration);
    object.encode("game_count", game_count);
    object.encode("time_in_spatial", time_in_spatial);
}

void TelemetrySendEventDataIngameData::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    config.mergeInto(object);
    ingameEvent.mergeInto(object);
}

void TelemetrySendEventDataMatchStart::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("room", room);
    object.encode("game_count", game_count);
    object.encode("game_type", game_type);
    object.encode("game_mode", game_mode);
    object.encode("theme", theme);
    object.encode("seatassignment_duration", seatassignment_duration);
    object.encode("players_from_start", players_from_start);
    object.encode("ai_players", ai_players);
    object.encode("ai_difficulty", ai_difficulty);
    object.encode("origin", origin);
    object.encode("first_session_ever", first_session_ever);
    object.encode("time_in_spatial", time_in_spatial);
    object.encode("was_state_restored", was_state_restored);
    config_data.mergeInto(object);
}

void TelemetrySendEventDataMatchEnd::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("room", room);
    object.encode("game_count", game_count);
    object.encode("game_type", game_type);
    object.encode("game_mode", game_mode);
    object.encode("result", result);
    object.encode("players_till_end", players_till_end);
    object.encode("ai_players", ai_players);
    object.encode("game_duration", game_duration);
    object.encode("first_session_ever", first_session_ever);
    object.encode("time_in_spatial", time_in_spatial);
    config_data.mergeInto(object);
}

void TelemetrySendEventDataMatchmakingEnd::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("game_type", game_type);
    object.encode("waiting_time", waiting_time);
    object.encode("was_timeout", was_timeout);
    object.encode("outcome", outcome);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataSessionEnd::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("session_duration", session_duration);
    object.encode("device", device);
    object.encode("game_type", game_type);
    object.encode("ar_duration", ar_duration);
    object.encode("vision_env_volume_duration", vision_env_volume_duration);
    object.encode("vision_env_volume_no_table_duration", vision_env_volume_no_table_duration);
    object.encode("vision_env_library_duration", vision_env_library_duration);
    object.encode("first_session_ever", first_session_ever);
    object.encode("time_in_spatial", time_in_spatial);
}

void TelemetrySendEventDataAsynChessMatchStart::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("theme", theme);
    object.encode("game_status", game_status);
    object.encode("player_count", player_count);
    object.encode("active_async_games_count", active_async_games_count);
    object.encode("playable_async_games_count", playable_async_games_count);
    object.encode("first_session_ever", first_session_ever);
    object.encode("game_count", game_count);
    object.encode("origin", origin);
    object.encode("room", room);
}

void TelemetrySendEventDataAsynChessTurnEnd::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("game_status", game_status);
    object.encode("player_count", player_count);
    object.encode("active_async_games_count", active_async_games_count);
    object.encode("playable_async_games_count", playable_async_games_count);
    object.encode("first_session_ever", first_session_ever);
    object.encode("game_count", game_count);
    object.encode("game_duration", game_duration);
    object.encode("theme", theme);
    object.encode("room", room);
}

void TelemetrySendEventDataAyncChessMatchtypeSelect::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("async_match_type", async_match_type);
    object.encode("active_async_games_count", active_async_games_count);
    object.encode("playable_async_games_count", playable_async_games_count);
    object.encode("first_session_ever", first_session_ever);
}

void TelemetrySendEventDataError::writeFields(host::KeyedEncodingContainer& object) const {
    object.encode("device", device);
    object.encode("error_message", error_message);
    object.encode("error_id", error_id);
    object.encode("first_session_ever", first_session_ever);
    object.encode("time_in_spatial", time_in_spatial);
}

} // namespace platform
