#pragma once

#include "fuzz/JsonInput.hpp"

#include "host/json/CodingError.hpp"
#include "host/json/Json.hpp"

#include <cstddef>
#include <string_view>
#include <variant>

// What each game does with a peer's messages, as its receive path does it: a creation message
// is judged (and started from) as a restart would be, an update by the game's referee against
// a running match and applied only when the referee lets it through.
namespace fuzz::messages {

// The message the text decodes to goes on to `receive`, and encodes again (receivers log and
// forward what they get).
template <typename T, typename Receive> void decodeThen(std::string_view json, Receive&& receive) {
    auto value = fuzz::decoded<T>(json);
    if (!value)
        return;
    try {
        (void)host::encodeJson(*value);
    } catch (const host::EncodingError&) {
    }
    receive(*value);
}

// A creation message that restarts a running match goes on to `receive` with that match; one
// that starts a new game carries nothing to judge.
template <typename T, typename Receive> void forRunningGame(std::string_view json, Receive&& receive) {
    decodeThen<T>(json, [&](const T& message) {
        if (const auto* running = std::get_if<typename T::runningGame>(&message.value))
            receive(*running);
    });
}

// An update input holds one or more updates cut at zero bytes (JSON has none of its own),
// arriving in that order at one match.
template <typename T, typename Receive> void forEachUpdate(std::string_view input, Receive&& receive) {
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        decodeThen<T>(input.substr(start, end - start), receive);
        start = end + 1;
    }
}

void backgammonCreation(std::string_view json);
void backgammonUpdates(std::string_view input);
void checkersCreation(std::string_view json);
void checkersUpdates(std::string_view input);
void chessCreation(std::string_view json);
void chessUpdates(std::string_view input);
void heartsCreation(std::string_view json);
void heartsUpdates(std::string_view input);
void klondikeCreation(std::string_view json);
void klondikeUpdates(std::string_view input);
void reversiCreation(std::string_view json);
void reversiUpdates(std::string_view input);
void seaBattleCreation(std::string_view json);
void seaBattleUpdates(std::string_view input);
void wordGameCreation(std::string_view json);
void wordGameUpdates(std::string_view input);
void yachtCreation(std::string_view json);
void yachtUpdates(std::string_view input);

} // namespace fuzz::messages
