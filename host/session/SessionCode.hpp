#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace host {

struct SessionCodeParse;

// The code a host reads out to the others: the session's identifier and its 256-bit key,
// with a checksum, in Base32 groups of four ("ABCD-EFGH-..."). Whoever holds the code can
// join the session and read its messages; nobody else, the server included, can.
struct SessionCode {
    static constexpr std::size_t idSize = 6;
    static constexpr std::size_t keySize = 32;
    // Characters of a code without its dashes.
    static constexpr std::size_t textLength = 64;

    std::array<std::uint8_t, idSize> id{};
    std::array<std::uint8_t, keySize> key{};

    static SessionCode generate();
    std::string text() const;
    // The identifier as a subject token (upper-case Base32).
    std::string sessionName() const;

    // A typed code: case, spaces and dashes do not matter.
    static SessionCodeParse parse(const std::string& text);

    friend bool operator==(const SessionCode&, const SessionCode&) = default;
};

// Either a code or a message that says what is wrong with the text, fit to show the player.
struct SessionCodeParse {
    std::optional<SessionCode> code;
    std::string error;
};

} // namespace host
