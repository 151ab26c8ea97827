#pragma once

#include "platform/contract/NamedGameMetaData.hpp"
#include "platform/contract/QFString.hpp"

#include <cstdint>
#include <string>

namespace hearts {

// The static description of Hearts: four seats, up to three bots.
struct HeartsGameMetaData : platform::NamedGameMetaData {
    HeartsGameMetaData() : NamedGameMetaData("Hearts", "Games.HeartsTitle", 3, {4, 4}) {}
};

static_assert(platform::EmberwickGameMetaData<HeartsGameMetaData>);

} // namespace hearts
