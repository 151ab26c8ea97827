#pragma once

#include "platform/contract/AppDatabase.hpp"

#include <functional>
#include <vector>

namespace app {

// Every game's statistics tables, registered in the order the games' migrations run:
// Klondike, Checkers, SeaBattle, Hearts, Chess, WordGame, Yacht, Backgammon, Reversi.
// (Backgammon keeps no statistics tables yet; its place in the order is kept for when it does.)
std::vector<platform::AppDatabase::GameRegistration> statisticsRegistrations();

// Opens and migrates the statistics database; a file that cannot be used is set aside and the
// run goes on with a fresh one or without statistics (never an error screen).
platform::AppDatabase openStatisticsDatabase();

// Starts `open` at once on a thread of its own, so that the database is ready by the time the
// start-up needs it; the opener returned waits for that one opening and hands its result over
// (its error rethrown). Call the opener once.
std::function<platform::AppDatabase()> openAhead(std::function<platform::AppDatabase()> open);

} // namespace app
