#pragma once

// How the session runner loads hearts' assets and makes its game instance; both factories are defined in
// HeartsSessionFactory.cpp.

#include "games/hearts/game/HeartsGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<hearts::Hearts> : runner::GameDefinedSessionFactory<hearts::Hearts> {};
