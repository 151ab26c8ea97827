#pragma once

#include "platform/contract/GameMetaData.hpp"
#include "platform/contract/QFString.hpp"

#include <cstdint>
#include <string>

namespace hearts {

// The static description of Hearts: four seats, up to three bots.
struct HeartsGameMetaData {
    std::int64_t maxNumberOfAis = 3;
    platform::ClosedRange playerSlotCountRange{4, 4};
    platform::QFString title = platform::QFString::localized("Games.HeartsTitle");
    std::string saveSlotGameIdentifier = "Hearts";
    std::string persistedDataKey = "Hearts";
    std::string analyticsNameString = "Hearts";
    std::string deepLinkNameString = "Hearts";
    std::string multiplayerIdentifier = "Hearts";
};

static_assert(platform::EmberwickGameMetaData<HeartsGameMetaData>);

} // namespace hearts
