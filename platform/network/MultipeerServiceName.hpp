#pragma once

#include <string>

namespace platform {

// The discovery service of nearby devices for one channel (a game's multiplayer identifier).
struct MultipeerServiceName {
    std::string channel;

    // "qlf-a-" and at most five base-36 characters of the SHA-256 of "other-" + channel.
    std::string serviceType() const;
    // MultipeerServiceName(channel: "…"), for log lines.
    std::string description() const;
    friend bool operator==(const MultipeerServiceName&, const MultipeerServiceName&) = default;
};

// The lower-case base-36 text of a number, without leading zeros ("0" for zero).
std::string base36(unsigned long long value);

} // namespace platform
