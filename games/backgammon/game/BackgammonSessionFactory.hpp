#pragma once

// How the session runner loads backgammon's assets and makes its game instance; both factories are defined in
// BackgammonSessionFactory.cpp.

#include "games/backgammon/game/BackgammonGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<backgammon::Backgammon>
    : runner::GameDefinedSessionFactory<backgammon::Backgammon> {};
