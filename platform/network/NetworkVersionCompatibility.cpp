/*
 * Compares and prints network versions; whatever does not hold a Release is treated as debug.
 */
#include "platform/network/NetworkVersionCompatibility.hpp"

namespace platform {

bool isCompatible(const NetworkVersionType& a, const NetworkVersionType& b)
{
    auto ra = std::get_if<NetworkVersionType::Release>(&a.value);
    auto rb = std::get_if<NetworkVersionType::Release>(&b.value);
    // Past this line both pointers are non-null.
    if (!ra || !rb) return !ra && !rb;
    // 1.4.2 matches 1.4.7, but not 1.5.2.
    return ra->major == rb->major && ra->minor == rb->minor;
}

std::string debugText(const NetworkVersionType& version)
{
    auto r = std::get_if<NetworkVersionType::Release>(&version.value);
    if (!r) return "debug";
    return "release(major: " + std::to_string(r->major) + ", minor: " + std::to_string(r->minor) +
           ", patch: " + std::to_string(r->patch) + ")";
}

} // namespace platform
