#pragma once

// How the session runner loads checkers' assets and makes its game instance; both factories are defined in
// CheckersSessionFactory.cpp.

#include "games/checkers/game/CheckersGameType.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

template <>
struct runner::GameSessionFactory<checkers::Checkers>
    : runner::GameDefinedSessionFactory<checkers::Checkers> {};
