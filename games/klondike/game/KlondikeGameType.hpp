#pragma once

// Klondike whole: the game type with every type it binds complete, checked against the contract.

#include "games/klondike/assets/KlondikeAssetManifest.hpp"
#include "games/klondike/screens/KlondikeButtonLayout.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"
#include "games/klondike/session/Klondike.hpp"
#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/network/RefereedGame.hpp"

namespace klondike {

static_assert(platform::RefereedGame<Klondike>);
static_assert(platform::ReceiverJudgesRestarts<Klondike>);

} // namespace klondike
