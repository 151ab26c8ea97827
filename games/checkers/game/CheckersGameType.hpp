#pragma once

// Checkers whole: the game type with every type it binds complete, checked against the contract.

#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace checkers {

static_assert(platform::EmberwickGame<Checkers>);
static_assert(platform::ReceiverNamesRequestingSeat<Checkers>);
static_assert(platform::ReceiverJudgesRequests<Checkers>);
static_assert(platform::ReceiverJudgesRestarts<Checkers>);

} // namespace checkers
