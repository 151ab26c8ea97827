/*
 * Turns changes in the application into telemetry records and keeps the state they share: session
 * id, match count and time accounts. A reporting method reads the clock, builds its record with
 * header() and passes it to the service's track(). Scene phases and mode changes feed the
 * accounts, and endSession() reads them into the closing record before it resets them. Instances
 * come from create(), which also makes the telemetry setup that the consent methods rely on.
 */
#include "platform/analytics/AnalyticsSessionContext.hpp"

#include "host/json/UUID.hpp"
#include "host/storage/UserDefaults.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <cmath>
#include <ctime>

namespace platform {

namespace {

// Cuts toward zero, so 59.9 gives 59 and -1.5 gives -1. NaN and infinity give 0, because
// converting them to an integer is undefined.
std::int64_t wholeSeconds(double seconds) {
    return std::isfinite(seconds) ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
}

// Asks for the offset at the given date, not today's, so daylight saving time is taken into
// account: a zone one hour ahead of UTC gives 3600, and 7200 while its summer hour applies.
// floor() keeps dates before 1970 in the right second: -0.5 becomes -1, not 0.
double localZoneOffset(host::Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.timeIntervalSince1970()));
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<double>(local.tm_gmtoff);
}

} // namespace

// `now` is not set here, as the struct's own default already reads the real clock.
AnalyticsEnvironment AnalyticsEnvironment::standard(std::shared_ptr<host::GameService> gameService) {
    AnalyticsEnvironment environment;
    environment.settings = AppSettings::shared();
    environment.cloudStore = host::CloudKeyValueStore::standard();
    environment.gameService = std::move(gameService);
    environment.timeZoneOffset = localZoneOffset;
    environment.deviceModel = "Linux";
    return environment;
}

// environment.settings must not be null, since firstSessionEver() dereferences it without a test.
AnalyticsSessionContext::AnalyticsSessionContext(std::shared_ptr<AnalyticsService> service,
                                                 AnalyticsEnvironment environment)
    : service_(std::move(service)), environment_(std::move(environment)),
      sessionId_(host::UUID::random().uuidString()) {
    // Tests the member, because the parameter has been moved from. Without this fallback, header()
    // would call an empty std::function, which throws.
    if (!environment_.timeZoneOffset) {
        environment_.timeZoneOffset = localZoneOffset;
    }
}

// Uses new because make_shared cannot reach the private constructor. The object must be owned by a
// shared_ptr, or shared_from_this() in makeMatchContext() would throw.
std::shared_ptr<AnalyticsSessionContext>
AnalyticsSessionContext::create(std::shared_ptr<AnalyticsService> service, AnalyticsEnvironment environment) {
    auto context = std::shared_ptr<AnalyticsSessionContext>(
        new AnalyticsSessionContext(std::move(service), std::move(environment)));
    // Reads service and environment back from the context: both parameters were moved away above.
    context->telemetrySetup_ = TelemetrySetup::create(
        context->service_,
        TelemetrySetup::Dependencies{context->environment_.settings, context->environment_.cloudStore,
                                     context->environment_.gameService});
    // Active time starts at creation, without waiting for a first active phase.
    context->sessionActive_.switchTo(true, context->environment_.now());
    return context;
}

// Timestamp and zone offset come from the same `now`, so they belong together. The session id is
// the one in force at the call, so a record that closes a session needs its header before the id
// is renewed.
TelemetryEventHeader AnalyticsSessionContext::header(std::string eventName, host::Date now) const {
    return TelemetryEventHeader{std::move(eventName), now.timeIntervalSince1970(),
                                environment_.timeZoneOffset(now), sessionId_};
}

bool AnalyticsSessionContext::firstSessionEver() const {
    return environment_.settings->value(AppSettings::firstSessionEver());
}

// Becomes empty again after endSession() clears the switches, until a new entry is added.
std::optional<std::int64_t> AnalyticsSessionContext::timeInSpatial() const {
    if (spatialMode_.switches.empty()) {
        return std::nullopt;
    }
    return wholeSeconds(spatialMode_.totalOnTime(environment_.now()));
}

