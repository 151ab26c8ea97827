#pragma once

// Chess whole: the game type with every type it binds complete, checked against the contract.

#include "games/chess/assets/ChessAssetManifest.hpp"
#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/session/Chess.hpp"
#include "games/chess/session/ChessGameInstance.hpp"

#include "platform/network/RefereedGame.hpp"

namespace chess {

static_assert(platform::RefereedGame<Chess>);
static_assert(platform::ReceiverJudgesRestarts<Chess>);

} // namespace chess
