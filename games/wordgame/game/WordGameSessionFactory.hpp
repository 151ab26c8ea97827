#pragma once

// How the session runner loads the word game's typewriter and makes its game instance; both factories are
// defined in WordGameSessionFactory.cpp.

#include "games/wordgame/game/WordGameGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<wordgame::WordGame>
    : runner::GameDefinedSessionFactory<wordgame::WordGame> {};
