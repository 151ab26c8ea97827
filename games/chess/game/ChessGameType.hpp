#pragma once

// Chess whole: the game type with every type it binds complete, checked against the contract.

#include "games/chess/assets/ChessAssetManifest.hpp"
#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/session/Chess.hpp"
#include "games/chess/session/ChessNetwork.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace chess {

static_assert(platform::EmberwickGame<Chess>);
static_assert(platform::ReceiverNamesRequestingSeat<Chess>);
static_assert(platform::ReceiverJudgesRequests<Chess>);
static_assert(platform::ReceiverJudgesRestarts<Chess>);

} // namespace chess
