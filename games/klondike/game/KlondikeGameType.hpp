#pragma once

// Klondike whole: the game type with every type it binds complete, checked against the contract.

#include "games/klondike/assets/KlondikeAssetManifest.hpp"
#include "games/klondike/screens/KlondikeButtonLayout.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"
#include "games/klondike/session/Klondike.hpp"
#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace klondike {

static_assert(platform::EmberwickGame<Klondike>);
static_assert(platform::ReceiverNamesRequestingSeat<Klondike>);
static_assert(platform::ReceiverJudgesRequests<Klondike>);
static_assert(platform::ReceiverJudgesRestarts<Klondike>);

} // namespace klondike