void AnalyticsSessionContext::scenePhaseChanged(ScenePhase phase) {
    const auto now = environment_.now();
    switch (phase) {
    case ScenePhase::background:
        timeWhenSetToBackground_ = now;
        // Stops the active account, so the stay in the background is not counted as session time.
        sessionActive_.switchTo(false, now);
        for (auto* mode : {&visionVolumeMode_, &visionLibraryMode_, &spatialMode_}) {
            // Writes to the switch list directly, so `current` stays true and the active branch
            // knows which modes to resume. A mode that is on, with background at 100 and return at
            // 160, gets the entries (100, off) and (160, on).
            if (mode->current) {
                mode->switches.push_back({now, false});
            }
        }
        break;
    case ScenePhase::inactive:
        // Neither stops an account nor starts the background timer.
        break;
    case ScenePhase::active:
        // Exactly 300 s away keeps the session; 301 s ends it. The absolute value means that a
        // clock set back by more than 300 s ends it too.
        if (timeWhenSetToBackground_ && std::abs(now.timeIntervalSince1970() -
                                                 timeWhenSetToBackground_->timeIntervalSince1970()) > 300.0) {
            // Must come before the entries below: it clears the lists, and the entries then open
            // the new session's accounts for modes that are still on.
            endSession();
        }
        // Otherwise a later active phase with no background before it would be measured against
        // this old time.
        timeWhenSetToBackground_.reset();
        sessionActive_.switchTo(true, now);
        for (auto* mode : {&visionVolumeMode_, &visionLibraryMode_, &spatialMode_}) {
            if (mode->current) {
                mode->switches.push_back({now, true});
            }
        }
        break;
    }
}

// Sends a record on every call, even if the mode already has that state. The session does not know
// the game, hence "N/A"; game_count is the number of matches started in this session.
void AnalyticsSessionContext::setSpatialPersona(bool on) {
    const auto now = environment_.now();
    spatialMode_.switchTo(on, now);
    TelemetrySpatialPersonaFields fields;
    fields.header = header(on ? "spatial_persona_on" : "spatial_persona_off", now);
    fields.game_type = "N/A";
    fields.first_session_ever = firstSessionEver();
    fields.game_duration = 0;
    fields.seatassignment_duration = 0;
    fields.game_count = gameCountForSession_;
    if (on)
        service_->track(TelemetrySendEventDataSpatialPersonaOn{fields});
    else
        service_->track(TelemetrySendEventDataSpatialPersonaOff{fields, 0});
}

void AnalyticsSessionContext::setVisionEnvironment(Analytics::EnvContext context) {
    const auto now = environment_.now();
    // Volume and library exclude each other: turning one on turns the other off at the same
    // instant. volumeNoTable moves neither account, but its record is still sent.
    if (context == Analytics::EnvContext::volume) {
        visionVolumeMode_.switchTo(true, now);
        visionLibraryMode_.switchTo(false, now);
    } else if (context == Analytics::EnvContext::library) {
        visionVolumeMode_.switchTo(false, now);
        visionLibraryMode_.switchTo(true, now);
    }
    TelemetrySendEventDataOptionsVisionEnvOn record;
    record.header = header("vision_env_on", now);
    record.context = std::string(Analytics::rawValue(context));
    record.first_session_ever = firstSessionEver();
    service_->track(record);
}

// Keeps no time account for AR, so the off record carries a fixed ar_duration of 0, as does the
// session end.
void AnalyticsSessionContext::setAR(bool on) {
    const auto now = environment_.now();
    if (on) {
        TelemetrySendEventDataiOSArOn record;
        record.header = header("i_os_ar_on", now);
        record.device = environment_.deviceModel;
        record.game_type = "N/A";
        record.first_session_ever = firstSessionEver();
        service_->track(record);
    } else {
        TelemetrySendEventDataiOSArOff record;
        record.header = header("i_os_ar_off", now);
        record.device = environment_.deviceModel;
        record.game_type = "N/A";
        record.ar_duration = 0;
        record.first_session_ever = firstSessionEver();
        service_->track(record);
    }
}

// This and the next three methods need telemetrySetup_, which create() sets after construction.
void AnalyticsSessionContext::countMenuState() {
    telemetrySetup_->countMenuState();
}
bool AnalyticsSessionContext::shouldAskForConsent() {
    return telemetrySetup_->shouldAskForConsent();
}
void AnalyticsSessionContext::markWinScreenSeen() {
    telemetrySetup_->markWinScreenSeen();
}
void AnalyticsSessionContext::applyConsent() {
    telemetrySetup_->applyConsent();
}

// Only stores the answer; applyConsent() is a separate call and is not made here.
void AnalyticsSessionContext::setHasConsented(bool consented) {
    environment_.settings->set(std::optional<bool>(consented), AppSettings::hasConsentedToAnalytics());
}

