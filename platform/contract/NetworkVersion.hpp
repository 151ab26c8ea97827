#pragma once

#include "host/json/CodableMacros.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The payloads of NetworkVersionType's cases (kept outside it so that they are complete,
// and default-constructible, where the variant is declared).
struct NetworkVersionRelease {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;
    friend bool operator==(const NetworkVersionRelease&, const NetworkVersionRelease&) = default;
};
struct NetworkVersionDebug {
    friend bool operator==(const NetworkVersionDebug&, const NetworkVersionDebug&) = default;
};

// The application version a device runs: a release (major.minor.patch) or a debug build.
struct NetworkVersionType {
    using Release = NetworkVersionRelease;
    using Debug = NetworkVersionDebug;
    std::variant<Release, Debug> value;

    static NetworkVersionType release(std::int64_t major, std::int64_t minor, std::int64_t patch) {
        return {Release{major, minor, patch}};
    }
    static NetworkVersionType debug() { return {Debug{}}; }
    bool isDebug() const { return std::holds_alternative<Debug>(value); }

    friend bool operator==(const NetworkVersionType&, const NetworkVersionType&) = default;
};

HOST_CODABLE(NetworkVersionRelease, major, minor, patch)
void encodeCoded(host::Encoder& encoder, const NetworkVersionType& version);
void decodeCoded(const host::Decoder& decoder, NetworkVersionType& version);

namespace NetworkVersion {
// A release when the whole text is three decimal numbers joined by dots, else debug.
NetworkVersionType parse(std::string_view text);
// "1.4.2", or "Debug".
std::string description(const NetworkVersionType& version);
// (major << 8) | minor in signed 16-bit arithmetic, widened with its sign; 0 for debug.
std::int64_t packedMajorMinor(const NetworkVersionType& version);
// The running application's version text: the main bundle's short version string, read
// once, or the text last set below.
std::optional<std::string> applicationShortVersion();
// Replaces the version text the process reports (start-up and tests).
void setApplicationShortVersion(std::optional<std::string> text);
// The running application's version: the short version string parsed, or debug.
NetworkVersionType current();
} // namespace NetworkVersion

// Two debug builds always play together; two releases when major and minor agree (the patch
// is not compared); a debug build never with a release. Symmetric.
bool isCompatible(const NetworkVersionType& a, const NetworkVersionType& b);

// "debug" or "release(major: 1, minor: 4, patch: 2)", for log lines.
std::string debugText(const NetworkVersionType& version);

} // namespace platform
