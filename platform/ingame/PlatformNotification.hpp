#pragma once

#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerData.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "platform/contract/QFString.hpp"

#include <string>
#include <variant>
#include <vector>

namespace platform {

// A banner over the table: these players joined, or these players left, the session; or the
// match just played could not be written to the statistics, or a reminder came due.
struct PlatformNotification {
    struct playersJoined {
        std::vector<NetworkPlayer> players;
        friend bool operator==(const playersJoined&, const playersJoined&) = default;
    };
    struct playersLeft {
        std::vector<NetworkPlayer> players;
        friend bool operator==(const playersLeft&, const playersLeft&) = default;
    };
    struct matchNotRecorded {
        friend bool operator==(const matchNotRecorded&, const matchNotRecorded&) = default;
    };
    // A reminder the game set up earlier has come due (a word-game hint has unlocked).
    struct reminder {
        QFString text;
        friend bool operator==(const reminder&, const reminder&) = default;
    };
    std::variant<playersJoined, playersLeft, matchNotRecorded, reminder> value;
    friend bool operator==(const PlatformNotification&, const PlatformNotification&) = default;

    // Names come from peers: each is shortened to this many characters, as on the seats.
    static constexpr int maximumNameLength = 15;

    // Nobody for a notice that names no players.
    const std::vector<NetworkPlayer>& players() const;
    // Each player's display name in order; the localized default name for players without one.
    std::vector<std::string> playerNames() const;
    // The banner's sentence: joined names separated by "," and left names by ", ".
    // A notice about the statistics or a reminder says so instead.
    QFString text() const;
    // The first player's colour stands for the group; white when there is nobody.
    SwatchColor color() const;
    // The first player's photo (checked and size-capped when decoded), else the person symbol.
    PlayerIconImage image() const;
    // The symbol beside the sentence: a person for joins and leaves, a bell for a reminder, a
    // warning otherwise.
    std::string symbolName() const;
};

} // namespace platform