// Takes payloads already converted, so this code need not be a template; the callers that know the
// game do the conversion.
void AnalyticsSessionContext::trackIngamePayloads(TelemetryPayload event,
                                                  TelemetryPayload configAnalyticsData) {
    const auto now = environment_.now();
    TelemetrySendEventDataIngameData record;
    record.header = header("ingame_event", now);
    record.ingameEvent = std::move(event);
    record.config = std::move(configAnalyticsData);
    record.device = environment_.deviceModel;
    service_->track(record);
}

void AnalyticsSessionContext::trackDeepLink(const std::string& query) {
    const auto now = environment_.now();
    TelemetrySendEventDeepLink record;
    record.header = header("deep_link", now);
    record.device = environment_.deviceModel;
    record.query = query;
    service_->track(record);
}

void AnalyticsSessionContext::endSession() {
    const auto now = environment_.now();
    // Read before the setting is cleared below, so the closing record of the very first session
    // still says true.
    const bool first = firstSessionEver();
    TelemetrySendEventDataSessionEnd record;
    record.header = header("session_end", now);
    record.session_duration = wholeSeconds(sessionActive_.totalOnTime(now));
    record.device = environment_.deviceModel;
    record.game_type = "N/A";
    record.ar_duration = 0;
    record.vision_env_volume_duration = wholeSeconds(visionVolumeMode_.totalOnTime(now));
    record.vision_env_volume_no_table_duration = 0;
    record.vision_env_library_duration = wholeSeconds(visionLibraryMode_.totalOnTime(now));
    record.first_session_ever = first;
    record.time_in_spatial = timeInSpatial();
    service_->track(record);

    // Cleared only here, so every record of the first session carries true and those of later
    // sessions false.
    environment_.settings->set(false, AppSettings::firstSessionEver());
    // The id changes after the record is tracked; renewed earlier, session_end would be filed
    // under the next session.
    sessionId_ = host::UUID::random().uuidString();
    gameCountForSession_ = 0;
    // Empties the lists but leaves `current` alone, which lets scenePhaseChanged() resume modes
    // that are still on.
    for (auto* mode : {&sessionActive_, &visionVolumeMode_, &visionLibraryMode_, &spatialMode_}) {
        mode->switches.clear();
    }
    sessionActive_.switchTo(true, now);
}

// One screen gives one record. The visitor has a handler for each alternative of AnalyticsScreen,
// so adding a screen without one here fails to compile.
void AnalyticsSessionContext::trackMenuEvent(const AnalyticsScreen& screen, const std::string& gameType) {
    const auto now = environment_.now();
    const bool first = firstSessionEver();
    const auto device = environment_.deviceModel;
    // Serves two screens: multiplayer passes its match type's raw text, such as "quickMatch",
    // while multiplayerMenu passes "multiplayer", which is not a case of Analytics::MatchType.
    auto matchtype = [&](std::string matchType) {
        TelemetrySendEventDataMatchtypeSelect record;
        record.header = header("matchtype_select", now);
        record.device = device;
        record.game_type = gameType;
        record.match_type = std::move(matchType);
        record.first_session_ever = first;
        service_->track(record);
    };
    // The empty record passed in selects the type R, which must have the four fields set here.
    auto gameTypeEvent = [&]<class R>(R record, std::string name) {
        record.header = header(std::move(name), now);
        record.device = device;
        record.game_type = gameType;
        record.first_session_ever = first;
        service_->track(record);
    };
    std::visit(overloaded{
                   [&](const AnalyticsScreen::multiplayer& value) {
                       matchtype(std::string(Analytics::rawValue(value._0)));
                   },
                   [&](const AnalyticsScreen::gameMenu&) {
                       gameTypeEvent(TelemetrySendEventDataMenuOpen{}, "menu_open");
                   },
                   [&](const AnalyticsScreen::settings&) {
                       // Built separately because this record takes a context and no game type, so
                       // gameType goes unused for this screen.
                       TelemetrySendEventDataThemeSettingsOpen record;
                       record.header = header("theme_settings_open", now);
                       record.device = device;
                       record.context = "menu";
                       record.first_session_ever = first;
                       service_->track(record);
                   },
                   [&](const AnalyticsScreen::multiplayerMenu&) { matchtype("multiplayer"); },
                   [&](const AnalyticsScreen::rules&) {
                       gameTypeEvent(TelemetrySendEventDataRulesOpen{}, "rules_open");
                   },
                   [&](const AnalyticsScreen::environmentMenu&) {
                       gameTypeEvent(TelemetrySendEventDataOptionsMenuEnvOpen{}, "options_menu_env_open");
                   },
               },
               screen.value);
}

} // namespace platform
