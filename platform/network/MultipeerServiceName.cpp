#include "platform/network/MultipeerServiceName.hpp"

#include "host/crypto/Sha256.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

std::string base36(unsigned long long value) {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    do {
        text.push_back(digits[value % 36]);
        value /= 36;
    } while (value != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::string MultipeerServiceName::serviceType() const {
    const auto digest = host::Sha256::hash("other-" + channel);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits = (bits << 8) | digest[i];
    // The magnitude of the big-endian signed number, taken in unsigned arithmetic so that the
    // most negative value has one too (2^63).
    const std::uint64_t magnitude = (bits >> 63) != 0 ? ~bits + 1 : bits;
    return "qlf-a-" + base36(magnitude).substr(0, 5);
}

std::string MultipeerServiceName::description() const {
    return "MultipeerServiceName(channel: \"" + channel + "\")";
}

} // namespace platform
