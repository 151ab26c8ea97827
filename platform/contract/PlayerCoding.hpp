#pragma once

// The coded forms of the player vocabulary: records keyed by field names, variants as
// one-key objects, colours as {"<case>": {}}, the photo as data.

#include "host/json/CodableMacros.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PlayerColor.hpp"
#include "platform/contract/PlayerData.hpp"
#include "platform/contract/PlayerName.hpp"

namespace platform {

HOST_CODABLE_CASES(PlayerColor, singlePlayerGray, yellow, green, red, blue, pink, purple, cyan, gray,
                   noPlayer)
HOST_CODABLE_CASES(AIColor, red, yellow, blue)

void encodeCoded(host::Encoder& encoder, const PlayerName& name);
void decodeCoded(const host::Decoder& decoder, PlayerName& name);

HOST_CODABLE(GameCenterIconData, rawBitData)
HOST_CODABLE(PlayerData, color, name, gameCenterIcon)
HOST_CODABLE(NetworkParticipant, id, displayName, emoji)
HOST_CODABLE(NetworkPlayer, networkParticipant, playerData)

} // namespace platform
