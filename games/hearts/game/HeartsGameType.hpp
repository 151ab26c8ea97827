#pragma once

// Hearts whole: the game type with every type it binds complete, checked against the contract.

#include "games/hearts/assets/HeartsAssetManifest.hpp"
#include "games/hearts/screens/YachtButtonLayout.hpp"
#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"

#include "platform/network/RefereedGame.hpp"

namespace hearts {

static_assert(platform::RefereedGame<Hearts>);
static_assert(platform::ReceiverJudgesRestarts<Hearts>);

} // namespace hearts
