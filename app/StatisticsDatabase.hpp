#pragma once

#include "platform/contract/AppDatabase.hpp"

#include <vector>

namespace app {

// Every game's statistics tables, registered in the order the games' migrations run:
// Klondike, Checkers, SeaBattle, Hearts, Chess, WordGame, Yacht, Backgammon, Reversi.
// (Backgammon keeps no statistics tables yet; its place in the order is kept for when it does.)
std::vector<platform::AppDatabase::GameRegistration> statisticsRegistrations();

// Opens and migrates the statistics database; a file that cannot be used is set aside and the
// run goes on with a fresh one or without statistics (never an error screen).
platform::AppDatabase openStatisticsDatabase();

} // namespace app
