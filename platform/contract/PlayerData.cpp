/*
 * Orders and hashes player names, and builds the hashes of larger records from those of their
 * parts. Custom names are compared and hashed by their NFC form, so names that compare equal also
 * hash equal, as unordered containers require.
 */
#include "platform/contract/PlayerData.hpp"

#include "host/text/TextTransforms.hpp"

#include <string_view>

namespace platform {

namespace {
void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
} // namespace

std::string canonicalText(const std::string& text) {
    return host::normalizedNFC(text);
}

std::strong_ordering operator<=>(const PlayerName& a, const PlayerName& b) {
    // Default counts as 0 and custom as 1, so default against custom is 0 <=> 1, less, and two
    // defaults are equal. Past this point both names hold a text and can be dereferenced.
    if (a.isDefault() || b.isDefault())
        return (a.isDefault() ? 0 : 1) <=> (b.isDefault() ? 0 : 1);
    // Identical bytes are settled without normalizing either text.
    if (*a.customName == *b.customName)
        return std::strong_ordering::equal;
    return canonicalText(*a.customName) <=> canonicalText(*b.customName);
}

std::size_t hashValue(const PlayerName& name) {
    std::size_t seed = 0;
    if (name.isDefault()) {
        mix(seed, 0);
    } else {
        mix(seed, 1);
        mix(seed, std::hash<std::string>{}(canonicalText(*name.customName)));
    }
    return seed;
}

std::size_t hashValue(const GameCenterIconData& icon) {
    std::size_t seed = 0;
    // The leading 0 or 1 separates a missing photo from one with zero bytes.
    if (!icon.rawBitData) {
        mix(seed, 0);
    } else {
        mix(seed, 1);
        const auto& bytes = *icon.rawBitData;
        mix(seed, std::hash<std::string_view>{}(
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    }
    return seed;
}

std::size_t hashValue(const PlayerData& data) {
    std::size_t seed = 0;
    mix(seed, static_cast<std::size_t>(data.color));
    mix(seed, hashValue(data.name));
    mix(seed, hashValue(data.gameCenterIcon));
    return seed;
}

std::size_t hashValue(const NetworkPlayer& player) {
    std::size_t seed = 0;
    // Of the participant only the id enters the hash; its name and emoji do not affect it.
    mix(seed, std::hash<std::int64_t>{}(player.networkParticipant.id));
    mix(seed, hashValue(player.playerData));
    return seed;
}

} // namespace platform
