#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace host {

// AES-256-GCM under a session's key. A sealed message is a fresh 12-byte nonce, the cipher
// text and the 16-byte tag. The context (the subject the message travels on) is bound in as
// associated data, so a message moved to another subject, or to another sender's, no longer
// opens. Thread-safe: it keeps only the key.
class SessionSeal {
public:
    static constexpr std::size_t overhead = 12 + 16;

    explicit SessionSeal(const std::array<std::uint8_t, 32>& key) : key_(key) {}

    std::vector<std::uint8_t> seal(std::span<const std::uint8_t> plain, std::string_view context) const;
    // Nothing when the bytes were not sealed under this key and context, or were changed.
    std::optional<std::vector<std::uint8_t>> open(std::span<const std::uint8_t> sealed,
                                                  std::string_view context) const;

private:
    std::array<std::uint8_t, 32> key_;
};

} // namespace host
