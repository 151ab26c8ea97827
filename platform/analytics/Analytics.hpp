#pragma once

#include "platform/contract/AnalyticsContext.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The words of usage analytics. A namespace type: it has no instances. Every enumeration's raw
// text equals its case name and is what travels on the wire; building one from a text is an
// exact, case-sensitive match.
struct Analytics {
    Analytics() = delete;

    // What the telemetry service may do with events.
    enum class TrackingMode { disabled, collectionOnly, collectionAndSubmission };
    // The game mode of a match, as its transport reports it; `menu` is also the context of the
    // settings event.
    using Context = AnalyticsContext;
    // The kind of virtual environment shown.
    enum class EnvContext { volume, volumeNoTable, library };
    enum class Result {
        winner,
        win,
        lose,
        draw,
        stalemate,
        leaveMultiplayer,
        leaveSingleplayer,
        disconnected,
        restart
    };
    // How a multiplayer match is arranged ("quickMatch" with a capital M).
    enum class MatchType {
        facetime,
        inviteFriends,
        quickMatch,
        asyncInviteFriends,
        asyncQuickMatch,
        asyncNativeUI
    };
    // How a match came about ("quickmatch" in lower case).
    enum class Origin {
        shareplayCreated,
        shareplayJoined,
        inviteFriendsCreated,
        inviteFriendsJoined,
        quickmatch,
        singleplayer,
        asyncNativeUI
    };

    static std::string_view rawValue(TrackingMode value);
    static std::string_view rawValue(Context value);
    static std::string_view rawValue(EnvContext value);
    static std::string_view rawValue(Result value);
    static std::string_view rawValue(MatchType value);
    static std::string_view rawValue(Origin value);

    static std::optional<TrackingMode> trackingMode(std::string_view raw);
    static std::optional<Context> context(std::string_view raw);
    static std::optional<EnvContext> envContext(std::string_view raw);
    static std::optional<Result> result(std::string_view raw);
    static std::optional<MatchType> matchType(std::string_view raw);
    static std::optional<Origin> origin(std::string_view raw);

    // The application version text: version "." build, with "-qa" for a sandbox store receipt.
    static std::string appVersion(std::string_view version, std::string_view build, bool hasSandboxReceipt);
    // The running application's version text, from its bundle's Info.json
    // ("CFBundleShortVersionString", "CFBundleVersion"; "isSandboxReceipt" optional). A bundle
    // without the two entries gives `unknownAppVersion`, with a log line naming the file.
    static std::string appVersion();
    static constexpr const char* unknownAppVersion = "unknown";
};

} // namespace platform
