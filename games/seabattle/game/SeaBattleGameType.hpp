#pragma once

// Sea battle whole: the game type with every type it binds complete, checked against the contract.

#include "games/seabattle/assets/SeaBattleAssetManifest.hpp"
#include "games/seabattle/screens/SeaBattleScreens.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleGame.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace seabattle {

static_assert(platform::EmberwickGame<SeaBattle>);
static_assert(platform::UpdatesNameTheirSeat<SeaBattle>);
static_assert(platform::ReceiverJudgesRequests<SeaBattle>);

} // namespace seabattle
