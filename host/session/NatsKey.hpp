#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// An Ed25519 key pair in the NATS key text form: public keys read "U..." (users), "A..."
// (accounts), "O..." (operators); seeds read "SU...", "SA...", "SO...". A NATS server
// proves a client holds a user key by asking it to sign a nonce.
class NatsKey {
public:
    enum class Kind : std::uint8_t { operatorKey = 14 << 3, account = 0, user = 20 << 3 };

    // A fresh random key of that kind.
    static NatsKey generate(Kind kind);
    // The key of 32 seed bytes (derived elsewhere).
    static NatsKey fromSeedBytes(Kind kind, const std::array<std::uint8_t, 32>& seed) {
        return NatsKey(kind, seed);
    }
    // Reads a seed text ("S" + kind); nothing when it is malformed or its checksum fails.
    static std::optional<NatsKey> fromSeed(const std::string& seed);

    Kind kind() const { return kind_; }
    std::string publicKey() const;
    std::string seed() const;
    // The 64-byte Ed25519 signature of the bytes.
    std::vector<std::uint8_t> sign(std::span<const std::uint8_t> data) const;

    // Whether the signature over the data checks with the public key text.
    static bool verify(const std::string& publicKey, std::span<const std::uint8_t> data,
                       std::span<const std::uint8_t> signature);

private:
    NatsKey(Kind kind, const std::array<std::uint8_t, 32>& seed);
    Kind kind_;
    std::array<std::uint8_t, 32> seed_{};
    std::array<std::uint8_t, 32> public_{};
};

// RFC 4648 base32 without padding, the NATS key alphabet.
std::string base32Encode(std::span<const std::uint8_t> bytes);
// Upper or lower case; nothing when a character is outside the alphabet.
std::optional<std::vector<std::uint8_t>> base32Decode(const std::string& text);
// Base64url without padding, as JSON web tokens use it.
std::string base64UrlEncode(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> base64UrlDecode(const std::string& text);
// CRC-16/XMODEM, the checksum of NATS key texts.
std::uint16_t crc16(std::span<const std::uint8_t> bytes);

} // namespace host
