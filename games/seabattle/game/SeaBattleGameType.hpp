#pragma once

// Sea battle whole: the game type with every type it binds complete, checked against the contract.

#include "games/seabattle/assets/SeaBattleAssetManifest.hpp"
#include "games/seabattle/screens/SeaBattleScreens.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleGameInstance.hpp"

#include "platform/network/RefereedGame.hpp"

namespace seabattle {

static_assert(platform::RefereedGame<SeaBattle>);

} // namespace seabattle
