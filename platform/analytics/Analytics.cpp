/*
 * Converts the analytics enums to and from their text values and builds the version text that
 * events carry. Each enum has a constant table indexed by the enumerator's number, and the public
 * functions only choose the table. The version comes from the main bundle's info dictionary, with
 * a fixed fallback when either part cannot be read.
 */
#include "platform/analytics/Analytics.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "platform/foundation/Logging.hpp"

#include <array>

namespace platform {

namespace {

// Two-way mapping between an enum and its texts. It relies on enumerators numbered from 0 without
// gaps and on texts listed in the same order; inserting an enumerator without its text shifts the
// meaning of those after it.
template <class E, std::size_t N> struct Names {
    std::array<std::string_view, N> texts;
    // No range check, so the value must be a declared enumerator.
    std::string_view of(E value) const { return texts[static_cast<std::size_t>(value)]; }
    // Compares exactly, including case, and gives nothing for an unknown or empty text.
    std::optional<E> find(std::string_view raw) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (texts[i] == raw) {
                return static_cast<E>(i);
            }
        }
        return std::nullopt;
    }
};

constexpr Names<Analytics::TrackingMode, 3> trackingModes{
    {"disabled", "collectionOnly", "collectionAndSubmission"}};
constexpr Names<Analytics::Context, 7> contexts{{"menu", "lobby", "multiplayer", "multiplayerRestart",
                                                 "singleplayerRestart", "singleplayer", "asyncChess"}};
constexpr Names<Analytics::EnvContext, 3> envContexts{{"volume", "volumeNoTable", "library"}};
constexpr Names<Analytics::Result, 9> results{{"winner", "win", "lose", "draw", "stalemate",
                                               "leaveMultiplayer", "leaveSingleplayer", "disconnected",
                                               "restart"}};
constexpr Names<Analytics::MatchType, 6> matchTypes{
    {"facetime", "inviteFriends", "quickMatch", "asyncInviteFriends", "asyncQuickMatch", "asyncNativeUI"}};
// The spelling belongs to each table: "quickmatch" here is "quickMatch" among the match types, so
// a text must be looked up in the table it came from.
constexpr Names<Analytics::Origin, 7> origins{{"shareplayCreated", "shareplayJoined", "inviteFriendsCreated",
                                               "inviteFriendsJoined", "quickmatch", "singleplayer",
                                               "asyncNativeUI"}};

} // namespace

// The overloads pick the table by the argument's type. The reverse functions further down all take
// a string, so they need a name for each enum.
std::string_view Analytics::rawValue(TrackingMode value) {
    return trackingModes.of(value);
}
std::string_view Analytics::rawValue(Context value) {
    return contexts.of(value);
}
std::string_view Analytics::rawValue(EnvContext value) {
    return envContexts.of(value);
}
std::string_view Analytics::rawValue(Result value) {
    return results.of(value);
}
std::string_view Analytics::rawValue(MatchType value) {
    return matchTypes.of(value);
}
std::string_view Analytics::rawValue(Origin value) {
    return origins.of(value);
}

std::optional<Analytics::TrackingMode> Analytics::trackingMode(std::string_view raw) {
    return trackingModes.find(raw);
}
std::optional<Analytics::Context> Analytics::context(std::string_view raw) {
    return contexts.find(raw);
}
std::optional<Analytics::EnvContext> Analytics::envContext(std::string_view raw) {
    return envContexts.find(raw);
}
std::optional<Analytics::Result> Analytics::result(std::string_view raw) {
    return results.find(raw);
}
std::optional<Analytics::MatchType> Analytics::matchType(std::string_view raw) {
    return matchTypes.find(raw);
}
std::optional<Analytics::Origin> Analytics::origin(std::string_view raw) {
    return origins.find(raw);
}

// Joins the parts with a point: version "1.2" and build "34" give "1.2.34", or "1.2.34-qa" with a
// sandbox receipt.
std::string Analytics::appVersion(std::string_view version, std::string_view build, bool hasSandboxReceipt) {
    std::string text = std::string(version) + "." + std::string(build);
    if (hasSandboxReceipt) {
        text += "-qa";
    }
    return text;
}

std::string Analytics::appVersion() {
    const auto info = host::ResourceBundle::main().infoDictionary();
    // An entry of another type counts as missing, so a build number written as 34 instead of "34"
    // leads to the unknown version.
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (info.contains(key) && info[key].is_string()) {
            return info[key].get<std::string>();
        }
        return std::nullopt;
    };
    const auto version = text("CFBundleShortVersionString");
    const auto build = text("CFBundleVersion");
    // Both parts are required; a version without its build is not used on its own.
    if (!version || !build) {
        // A damaged or missing file is no reason to stop: the events carry an unknown version,
        // which never submits (only release versions do).
        logMessage("Could not extract version and build number from " +
                       (host::ResourceBundle::main().path() / "Info.json").string() +
                       "; the version is unknown",
                   LogCategory::telemetry);
        return unknownAppVersion;
    }
    // An absent flag, or one that is not a boolean, counts as false and leaves out the suffix. The
    // type is checked first because get<bool>() throws on other types.
    const bool sandbox = info.contains("isSandboxReceipt") && info["isSandboxReceipt"].is_boolean() &&
                         info["isSandboxReceipt"].get<bool>();
    return appVersion(*version, *build, sandbox);
}

} // namespace platform
