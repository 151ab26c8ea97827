/*
 * Gives each kind of analytics event a struct of plain values and joins them in one variant, so
 * code that handles an event chooses its branch by type. The structs own copies of the session's
 * values, so an event already built keeps its session id when the session later takes a new one.
 * Kinds with the same layout share a base struct. Nothing is checked or computed here; whoever
 * builds an event fills in its fields.
 */
#pragma once

#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsScreenView.hpp"
#include "platform/analytics/TelemetryPayload.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// One analytics event with everything its record needs (session fields included). Durations are
// whole seconds. The telemetry service turns it into a record once it is stamped with a date and
// a time zone (TelemetryEvent).
struct AnalyticsEvent {
    // Never built: its screen view has no values.
    struct screenView {
        std::string sessionId;
        std::string device;
        AnalyticsScreenView _2;
    };
    // The layout of menu-open, rules-open, options-environment-open and AR-on events.
    struct gameTypeFields {
        std::string sessionId;
        std::string device;
        std::string gameType;
        bool firstSessionEver = false;
    };
    // Derives from the shared layout instead of being an alias for it: the variant is visited by
    // type, so menuOpen and rulesOpen must be different types although their fields are the same.
    struct menuOpen : gameTypeFields {};
    // Carries a context in place of a game type, so no game has to be known.
    struct themeSettingsOpen {
        std::string sessionId;
        std::string device;
        Analytics::Context context = Analytics::Context::menu;
        bool firstSessionEver = false;
    };
    struct rulesOpen : gameTypeFields {};
    struct matchtypeSelect {
        std::string sessionId;
        std::string device;
        std::string gameType;
        Analytics::MatchType matchType = Analytics::MatchType::facetime;
        bool firstSessionEver = false;
    };
    // An aggregate: unnamed initializers fill the fields in declaration order. Neighbours such as
    // seatassignmentDuration, playersFromStart and aiPlayers share a type, so swapping two of them
    // still compiles and puts values in the wrong fields.
    struct matchStart {
        std::string sessionId;
        std::string device;
        std::string room;
        std::int64_t gameCount = 0;
        std::string gameType;
        Analytics::Context gameMode = Analytics::Context::singleplayer;
        std::string theme;
        std::int64_t seatassignmentDuration = 0;
        std::int64_t playersFromStart = 0;
        std::int64_t aiPlayers = 0;
        std::string aiDifficulty;
        // Free text, not Analytics::Origin, so the type does not hold it to that enumeration's
        // cases.
        std::string origin;
        bool firstSessionEver = false;
        // Empty is not the same as 0: the session context gives no value before the first spatial
        // switch, and a number of seconds, possibly 0, after it.
        std::optional<std::int64_t> timeInSpatial;
        bool wasStateRestored = false;
        TelemetryPayload config; // the configuration's analytics data
    };
    struct matchEnd {
        std::string sessionId;
        std::string device;
        std::string room;
        std::int64_t gameCount = 0;
        std::string gameType;
        Analytics::Context gameMode = Analytics::Context::singleplayer;
        // The defaults are ordinary values, not marks for a missing one: a result left unset reads
        // as a draw.
        Analytics::Result result = Analytics::Result::draw;
        std::int64_t playersTillEnd = 0;
        std::int64_t aiPlayers = 0;
        std::int64_t gameDuration = 0;
        bool firstSessionEver = false;
        std::optional<std::int64_t> timeInSpatial;
        TelemetryPayload config; // the configuration's analytics data
    };
    struct matchmakingEnd {
        std::string sessionId;
        std::string device;
        std::string gameType;
        std::int64_t waitingTime = 0;
        bool wasTimeout = false;
        bool outcome = false;
        bool firstSessionEver = false;
    };
    struct iOSArOn : gameTypeFields {};
    struct iOSArOff {
        std::string sessionId;
        std::string device;
        std::string gameType;
        std::int64_t arDuration = 0;
        bool firstSessionEver = false;
    };
    struct optionsMenuEnvOpen : gameTypeFields {};
    struct visionEnvOn {
        std::string sessionId;
        Analytics::EnvContext context = Analytics::EnvContext::volume;
        std::int64_t visionEnvVolumeDuration = 0;
        std::int64_t visionEnvVolumeNoTableDuration = 0;
        std::int64_t visionEnvLibraryDuration = 0;
        bool firstSessionEver = false;
    };
    struct sessionEnd {
        std::string sessionId;
        std::int64_t sessionDuration = 0;
        std::string device;
        std::string gameType;
        std::int64_t arDuration = 0;
        std::int64_t visionEnvVolumeDuration = 0;
        std::int64_t visionEnvVolumeNoTableDuration = 0;
        std::int64_t visionEnvLibraryDuration = 0;
        bool firstSessionEver = false;
        std::optional<std::int64_t> timeInSpatial;
    };
    struct spatialPersonaOn {
        std::string sessionId;
        bool firstSessionEver = false;
        std::string gameType;
        std::optional<std::int64_t> gameDuration;
        std::optional<std::int64_t> seatassignmentDuration;
        std::int64_t gameCount = 0;
    };
    struct spatialPersonaOff {
        std::string sessionId;
        bool firstSessionEver = false;
        std::string gameType;
        std::optional<std::int64_t> gameDuration;
        std::optional<std::int64_t> seatassignmentDuration;
        std::int64_t gameCount = 0;
        // A plain number here, unlike the optional timeInSpatial of matchStart, matchEnd,
        // sessionEnd and error.
        std::int64_t timeInSpatial = 0;
    };
    // Has no first-session flag, so code that reads that flag from events needs a separate branch
    // here.
    struct deepLink {
        std::string sessionId;
        std::string device;
        std::string query;
    };
    struct error {
        std::string sessionId;
        std::string device;
        std::string errorMessage;
        std::string errorId;
        bool firstSessionEver = false;
        std::optional<std::int64_t> timeInSpatial;
    };

    // screenView stands first and cannot be default-built, so neither can the variant: an
    // AnalyticsEvent must be given its event when it is made. A new kind of event needs an entry
    // here as well as its struct.
    std::variant<screenView, menuOpen, themeSettingsOpen, rulesOpen, matchtypeSelect, matchStart, matchEnd,
                 matchmakingEnd, iOSArOn, iOSArOff, optionsMenuEnvOpen, visionEnvOn, sessionEnd,
                 spatialPersonaOn, spatialPersonaOff, deepLink, error>
        value;
};

} // namespace platform
