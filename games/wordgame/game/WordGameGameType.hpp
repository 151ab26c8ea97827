#pragma once

// The word game whole: the game type with every type it binds complete, checked against the contract.

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "games/wordgame/screens/WordGameScreens.hpp"

#include "platform/network/RefereedGame.hpp"

namespace wordgame {

static_assert(platform::RefereedGame<WordGame>);
static_assert(platform::ReceiverJudgesRestarts<WordGame>);

} // namespace wordgame
