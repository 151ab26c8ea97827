/*
 * Turns version text into a release or debug value and back, encodes and decodes that value, and
 * decides which versions can play together. The process's version text sits behind a mutex and is
 * filled by a first read or by an explicit set; asking for the current version parses it anew each
 * time. Text that does not parse becomes debug instead of an error, and such a device then matches
 * only other debug builds.
 */
#include "platform/contract/NetworkVersion.hpp"

#include "platform/foundation/AppReview.hpp"

#include <charconv>
#include <mutex>

namespace platform {

void encodeCoded(host::Encoder& encoder, const NetworkVersionType& version) {
    if (auto r = std::get_if<NetworkVersionType::Release>(&version.value)) {
        host::encodeCaseKey(encoder, "release").encode(*r);
    } else {
        // Debug has no fields, so an empty keyed container stands under its name.
        host::encodeCaseKey(encoder, "debug").keyed();
    }
}

void decodeCoded(const host::Decoder& decoder, NetworkVersionType& version) {
    // The position in this array selects the branch below: index 0 must stay release.
    static constexpr std::array<std::string_view, 2> cases = {"release", "debug"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "NetworkVersionType");
    host::Decoder payload = host::caseDecoder(decoder, cases[index]);
    if (index == 0) {
        version.value = payload.decode<NetworkVersionType::Release>();
    } else {
        payload.keyed();
        version = NetworkVersionType::debug();
    }
}

namespace NetworkVersion {

namespace {
std::optional<std::int64_t> number(std::string_view part) {
    if (part.empty())
        return std::nullopt;
    // The digit check comes first because from_chars would accept a leading minus sign. "007"
    // gives 7, "-1" and "4b" give nothing, and a number too large for 64 bits is refused by the
    // error test below.
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size())
        return std::nullopt;
    return value;
}

// Guards versionResolved and versionText, which change together.
std::mutex versionMutex;
// Read from the main bundle once, on first use: every envelope asks for it.
bool versionResolved = false;
std::optional<std::string> versionText;
} // namespace

NetworkVersionType parse(std::string_view text) {
    const auto first = text.find('.');
    if (first == std::string_view::npos)
        return NetworkVersionType::debug();
    const auto second = text.find('.', first + 1);
    if (second == std::string_view::npos)
        return NetworkVersionType::debug();
    auto major = number(text.substr(0, first));
    auto minor = number(text.substr(first + 1, second - first - 1));
    auto patch = number(text.substr(second + 1));
    if (!major || !minor || !patch)
        return NetworkVersionType::debug();
    return NetworkVersionType::release(*major, *minor, *patch);
}

std::string description(const NetworkVersionType& version) {
    if (auto r = std::get_if<NetworkVersionType::Release>(&version.value)) {
        return std::to_string(r->major) + "." + std::to_string(r->minor) + "." + std::to_string(r->patch);
    }
    return "Debug";
}

std::int64_t packedMajorMinor(const NetworkVersionType& version) {
    auto r = std::get_if<NetworkVersionType::Release>(&version.value);
    if (!r)
        return 0;
    // Truncating to 16 bits is the stamp's defined behaviour for out-of-range versions.
    const auto major16 = static_cast<std::uint16_t>(static_cast<std::uint64_t>(r->major));
    const auto minor16 = static_cast<std::uint16_t>(static_cast<std::uint64_t>(r->minor));
    // Version 1.4 packs to 0x0104, which is 260; 128.0 packs to 0x8000, which reads as -32768. A
    // minor of 256 or more runs into the major's bits: 1.256 gives 256, the same as 1.0. A result
    // of 0 does not prove debug, since 0.0 packs to it too.
    const auto packed = static_cast<std::uint16_t>(static_cast<std::uint16_t>(major16 << 8) | minor16);
    return static_cast<std::int16_t>(packed);
}

std::optional<std::string> applicationShortVersion() {
    std::lock_guard lock(versionMutex);
    // The flag, not the text, records that the read was done, so a missing version is remembered
    // as well. The lock is held during the read, which keeps concurrent first callers from reading
    // twice.
    if (!versionResolved) {
        versionText = AppVersion::shortVersion();
        versionResolved = true;
    }
    return versionText;
}

void setApplicationShortVersion(std::optional<std::string> text) {
    std::lock_guard lock(versionMutex);
    versionText = std::move(text);
    // Without this the next read would overwrite the text just set. It holds for an empty optional
    // too, which makes the current version debug.
    versionResolved = true;
}

NetworkVersionType current() {
    auto text = applicationShortVersion();
    return text ? parse(*text) : NetworkVersionType::debug();
}

} // namespace NetworkVersion

bool isCompatible(const NetworkVersionType& a, const NetworkVersionType& b) {
    auto ra = std::get_if<NetworkVersionType::Release>(&a.value);
    auto rb = std::get_if<NetworkVersionType::Release>(&b.value);
    if (!ra || !rb)
        return !ra && !rb;
    return ra->major == rb->major && ra->minor == rb->minor;
}

std::string debugText(const NetworkVersionType& version) {
    auto r = std::get_if<NetworkVersionType::Release>(&version.value);
    if (!r)
        return "debug";
    return "release(major: " + std::to_string(r->major) + ", minor: " + std::to_string(r->minor) +
           ", patch: " + std::to_string(r->patch) + ")";
}

} // namespace platform
