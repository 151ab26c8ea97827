#pragma once

#include "platform/analytics/Leaderboards.hpp"
#include "platform/contract/NetworkVersion.hpp"

#include <string>
#include <variant>

namespace runner {

// What the session reports to the application.
struct SimpleRunnerEvent {
    struct didReceiveIncompatibleVersion {
        platform::NetworkVersionType localVersion;
        platform::NetworkVersionType remoteVersion;
    };
    struct didPressOpenLeaderboard {
        std::string id;
        platform::LeaderboardPlayerScope playerScope;
        platform::LeaderboardTimeScope timeScope;
    };
    struct didDisconnect {
        // The match says so on the table ("Connection lost", with its way home): the
        // application leaves the route to that notice.
        bool toldOnTable = false;
    };
    struct didPressQuit {};
    std::variant<didReceiveIncompatibleVersion, didPressOpenLeaderboard, didDisconnect, didPressQuit> value;
};

} // namespace runner
