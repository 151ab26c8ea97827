/*
 * Turns an analytics event into the record that is sent and wraps it in an envelope with the
 * product version. TelemetryEvent::record visits the event's variant with a RecordBuilder, whose
 * matching overload picks the record type and the event name. From there recordOf fills the header
 * and copyFields the remaining fields. TelemetrySendEvent::from runs the whole path for an event,
 * while wrapping alone serves a record that is already built.
 */
#include "platform/analytics/TelemetryEvent.hpp"

#include "host/json/UUID.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/foundation/FatalError.hpp"

#include <string>
#include <type_traits>

namespace platform {

namespace {

// A field of an event as its record holds it: enumerations as their raw texts.
template <class To, class From> void copyField(To& to, const From& from) {
    // The branch not taken is discarded at compile time, so rawValue has to exist for enumeration
    // types but not for plain numbers or texts.
    if constexpr (std::is_enum_v<From>) {
        to = std::string(Analytics::rawValue(from));
    } else {
        to = from;
    }
}

// Copies each field the record has from the event's field of the same meaning; a record field
// its event lacks does not compile. The one list of how the events' names become the keys.
template <class Record, class Event> void copyFields(Record& record, const Event& event) {
// The test asks about the record, not the event. For a record with device but no room, the device
// line copies and the room line compiles to nothing, so the event need not have a room either. An
// event field whose record has no such key is left out without any message.
#define PLAYDEN_COPY_FIELD(key, name)                                                                        \
    if constexpr (requires { record.key; })                                                                  \
        copyField(record.key, event.name);
    // Record key first, event field second. A new record field needs a line here as well: without
    // one it still compiles, but keeps the value it had when the record was created.
    PLAYDEN_COPY_FIELD(session_duration, sessionDuration)
    PLAYDEN_COPY_FIELD(device, device)
    PLAYDEN_COPY_FIELD(room, room)
    PLAYDEN_COPY_FIELD(game_count, gameCount)
    PLAYDEN_COPY_FIELD(game_type, gameType)
    PLAYDEN_COPY_FIELD(game_mode, gameMode)
    PLAYDEN_COPY_FIELD(context, context)
    PLAYDEN_COPY_FIELD(match_type, matchType)
    PLAYDEN_COPY_FIELD(result, result)
    PLAYDEN_COPY_FIELD(theme, theme)
    PLAYDEN_COPY_FIELD(seatassignment_duration, seatassignmentDuration)
    PLAYDEN_COPY_FIELD(players_from_start, playersFromStart)
    PLAYDEN_COPY_FIELD(players_till_end, playersTillEnd)
    PLAYDEN_COPY_FIELD(ai_players, aiPlayers)
    PLAYDEN_COPY_FIELD(ai_difficulty, aiDifficulty)
    PLAYDEN_COPY_FIELD(origin, origin)
    PLAYDEN_COPY_FIELD(game_duration, gameDuration)
    PLAYDEN_COPY_FIELD(waiting_time, waitingTime)
    PLAYDEN_COPY_FIELD(was_timeout, wasTimeout)
    PLAYDEN_COPY_FIELD(outcome, outcome)
    PLAYDEN_COPY_FIELD(ar_duration, arDuration)
    PLAYDEN_COPY_FIELD(vision_env_volume_duration, visionEnvVolumeDuration)
    PLAYDEN_COPY_FIELD(vision_env_volume_no_table_duration, visionEnvVolumeNoTableDuration)
    PLAYDEN_COPY_FIELD(vision_env_library_duration, visionEnvLibraryDuration)
    PLAYDEN_COPY_FIELD(query, query)
    PLAYDEN_COPY_FIELD(error_message, errorMessage)
    PLAYDEN_COPY_FIELD(error_id, errorId)
    PLAYDEN_COPY_FIELD(first_session_ever, firstSessionEver)
    PLAYDEN_COPY_FIELD(time_in_spatial, timeInSpatial)
    PLAYDEN_COPY_FIELD(was_state_restored, wasStateRestored)
    PLAYDEN_COPY_FIELD(config_data, config)
#undef PLAYDEN_COPY_FIELD
}

// Builds each case's record under its event name; the header is computed once per event.
struct RecordBuilder {
    double timestamp;
    // In seconds, not hours: an offset of two hours is 7200.
    double timezoneOffset;

