#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The kind of game a session plays. The raw values are the stable identity of a game kind in
// stored data (settings keys, coded forms): never renumber them. 3, 4, 5, 7, 8 and 9 are unused.
enum class SessionType : std::int64_t {
    chess = 1,
    klondike = 2,
    yacht = 6,
    hearts = 10,
    seaBattle = 11,
    reversi = 12,
    checkers = 13,
    backgammon = 14,
    wordGame = 15,
    emptyGame = 16,
};

// Every case, in declaration order.
inline constexpr std::array<SessionType, 10> allSessionTypes = {
    SessionType::chess,     SessionType::klondike,  SessionType::yacht,    SessionType::hearts,
    SessionType::seaBattle, SessionType::reversi,   SessionType::checkers, SessionType::backgammon,
    SessionType::wordGame,  SessionType::emptyGame,
};

constexpr std::int64_t rawValue(SessionType type) {
    return static_cast<std::int64_t>(type);
}

// The case with that raw value, or nothing for any other integer.
std::optional<SessionType> sessionTypeFromRawValue(std::int64_t raw);

// The case name, as written in log categories: "seaBattle", "wordGame", ...
std::string_view toString(SessionType type);

// Coded as its raw value: backgammon is 14. Other integers fail as corrupted data.
HOST_CODABLE_RAW_INT(SessionType, chess, klondike, yacht, hearts, seaBattle, reversi, checkers, backgammon,
                     wordGame, emptyGame)

} // namespace platform
