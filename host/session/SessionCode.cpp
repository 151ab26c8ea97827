/*
 * Turns a session's random identifier and key into text a person can type, and turns typed text
 * back into them. Encoding appends a CRC-16 to the raw bytes before Base32; parsing undoes those
 * steps in reverse and stops at the first check that fails, with a message for that case. Both
 * directions must agree on the byte order: identifier, key, then checksum with its high byte
 * first.
 */
#include "host/session/SessionCode.hpp"

#include "host/random/SecureRandom.hpp"
#include "host/session/NatsKey.hpp"

#include <cctype>
#include <vector>

namespace host {

SessionCode SessionCode::generate() {
    SessionCode code;
    fillSecureRandom(code.id);
    fillSecureRandom(code.key);
    return code;
}

// The 6 + 32 + 2 bytes are 320 bits, so at 5 bits a character they fill exactly 64 characters: 16
// groups and 15 dashes.
std::string SessionCode::text() const {
    std::vector<std::uint8_t> raw(id.begin(), id.end());
    raw.insert(raw.end(), key.begin(), key.end());
    const std::uint16_t check = crc16(raw);
    raw.push_back(static_cast<std::uint8_t>(check >> 8));
    raw.push_back(static_cast<std::uint8_t>(check & 0xFF));
    const std::string plain = base32Encode(raw);
    std::string grouped;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            grouped.push_back('-');
        grouped.push_back(plain[i]);
    }
    return grouped;
}

// Leaves the key out, so the name can be shown to a server without giving away what opens the
// messages.
std::string SessionCode::sessionName() const {
    return base32Encode(id);
}

SessionCodeParse SessionCode::parse(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (c == '-' || std::isspace(static_cast<unsigned char>(c)))
            continue;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!((upper >= 'A' && upper <= 'Z') || (upper >= '2' && upper <= '7'))) {
            // A control byte or part of a multi-byte character would garble the message, so it is
            // not quoted there.
            const bool printable = std::isprint(static_cast<unsigned char>(c));
            return {std::nullopt,
                    printable
                        ? std::string("The code cannot contain \"") + c +
                              "\": it uses only the letters A to Z and the digits 2 to 7."
                        : std::string("The code contains a character that is not part of a session code.")};
        }
        plain.push_back(upper);
    }
    if (plain.empty())
        return {std::nullopt, "Enter the session code the host sees."};
    if (plain.size() != textLength)
        return {std::nullopt, "The code has " + std::to_string(plain.size()) +
                                  " characters; a session code has " + std::to_string(textLength) + "."};
    const auto raw = base32Decode(plain);
    // The size check also guards the arithmetic below, which cuts the last two bytes off.
    if (!raw || raw->size() != idSize + keySize + 2)
        return {std::nullopt, "The code is not a session code."};
    const std::vector<std::uint8_t> body(raw->begin(), raw->end() - 2);
    const std::uint16_t check =
        static_cast<std::uint16_t>(((*raw)[raw->size() - 2] << 8) | (*raw)[raw->size() - 1]);
    // The checksum catches typing slips; it does not prove that such a session exists.
    if (crc16(body) != check)
        return {std::nullopt, "The code does not check out: a character was probably mistyped."};
    SessionCode code;
    std::copy(body.begin(), body.begin() + idSize, code.id.begin());
    std::copy(body.begin() + idSize, body.end(), code.key.begin());
    return {code, ""};
}

} // namespace host
