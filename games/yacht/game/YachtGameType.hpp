#pragma once

// Yacht whole: the game type with every type it binds complete, checked against the contract.

#include "games/yacht/assets/YachtAssetManifest.hpp"
#include "games/yacht/screens/YachtButtonLayout.hpp"
#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/screens/YachtScreens.hpp"
#include "games/yacht/session/Yacht.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"
#include "games/yacht/session/YachtNetworkReciever.hpp"

#include "platform/network/RefereedGame.hpp"

namespace yacht {

static_assert(platform::RefereedGame<Yacht>);

} // namespace yacht
