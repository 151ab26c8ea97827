#pragma once

// How the session runner loads yacht's assets and makes its game instance; both factories are defined in
// YachtSessionFactory.cpp.

#include "games/yacht/game/YachtGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<yacht::Yacht> : runner::GameDefinedSessionFactory<yacht::Yacht> {};
