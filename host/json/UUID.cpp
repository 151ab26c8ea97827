/*
 * Creates, parses, prints and hashes 16-byte identifiers. Parsing and printing take the bytes in
 * the same order, two hex digits each, so a parsed text prints back the same apart from letter
 * case.
 */
#include "host/json/UUID.hpp"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

namespace host {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Offsets of the dashes in the 36-character text, which split it into groups of 8, 4, 4, 4 and 12
// digits.
bool isDashPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

UUID UUID::random() {
    Bytes bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // asks for the remainder until all 16 are filled.
        ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("UUID: the system random source failed");
        }
        filled += static_cast<std::size_t>(n);
    }
    // The masks keep the random low bits and fix the high ones: 0xFF becomes 0x4F here and 0xBF
    // below.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return UUID(bytes);
}

std::optional<UUID> UUID::parse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isDashPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        int high = hexDigit(text[i]);
        // Every group has an even number of digits, so a pair starting at i ends inside its group
        // and i + 1 stays within the text.
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0 || isDashPosition(i + 1)) {
            return std::nullopt;
        }
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return UUID(bytes);
}

std::string UUID::uuidString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // A dash before these bytes lands at text offsets 8, 13, 18 and 23, as parse() expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes_[i] >> 4]);
        text.push_back(digits[bytes_[i] & 0x0F]);
    }
    return text;
}

} // namespace host

std::size_t std::hash<host::UUID>::operator()(const host::UUID& uuid) const noexcept {
    // FNV-1a over the bytes: random identifiers need no stronger mixing.
    std::uint64_t hash = 1469598103934665603ULL;
    for (auto b : uuid.bytes()) {
        hash = (hash ^ b) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}
