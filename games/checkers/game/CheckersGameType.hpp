#pragma once

// Checkers whole: the game type with every type it binds complete, checked against the contract.

#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/network/RefereedGame.hpp"

namespace checkers {

static_assert(platform::RefereedGame<Checkers>);
static_assert(platform::ReceiverJudgesRestarts<Checkers>);

} // namespace checkers
