#pragma once

// The word game whole: the game type with every type it binds complete, checked against the contract.

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "games/wordgame/session/WordGameEntryPoint.hpp"
#include "games/wordgame/screens/WordGameScreens.hpp"

#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace wordgame {

static_assert(platform::EmberwickGame<WordGame>);
static_assert(platform::UpdatesNameTheirSeat<WordGame>);
static_assert(platform::ReceiverJudgesRequests<WordGame>);
static_assert(platform::ReceiverJudgesRestarts<WordGame>);

} // namespace wordgame
