/*
 * Turns Ed25519 keys into checksummed base32 text and back, and signs and verifies with them
 * through OpenSSL. A key text is a prefix, 32 key bytes and a CRC-16, which `withChecksum` appends
 * and `checkedPayload` checks and strips before anything else is read. A key object holds its seed
 * and the public key derived from it; the OpenSSL handles are made anew for each operation and
 * freed by their owners.
 */
#include "host/session/NatsKey.hpp"

#include "host/random/SecureRandom.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

// Base32 takes five bits per character, so 18 in the top five bits makes the text start with the
// letter at index 18, "S".
constexpr std::uint8_t seedPrefix = 18 << 3; // "S"
constexpr char base32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr char base64UrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

std::vector<std::uint8_t> withChecksum(std::vector<std::uint8_t> raw) {
    const std::uint16_t crc = crc16(raw);
    // Low byte first; `checkedPayload` reads it back in the same order.
    raw.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    raw.push_back(static_cast<std::uint8_t>(crc >> 8));
    return raw;
}

// The payload of a key text after its checksum was checked and stripped.
std::optional<std::vector<std::uint8_t>> checkedPayload(const std::string& text) {
    auto raw = base32Decode(text);
    // Two checksum bytes and at least one byte of payload; anything shorter would make the indexes
    // below run out of range.
    if (!raw || raw->size() < 3)
        return std::nullopt;
    const std::uint16_t stored =
        static_cast<std::uint16_t>((*raw)[raw->size() - 2] | ((*raw)[raw->size() - 1] << 8));
    raw->resize(raw->size() - 2);
    if (crc16(*raw) != stored)
        return std::nullopt;
    return raw;
}

} // namespace

// Bitwise CRC, highest bit first, starting from 0 with polynomial 0x1021. The single byte 0x01
// moves up to 0x8000 in seven shifts, and the eighth drops that bit and leaves 0x1021.
std::uint16_t crc16(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0;
    for (const auto byte : bytes) {
        crc ^= static_cast<std::uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

namespace {

// Base32 and base64url share one bit-packing: `bits` bits per character, no padding.
std::string encodeBits(std::span<const std::uint8_t> bytes, const char* alphabet, int bits) {
    std::string out;
    std::uint32_t buffer = 0;
    int held = 0;
    const std::uint32_t mask = (1u << bits) - 1;
    for (const auto byte : bytes) {
        buffer = (buffer << 8) | byte;
        held += 8;
        // Fewer than `bits` bits are left over after this loop, so `held` stays small, and old
        // bits shifted out of the top of `buffer` have already been written.
        while (held >= bits) {
            out.push_back(alphabet[(buffer >> (held - bits)) & mask]);
            held -= bits;
        }
    }
    // The last bits are filled up with zeros on the right. In base32 the byte 0xFF gives 31 and
    // then 111 filled up to 11100, which is 28: "74".
    if (held > 0)
        out.push_back(alphabet[(buffer << (bits - held)) & mask]);
    return out;
}

// Reverses `encodeBits`: "74" gives ten bits, of which the first eight are 0xFF and the last two
// are dropped as filling. One character outside the alphabet refuses the whole text, while an
// empty text gives an empty result.
template <typename ValueOf>
std::optional<std::vector<std::uint8_t>> decodeBits(const std::string& text, int bits, ValueOf valueOf) {
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int held = 0;
    for (const char c : text) {
        const int value = valueOf(c);
        if (value < 0)
            return std::nullopt;
        buffer = (buffer << bits) | static_cast<std::uint32_t>(value);
        held += bits;
        // A character brings fewer than eight bits, so at most one byte is complete at a time.
        if (held >= 8) {
            out.push_back(static_cast<std::uint8_t>((buffer >> (held - 8)) & 0xFF));
            held -= 8;
        }
    }
    return out;
}

} // namespace

std::string base32Encode(std::span<const std::uint8_t> bytes) {
    return encodeBits(bytes, base32Alphabet, 5);
}

std::optional<std::vector<std::uint8_t>> base32Decode(const std::string& text) {
    return decodeBits(text, 5, [](char c) {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        // Lower case is read as upper case, though `base32Encode` writes only upper case.
        if (c >= 'a' && c <= 'z')
            return c - 'a';
        if (c >= '2' && c <= '7')
            return c - '2' + 26;
        return -1;
    });
}

std::string base64UrlEncode(std::span<const std::uint8_t> bytes) {
    return encodeBits(bytes, base64UrlAlphabet, 6);
}

std::optional<std::vector<std::uint8_t>> base64UrlDecode(const std::string& text) {
    return decodeBits(text, 6, [](char c) {
        // The length of 64 keeps the terminating zero of the alphabet out of the search, so a zero
        // character is refused.
        const char* at = std::char_traits<char>::find(base64UrlAlphabet, 64, c);
        return at ? static_cast<int>(at - base64UrlAlphabet) : -1;
    });
}

// Only the seed is needed, as the public key follows from it. Throws when OpenSSL cannot make the
// key.
NatsKey::NatsKey(Kind kind, const std::array<std::uint8_t, 32>& seed) : kind_(kind), seed_(seed) {
    Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed_.data(), seed_.size()));
    std::size_t length = public_.size();
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), public_.data(), &length) != 1 ||
        length != public_.size())
        throw std::runtime_error("Ed25519 is not available");
}

