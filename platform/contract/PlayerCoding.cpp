/*
 * Codes a player name as an object whose one key names the case: encoding picks the key, decoding
 * finds it in the case table and rebuilds the name from the payload.
 */
#include "platform/contract/PlayerCoding.hpp"

namespace platform {

namespace {
// The order matters to decodeCoded, which takes index 0 as the default name and the other as
// custom.
constexpr std::array<std::string_view, 2> playerNameCases = {"defaultName", "custom"};
}

void encodeCoded(host::Encoder& encoder, const PlayerName& name) {
    if (name.isDefault()) {
        host::encodeCaseKey(encoder, "defaultName").keyed();
    } else {
        // A custom name "Fox" becomes {"custom": {"_0": "Fox"}}.
        host::encodeCaseKey(encoder, "custom").keyed().encode("_0", *name.customName);
    }
}

void decodeCoded(const host::Decoder& decoder, PlayerName& name) {
    const std::size_t index = host::decodeCaseIndex(decoder, playerNameCases, "PlayerName");
    auto payload = host::caseDecoder(decoder, playerNameCases[index]).keyed();
    if (index == 0) {
        name = PlayerName::defaultName();
    } else {
        name = PlayerName::custom(payload.decode<std::string>("_0"));
    }
}

} // namespace platform
