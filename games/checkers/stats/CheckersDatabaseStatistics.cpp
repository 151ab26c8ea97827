#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"

#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace checkers {

namespace {

void log(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::statistics);
}

constexpr const char* createTable = R"(CREATE TABLE "checkersMatches" (
    "id" TEXT PRIMARY KEY NOT NULL,
    "createdAt" DATETIME NOT NULL,
    "updatedAt" DATETIME NOT NULL,
    "playerWhite" TEXT NOT NULL,
    "playerBlack" TEXT NOT NULL,
    "aiDifficulty" TEXT NOT NULL,
    "movesWhite" INTEGER NOT NULL,
    "capturesWhite" INTEGER NOT NULL,
    "crownsWhite" INTEGER NOT NULL,
    "doubleJumpsWhite" INTEGER NOT NULL,
    "tripleJumpsWhite" INTEGER NOT NULL,
    "quadJumpsWhite" INTEGER NOT NULL,
    "movesBlack" INTEGER NOT NULL,
    "capturesBlack" INTEGER NOT NULL,
    "crownsBlack" INTEGER NOT NULL,
    "doubleJumpsBlack" INTEGER NOT NULL,
    "tripleJumpsBlack" INTEGER NOT NULL,
    "quadJumpsBlack" INTEGER NOT NULL,
    "winner" TEXT))";


} // namespace

void CheckersDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create checkers matches",
                               [](host::Database& db) { db.execute(createTable); });
    migrator.registerMigration("2025-05-27 remove ai difficulty from checkers", [](host::Database& db) {
        db.execute(R"(ALTER TABLE "checkersMatches" DROP COLUMN "aiDifficulty")");
    });
}

void CheckersDatabaseStatistics::writeRunningMatch(const CheckersCreateSessionMessageData& creationData,
                                                   const CheckersGameConfiguration& config,
                                                   const std::string& whitePlayer,
                                                   const std::string& blackPlayer,
                                                   const platform::AppDatabase& database) {
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running)
        return;
    std::string refusal;
    const auto state = CheckersGameState::fromStateData(config, running->state, &refusal);
    if (!state) {
        log("refused match with id: " + running->matchId.uuidString() + ": " + refusal);
        return;
    }
    updateDatabase(database, running->matchId, Clock::now(), whitePlayer, blackPlayer, state->matchTotals());
}

void CheckersDatabaseStatistics::updateDatabase(const platform::AppDatabase& database,
                                                const host::UUID& matchId, Clock::time_point creationDate,
                                                const std::string& whitePlayer,
                                                const std::string& blackPlayer,
                                                const CheckersMatchTotals& stats) {
    platform::writeTwoSeatMatch(database, matches,
                                {matchId, creationDate, whitePlayer, blackPlayer,
                                 {{"movesWhite", stats.movesWhite}, {"movesBlack", stats.movesBlack},
                                  {"capturesWhite", stats.capturesWhite}, {"capturesBlack", stats.capturesBlack},
                                  {"crownsWhite", stats.crownsWhite}, {"crownsBlack", stats.crownsBlack},
                                  {"doubleJumpsWhite", stats.doubleJumpsWhite}, {"doubleJumpsBlack", stats.doubleJumpsBlack},
                                  {"tripleJumpsWhite", stats.tripleJumpsWhite}, {"tripleJumpsBlack", stats.tripleJumpsBlack},
                                  {"quadJumpsWhite", stats.quadJumpsWhite}, {"quadJumpsBlack", stats.quadJumpsBlack}},
                                 stats.winner});
}

void CheckersDatabaseStatistics::createRandomMatch(Clock::time_point date,
                                                   const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    const auto difficulty = *platform::randomElement(random, platform::EmberwickAIConfiguration::allCases());
    const std::string bot = platform::aiOccupant(difficulty);
    const bool botIsWhite = platform::randomBool(random);
    auto draw = [&](std::int64_t high) {
        return platform::randomInClosedRange(random, 1, high);
    };
    CheckersMatchTotals totals;
    totals.movesWhite = draw(40);
    totals.movesBlack = draw(40);
    totals.capturesWhite = draw(20);
    totals.capturesBlack = draw(20);
    totals.crownsWhite = draw(10);
    totals.crownsBlack = draw(10);
    totals.doubleJumpsWhite = draw(10);
    totals.doubleJumpsBlack = draw(10);
    totals.tripleJumpsWhite = draw(5);
    totals.tripleJumpsBlack = draw(5);
    totals.quadJumpsWhite = draw(3);
    totals.quadJumpsBlack = draw(3);
    // The winning colour, as real matches store it, so generated matches count as won or lost.
    totals.winner = platform::randomBool(random) ? "White" : "Black";
    updateDatabase(database, host::UUID::random(), date, botIsWhite ? bot : "local",
                   botIsWhite ? "local" : bot, totals);
}

void CheckersDatabaseStatistics::createRandomMatches(std::int64_t dayCount,
                                                     const platform::AppDatabase& database) {
    if (dayCount < 0)
        platform::fatalError("the number of days of random matches must not be negative");
    const Clock::time_point now = Clock::now();
    for (std::int64_t day = 0; day <= dayCount; ++day)
        createRandomMatch(now - std::chrono::days(day), database);
}

void CheckersDatabaseStatistics::createRandomMatchesOnDates(const std::vector<Clock::time_point>& dates,
                                                            const platform::AppDatabase& database) {
    for (const Clock::time_point& date : dates)
        createRandomMatch(date, database);
}

} // namespace checkers
