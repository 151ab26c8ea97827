#pragma once

// How the session runner loads Klondike's assets and makes its game instance; both factories are defined in
// KlondikeSessionFactory.cpp.

#include "games/klondike/game/KlondikeGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<klondike::Klondike>
    : runner::GameDefinedSessionFactory<klondike::Klondike> {};
