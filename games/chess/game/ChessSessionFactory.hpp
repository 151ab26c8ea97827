#pragma once

// How the session runner loads chess's assets and makes its game instance; both factories are defined in
// ChessSessionFactory.cpp.

#include "games/chess/game/ChessGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<chess::Chess> : runner::GameDefinedSessionFactory<chess::Chess> {};