    // The record type cannot be deduced from the arguments, so each overload names it, while the
    // event type follows from e. Every event passed here must have a sessionId, which goes into
    // the header and not through copyFields.
    template <class Record, class Event>
    TelemetrySendEventData recordOf(const char* eventName, const Event& e) const {
        Record record;
        record.header = TelemetryEventHeader{eventName, timestamp, timezoneOffset, e.sessionId};
        // The list in copyFields has no line for the header, so the values just set there stay as
        // they are.
        copyFields(record, e);
        return record;
    }

    // std::visit needs an overload for every case, so this one has to exist although it must not
    // be reached: callers keep screen views away from record() and from TelemetrySendEvent::from.
    TelemetrySendEventData operator()(const AnalyticsEvent::screenView&) const {
        fatalError("A screen view has no values, so it has no record");
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::menuOpen& e) const {
        return recordOf<TelemetrySendEventDataMenuOpen>("menu_open", e);
    }
    // The options-environment menu travels as a plain menu opening.
    TelemetrySendEventData operator()(const AnalyticsEvent::optionsMenuEnvOpen& e) const {
        // Since both openings share a record type and an event name, only the field values can
        // tell them apart afterwards.
        return recordOf<TelemetrySendEventDataMenuOpen>("menu_open", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::rulesOpen& e) const {
        return recordOf<TelemetrySendEventDataRulesOpen>("rules_open", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::iOSArOn& e) const {
        return recordOf<TelemetrySendEventDataiOSArOn>("i_os_ar_on", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::themeSettingsOpen& e) const {
        return recordOf<TelemetrySendEventDataThemeSettingsOpen>("theme_settings_open", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchtypeSelect& e) const {
        return recordOf<TelemetrySendEventDataMatchtypeSelect>("matchtype_select", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchStart& e) const {
        return recordOf<TelemetrySendEventDataMatchStart>("match_start", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchEnd& e) const {
        return recordOf<TelemetrySendEventDataMatchEnd>("match_end", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::matchmakingEnd& e) const {
        return recordOf<TelemetrySendEventDataMatchmakingEnd>("matchmaking_end", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::iOSArOff& e) const {
        return recordOf<TelemetrySendEventDataiOSArOff>("i_os_ar_off", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::visionEnvOn& e) const {
        // The name that is sent comes from this text and not from the type, whose own name has an
        // additional Options. Renaming a record type therefore leaves the sent data unchanged,
        // while editing the text changes it.
        return recordOf<TelemetrySendEventDataOptionsVisionEnvOn>("vision_env_on", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::sessionEnd& e) const {
        return recordOf<TelemetrySendEventDataSessionEnd>("session_end", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::spatialPersonaOn& e) const {
        return recordOf<TelemetrySendEventDataSpatialPersonaOn>("spatial_persona_on", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::spatialPersonaOff& e) const {
        return recordOf<TelemetrySendEventDataSpatialPersonaOff>("spatial_persona_off", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::deepLink& e) const {
        return recordOf<TelemetrySendEventDeepLink>("deep_link", e);
    }
    TelemetrySendEventData operator()(const AnalyticsEvent::error& e) const {
        return recordOf<TelemetrySendEventDataError>("error", e);
    }
};

} // namespace

TelemetrySendEventData TelemetryEvent::record() const {
    // Both values are taken from the event's own date, not from the moment of sending. An event
    // from before a daylight saving change keeps the offset that applied then, even if its record
    // is built later.
    const RecordBuilder builder{date.timeIntervalSince1970(),
                                static_cast<double>(timezone.secondsFromGMT(date))};
    // The variant's current case selects the overload, and a case added to the event without an
    // overload in RecordBuilder stops the build here.
    return std::visit(builder, analyticsEvent.value);
}

TelemetrySendEvent TelemetrySendEvent::wrapping(TelemetrySendEventData record,
                                                const TelemetryProductInfo& productInfo) {
    // Each call draws a new random UUID, so wrapping the same record twice gives two envelopes
    // with different identifiers. The record arrives by value and is moved on, which spares a
    // caller that hands over a temporary another copy.
    return TelemetrySendEvent{host::UUID::random().uuidString(), "game_event", productInfo.version,
                              std::move(record), 0};
}

TelemetrySendEvent TelemetrySendEvent::from(const TelemetryEvent& event,
                                            const TelemetryProductInfo& productInfo) {
    return wrapping(event.record(), productInfo);
}

} // namespace platform
