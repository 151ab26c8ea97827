#pragma once

// Reversi whole: the game type with every type it binds complete, checked against the contract.

#include "games/reversi/assets/ReversiAssetManifest.hpp"
#include "games/reversi/screens/ReversiButtonLayout.hpp"
#include "games/reversi/screens/ReversiScreens.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/session/ReversiEntryPoint.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace reversi {

static_assert(platform::EmberwickGame<Reversi>);
static_assert(platform::UpdatesNameTheirSeat<Reversi>);
static_assert(platform::ReceiverJudgesRequests<Reversi>);

} // namespace reversi
