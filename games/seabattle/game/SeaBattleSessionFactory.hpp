#pragma once

// How the session runner loads the sea battle's assets and makes its game instance; both factories are
// defined in SeaBattleSessionFactory.cpp.

#include "games/seabattle/game/SeaBattleGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<seabattle::SeaBattle>
    : runner::GameDefinedSessionFactory<seabattle::SeaBattle> {};