NatsKey NatsKey::generate(Kind kind) {
    std::array<std::uint8_t, 32> seed{};
    fillSecureRandom(seed);
    return NatsKey(kind, seed);
}

std::optional<NatsKey> NatsKey::fromSeed(const std::string& seed) {
    const auto raw = checkedPayload(seed);
    // Two prefix bytes and the 32 bytes of the seed.
    if (!raw || raw->size() != 34 || ((*raw)[0] & 0xF8) != seedPrefix)
        return std::nullopt;
    // Puts the kind byte together again from the two prefix bytes, as `seed()` split it.
    const auto kind = static_cast<std::uint8_t>((((*raw)[0] & 7) << 5) | (((*raw)[1] & 0xF8) >> 3));
    // Checked before the cast below, so a key is never made with a kind other than these three.
    if (kind != static_cast<std::uint8_t>(Kind::operatorKey) &&
        kind != static_cast<std::uint8_t>(Kind::account) && kind != static_cast<std::uint8_t>(Kind::user))
        return std::nullopt;
    std::array<std::uint8_t, 32> bytes{};
    std::copy(raw->begin() + 2, raw->end(), bytes.begin());
    return NatsKey(static_cast<Kind>(kind), bytes);
}

std::string NatsKey::publicKey() const {
    std::vector<std::uint8_t> raw{static_cast<std::uint8_t>(kind_)};
    // With the kind and the checksum this makes 35 bytes, or exactly 56 characters.
    raw.insert(raw.end(), public_.begin(), public_.end());
    return base32Encode(withChecksum(std::move(raw)));
}

std::string NatsKey::seed() const {
    const auto kind = static_cast<std::uint8_t>(kind_);
    // The kind's top three bits share the first byte with the seed prefix, and its low five open
    // the second. A kind of 160 would give 149 and 0, so the second character of the text shows
    // the kind.
    std::vector<std::uint8_t> raw{static_cast<std::uint8_t>(seedPrefix | (kind >> 5)),
                                  static_cast<std::uint8_t>((kind & 31) << 3)};
    raw.insert(raw.end(), seed_.begin(), seed_.end());
    return base32Encode(withChecksum(std::move(raw)));
}

std::vector<std::uint8_t> NatsKey::sign(std::span<const std::uint8_t> data) const {
    Pkey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed_.data(), seed_.size()));
    MdCtx ctx(EVP_MD_CTX_new());
    std::vector<std::uint8_t> signature(64);
    std::size_t length = signature.size();
    // Ed25519 does its own hashing, so no digest is named, and it takes the data in one call.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &length, data.data(), data.size()) != 1)
        throw std::runtime_error("Ed25519 signing failed");
    return signature;
}

bool NatsKey::verify(const std::string& publicKey, std::span<const std::uint8_t> data,
                     std::span<const std::uint8_t> signature) {
    const auto raw = checkedPayload(publicKey);
    // One kind byte and the 32 key bytes, which start at offset 1. A malformed key text gives
    // false and does not throw.
    if (!raw || raw->size() != 33)
        return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data() + 1, 32));
    MdCtx ctx(EVP_MD_CTX_new());
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
}

} // namespace host
