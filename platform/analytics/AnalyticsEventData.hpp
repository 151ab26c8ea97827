#pragma once

#include "host/json/UUID.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsScreenView.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <exception>
#include <string>
#include <variant>

namespace platform {

// The payload of one analytics event of a game, without the session fields (session id, device,
// first-session flag, time stamps) that the session context adds. Kept as the vocabulary of what
// a game may report; the contexts build their records directly.
template <typename Game> struct AnalyticsEventData {
    using Configuration = typename Game::ConfigurationType;

    struct menuOpen {
        SessionType gameType;
    };
    struct themeSettingsOpen {
        Analytics::Context context;
    };
    struct rulesOpen {
        SessionType gameType;
    };
    struct matchtypeSelect {
        SessionType gameType;
        Analytics::MatchType matchType;
    };
    struct matchStart {
        SessionType gameType;
        Analytics::Context gameMode;
        Configuration config;
        std::int64_t seatassignmentDuration = 0;
        std::int64_t playersFromStart = 0;
        std::int64_t aiPlayers = 0;
        std::string aiDifficulty;
        bool wasStateRestored = false;
    };
    struct matchEnd {
        Analytics::Result result;
        std::int64_t playersTillEnd = 0;
        std::int64_t aiPlayers = 0;
        Configuration config;
    };
    struct matchmakingEnd {
        SessionType gameType;
        std::int64_t waitingTime = 0;
        bool wasTimeout = false;
        bool outcome = false;
    };
    struct visionEnvOn {
        Analytics::EnvContext context;
    };
    struct error {
        std::exception_ptr error;
        host::UUID errorId;
    };
    struct errorString {
        std::string errorMessage;
        host::UUID errorId;
    };
    struct deepLink {
        std::string _0;
    };
    struct ingame {
        typename Game::AnalyticsType _0;
    };
    // Never built: its screen view has no values.
    struct screenView {
        AnalyticsScreenView _0;
    };
    struct iOSArOn {};
    struct iOSArOff {};
    struct optionsMenuEnvOpen {};
    struct sessionEnd {};
    struct spatialPersonaOn {};
    struct spatialPersonaOff {};

    std::variant<menuOpen, themeSettingsOpen, rulesOpen, matchtypeSelect, matchStart, matchEnd,
                 matchmakingEnd, visionEnvOn, error, errorString, deepLink, ingame, screenView, iOSArOn,
                 iOSArOff, optionsMenuEnvOpen, sessionEnd, spatialPersonaOn, spatialPersonaOff>
        value;
};

} // namespace platform
