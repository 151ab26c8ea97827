#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace host {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 over OpenSSL. One-shot with Sha256::hash, or incremental with update/finish.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(std::span<const std::uint8_t> bytes);
    void update(std::string_view bytes);
    // The digest of everything added; the hasher then starts over, empty.
    Sha256Digest finish();

    static Sha256Digest hash(std::span<const std::uint8_t> bytes);
    static Sha256Digest hash(std::string_view bytes);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

// Lower-case hexadecimal text of any bytes (64 characters for a digest).
std::string hexString(std::span<const std::uint8_t> bytes);

} // namespace host
