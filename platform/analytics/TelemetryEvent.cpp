#include "platform/analytics/TelemetryEvent.hpp"

#include "host/json/UUID.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

namespace {

// Builds each case's record; the header is computed once per event.
struct RecordBuilder {
    double timestamp;
    double timezoneOffset;

    TelemetryEventHeader header(const char* eventName, const std::string& sessionId) const {
        return TelemetryEventHeader{eventName, timestamp, timezoneOffset, sessionId};
    }

    // The shared layout of menu-open and AR-on records.
    template <class Record>
    Record gameTypeRecord(const char* eventName, const AnalyticsEvent::gameTypeFields& e) const {
        Record record;
        record.header = header(eventName, e.sessionId);
        record.device = e.device;
        record.game_type = e.gameType;
        record.first_session_ever = e.firstSessionEver;
        return record;
    }

    TelemetrySendEventData operator()(const AnalyticsEvent::screenView&) const {
        fatalError("A screen view has no values, so it has no record");
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::menuOpen& e) const {
        return gameTypeRecord<TelemetrySendEventDataMenuOpen>("menu_open", e);
    }
    // The options-environment menu travels as a plain menu opening.
    TelemetrySendEventData operator()(const AnalyticsEvent::optionsMenuEnvOpen& e) const {
        return gameTypeRecord<TelemetrySendEventDataMenuOpen>("menu_open", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::rulesOpen& e) const {
        return gameTypeRecord<TelemetrySendEventDataRulesOpen>("rules_open", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::iOSArOn& e) const {
        return gameTypeRecord<TelemetrySendEventDataiOSArOn>("i_os_ar_on", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::themeSettingsOpen& e) const {
        TelemetrySendEventDataThemeSettingsOpen record;
        record.header = header("theme_settings_open", e.sessionId);
        record.device = e.device;
        record.context = Analytics::rawValue(e.context);
        record.first_session_ever = e.firstSessionEver;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchtypeSelect& e) const {
        TelemetrySendEventDataMatchtypeSelect record;
        record.header = header("matchtype_select", e.sessionId);
        record.device = e.device;
        record.game_type = e.gameType;
        record.match_type = Analytics::rawValue(e.matchType);
        record.first_session_ever = e.firstSessionEver;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchStart& e) const {
        TelemetrySendEventDataMatchStart record;
        record.header = header("match_start", e.sessionId);
        record.device = e.device;
        record.room = e.room;
        record.game_count = e.gameCount;
        record.game_type = e.gameType;
        record.game_mode = Analytics::rawValue(e.gameMode);
        record.theme = e.theme;
        record.seatassignment_duration = e.seatassignmentDuration;
        record.players_from_start = e.playersFromStart;
        record.ai_players = e.aiPlayers;
        record.ai_difficulty = e.aiDifficulty;
        record.origin = e.origin;
        record.first_session_ever = e.firstSessionEver;
        record.time_in_spatial = e.timeInSpatial;
        record.was_state_restored = e.wasStateRestored;
        record.config_data = e.config;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchEnd& e) const {
        TelemetrySendEventDataMatchEnd record;
        record.header = header("match_end", e.sessionId);
        record.device = e.device;
        record.room = e.room;
        record.game_count = e.gameCount;
        record.game_type = e.gameType;
        record.game_mode = Analytics::rawValue(e.gameMode);
        record.result = Analytics::rawValue(e.result);
        record.players_till_end = e.playersTillEnd;
        record.ai_players = e.aiPlayers;
        record.game_duration = e.gameDuration;
        record.first_session_ever = e.firstSessionEver;
        record.time_in_spatial = e.timeInSpatial;
        record.config_data = e.config;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchmakingEnd& e) const {
        TelemetrySendEventDataMatchmakingEnd record;
        record.header = header("matchmaking_end", e.sessionId);
        record.device = e.device;
        record.game_type = e.gameType;
        record.waiting_time = e.waitingTime;
        record.was_timeout = e.wasTimeout;
        record.outcome = e.outcome;
        record.first_session_ever = e.firstSessionEver;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::iOSArOff& e) const {
        TelemetrySendEventDataiOSArOff record;
        record.header = header("i_os_ar_off", e.sessionId);
        record.device = e.device;
        record.game_type = e.gameType;
        record.ar_duration = e.arDuration;
        record.first_session_ever = e.firstSessionEver;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::visionEnvOn& e) const {
        TelemetrySendEventDataOptionsVisionEnvOn record;
        record.header = header("vision_env_on", e.sessionId);
        record.context = Analytics::rawValue(e.context);
        record.vision_env_volume_duration = e.visionEnvVolumeDuration;
        record.vision_env_volume_no_table_duration = e.visionEnvVolumeNoTableDuration;
        record.vision_env_library_duration = e.visionEnvLibraryDuration;
        record.first_session_ever = e.firstSessionEver;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::sessionEnd& e) const {
        TelemetrySendEventDataSessionEnd record;
        record.header = header("session_end", e.sessionId);
        record.session_duration = e.sessionDuration;
        record.device = e.device;
        record.game_type = e.gameType;
        record.ar_duration = e.arDuration;
        record.vision_env_volume_duration = e.visionEnvVolumeDuration;
        record.vision_env_volume_no_table_duration = e.visionEnvVolumeNoTableDuration;
        record.vision_env_library_duration = e.visionEnvLibraryDuration;
        record.first_session_ever = e.firstSessionEver;
        record.time_in_spatial = e.timeInSpatial;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::spatialPersonaOn& e) const {
        TelemetrySendEventDataSpatialPersonaOn record;
        record.header = header("spatial_persona_on", e.sessionId);
        record.game_type = e.gameType;
        record.first_session_ever = e.firstSessionEver;
        record.game_duration = e.gameDuration;
        record.seatassignment_duration = e.seatAssignmentDuration;
        record.game_count = e.gameCount;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::spatialPersonaOff& e) const {
        TelemetrySendEventDataSpatialPersonaOff record;
        record.header = header("spatial_persona_off", e.sessionId);
        record.game_type = e.gameType;
        record.first_session_ever = e.firstSessionEver;
        record.game_duration = e.gameDuration;
        record.seatassignment_duration = e.seatAssignmentDuration;
        record.game_count = e.gameCount;
        record.time_in_spatial = e.timeInSpatial;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::deepLink& e) const {
        TelemetrySendEventDeepLink record;
        record.header = header("deep_link", e.sessionId);
        record.device = e.device;
        record.query = e.query;
        return record;
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::error& e) const {
        TelemetrySendEventDataError record;
        record.header = header("error", e.sessionId);
        record.device = e.device;
        record.error_message = e.errorMessage;
        record.error_id = e.errorId;
        record.first_session_ever = e.firstSessionEver;
        record.time_in_spatial = e.timeInSpatial;
        return record;
    }
};

} // namespace

TelemetrySendEventData TelemetryEvent::record() const {
    const RecordBuilder builder{date.timeIntervalSince1970(),
                                static_cast<double>(timezone.secondsFromGMT(date))};
    return std::visit(builder, analyticsEvent.value);
}

TelemetrySendEvent TelemetrySendEvent::wrapping(TelemetrySendEventData record,
                                                const TelemetryProductInfo& productInfo) {
    return TelemetrySendEvent{host::UUID::random().uuidString(), "game_event", productInfo.version,
                              std::move(record), 0};
}

TelemetrySendEvent TelemetrySendEvent::from(const TelemetryEvent& event,
                                            const TelemetryProductInfo& productInfo) {
    return wrapping(event.record(), productInfo);
}

} // namespace platform
