/*
 * Fills buffers from getrandom, looping until the whole span is written, and builds 64-bit values
 * on top of that.
 */
#include "host/random/SecureRandom.hpp"

#include "host/log/Log.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/random.h>

namespace host {

void fillSecureRandom(std::span<std::uint8_t> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before any byte was written, so the same request is
            // repeated.
            if (errno == EINTR) {
                continue;
            }
            Logger("com.playden.host", "random")
                .fault(std::string("the secure random source failed: ") + std::strerror(errno));
            std::abort();
        }
        // getrandom may return fewer bytes than asked; the next pass continues after them.
        filled += static_cast<std::size_t>(got);
    }
}

std::uint64_t secureRandomUInt64() {
    std::uint8_t bytes[8];
    fillSecureRandom(bytes);
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace host
