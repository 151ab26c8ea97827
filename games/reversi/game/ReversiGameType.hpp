#pragma once

// Reversi whole: the game type with every type it binds complete, checked against the contract.

#include "games/reversi/assets/ReversiAssetManifest.hpp"
#include "games/reversi/screens/ReversiButtonLayout.hpp"
#include "games/reversi/screens/ReversiScreens.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/session/ReversiGameInstance.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/network/RefereedGame.hpp"

namespace reversi {

static_assert(platform::RefereedGame<Reversi>);

} // namespace reversi
