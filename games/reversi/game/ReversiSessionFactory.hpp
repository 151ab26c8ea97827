#pragma once

// How the session runner loads reversi's assets and makes its game instance; both factories are defined in
// ReversiSessionFactory.cpp.

#include "games/reversi/game/ReversiGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<reversi::Reversi> : runner::GameDefinedSessionFactory<reversi::Reversi> {};
