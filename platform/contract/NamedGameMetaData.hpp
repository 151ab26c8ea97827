#pragma once

#include "platform/contract/GameMetaData.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// The static description of a game known everywhere by one name: its analytics name, deep link,
// save slot, multiplayer identifier and persisted-data key are all that name. A game whose
// persisted data lies under a key of its own sets `persistedDataKey` after.
struct NamedGameMetaData : GameMetaDataRecord {
    NamedGameMetaData(const std::string& name, std::string titleKey, std::int64_t maxAis, ClosedRange seats) {
        maxNumberOfAis = maxAis;
        playerSlotCountRange = seats;
        title = QFString::localized(std::move(titleKey));
        analyticsNameString = deepLinkNameString = saveSlotGameIdentifier = multiplayerIdentifier = name;
        persistedDataKey = name;
    }
};

} // namespace platform
