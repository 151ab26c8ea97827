#pragma once

// Backgammon whole: the game type with every type it binds complete, checked against the contract.

#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/screens/BackgammonScreens.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"

#include "platform/network/RefereedGame.hpp"

namespace backgammon {

static_assert(platform::RefereedGame<Backgammon>);
static_assert(platform::ReceiverJudgesRestarts<Backgammon>);

} // namespace backgammon
