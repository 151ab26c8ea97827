/*
 * Lists the games' statistics migrations and opens the database with them. openStatisticsDatabase
 * does so on the calling thread; openAhead takes any such opener, runs it on another thread and
 * returns a function that waits for the result.
 */
#include "app/StatisticsDatabase.hpp"

#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"
#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "games/hearts/stats/HeartsDatabaseStatistics.hpp"
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"
#include "games/yacht/stats/YachtDatabaseStatistics.hpp"

#include <future>
#include <memory>

namespace app {
namespace {

template <typename Statistics> platform::AppDatabase::GameRegistration registration(const char* gameName) {
    return {gameName, [](host::DatabaseMigrator& migrator) {
                Statistics::registerMigrations(migrator);
            }};
}

} // namespace

std::vector<platform::AppDatabase::GameRegistration> statisticsRegistrations() {
    return {
        registration<klondike::KlondikeDatabaseStatistics>("Klondike"),
        registration<checkers::CheckersDatabaseStatistics>("Checkers"),
        registration<seabattle::SeaBattleDatabaseStatistics>("SeaBattle"),
        registration<hearts::HeartsDatabaseStatistics>("Hearts"),
        registration<chess::ChessDatabaseStatistics>("Chess"),
        registration<wordgame::WordGameDatabaseStatistics>("WordGame"),
        registration<yacht::YachtDatabaseStatistics>("Yacht"),
        registration<backgammon::BackgammonDatabaseStatistics>("Backgammon"),
        registration<reversi::ReversiDatabaseStatistics>("Reversi"),
    };
}

platform::AppDatabase openStatisticsDatabase() {
    return platform::AppDatabase::create(statisticsRegistrations());
}

} // namespace app

namespace app {

std::function<platform::AppDatabase()> openAhead(std::function<platform::AppDatabase()> open) {
    // A future can only be moved, while std::function needs a callable it can copy, so the copies
    // share one future through a pointer. A future from std::async waits in its destructor: if the
    // opener is dropped uncalled, letting go of its last copy blocks until the opening has ended.
    auto opening =
        std::make_shared<std::future<platform::AppDatabase>>(std::async(std::launch::async, std::move(open)));
    return [opening] {
        // Empties the future, so the result can be taken just once, whichever copy of the opener
        // is called.
        return opening->get();
    };
}

} // namespace app
