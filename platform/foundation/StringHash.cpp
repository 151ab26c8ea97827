/*
 * Folds the leading digest bytes into one signed integer.
 */
#include "platform/foundation/StringHash.hpp"

#include "host/crypto/Sha256.hpp"

namespace platform {

std::int64_t sha256(std::string_view text) {
    const auto digest = host::Sha256::hash(text);
    std::uint64_t value = 0;
    for (int n = 7; n >= 0; --n) {
        // Byte 0 ends up lowest: 1, 2, then zeros give 513.
        value = (value << 8) | digest[static_cast<std::size_t>(n)];
    }
    return static_cast<std::int64_t>(value);
}

} // namespace platform
