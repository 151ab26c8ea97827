/*
 * Models each screen as its own type in one variant, which the session context visits to choose
 * the menu record. Only multiplayer carries data, the match type; the others are empty, so two of
 * them are equal whenever they are the same screen.
 */
#pragma once

#include "platform/analytics/Analytics.hpp"

#include <variant>

namespace platform {

// A screen a menu reports.
struct AnalyticsScreen {
    struct multiplayer {
        Analytics::MatchType _0;
        friend bool operator==(const multiplayer&, const multiplayer&) = default;
    };
    struct gameMenu {
        friend bool operator==(const gameMenu&, const gameMenu&) = default;
    };
    struct settings {
        friend bool operator==(const settings&, const settings&) = default;
    };
    struct multiplayerMenu {
        friend bool operator==(const multiplayerMenu&, const multiplayerMenu&) = default;
    };
    struct rules {
        friend bool operator==(const rules&, const rules&) = default;
    };
    struct environmentMenu {
        friend bool operator==(const environmentMenu&, const environmentMenu&) = default;
    };

    // A default-made value is multiplayer with facetime: the first alternative, holding the first
    // enumerator.
    std::variant<multiplayer, gameMenu, settings, multiplayerMenu, rules, environmentMenu> value;
    friend bool operator==(const AnalyticsScreen&, const AnalyticsScreen&) = default;
};

} // namespace platform
