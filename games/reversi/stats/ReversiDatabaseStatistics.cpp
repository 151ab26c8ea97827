#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/stats/ReversiMatch.hpp"

#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace reversi {

namespace {

void log(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::statistics);
}

constexpr const char* createTable = R"(CREATE TABLE "reversiMatches" (
    "id" TEXT NOT NULL PRIMARY KEY,
    "createdAt" DATETIME NOT NULL,
    "updatedAt" DATETIME NOT NULL,
    "playerWhite" TEXT NOT NULL,
    "playerBlack" TEXT NOT NULL,
    "aiDifficulty" TEXT NOT NULL,
    "scoreWhite" INTEGER NOT NULL,
    "flipsWhite" INTEGER NOT NULL,
    "scoreBlack" INTEGER NOT NULL,
    "flipsBlack" INTEGER NOT NULL,
    "winner" TEXT))";


} // namespace

void ReversiDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create reversi matches", [](host::Database& db) { db.execute(createTable); });
    migrator.registerMigration("2025-05-27 remove ai difficulty from reversi", [](host::Database& db) {
        db.execute(R"(ALTER TABLE "reversiMatches" DROP COLUMN "aiDifficulty")");
    });
}

void ReversiDatabaseStatistics::writeRunningMatch(const ReversiGameCreationData& creationData,
                                                  const std::string& whitePlayer,
                                                  const std::string& blackPlayer,
                                                  const platform::AppDatabase& database) {
    const auto* running = std::get_if<ReversiGameCreationData::runningGame>(&creationData.value);
    if (!running)
        return;
    std::string refusal;
    if (!ReversiMatchReferee::replayed(running->data.moves, &refusal)) {
        log("refused match with id: " + running->matchId.uuidString() + ": " + refusal);
        return;
    }
    ReversiGameStatistics stats;
    stats.replay(running->data.moves);
    updateDatabase(database, running->matchId, Clock::now(), whitePlayer, blackPlayer, stats);
}

void ReversiDatabaseStatistics::updateDatabase(const platform::AppDatabase& database,
                                               const host::UUID& matchId, Clock::time_point creationDate,
                                               const std::string& whitePlayer, const std::string& blackPlayer,
                                               const ReversiGameStatistics& stats) {
    platform::writeTwoSeatMatch(database, matches,
                                {matchId, creationDate, whitePlayer, blackPlayer,
                                 {{"scoreWhite", stats.scoreWhite}, {"flipsWhite", stats.flipsWhite},
                                  {"scoreBlack", stats.scoreBlack}, {"flipsBlack", stats.flipsBlack}},
                                 stats.winner});
}

void ReversiDatabaseStatistics::createMockMatch(Clock::time_point date,
                                                const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    const auto difficulties = platform::EmberwickAIConfiguration::allCases();
    const std::string bot = platform::aiOccupant(*platform::randomElement(random, difficulties));
    const bool localIsWhite = platform::randomBool(random);
    ReversiGameStatistics stats;
    stats.scoreWhite = static_cast<int>(platform::randomInClosedRange(random, 0, 64));
    stats.scoreBlack = 64 - stats.scoreWhite;
    stats.flipsWhite = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    stats.flipsBlack = static_cast<int>(platform::randomInClosedRange(random, 1, 80));
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    stats.winner = *platform::randomElement(random, winners);
    updateDatabase(database, host::UUID::random(), date, localIsWhite ? "local" : bot,
                   localIsWhite ? bot : "local", stats);
}

} // namespace reversi
