#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "games/seabattle/stats/SeaBattleMatch.hpp"

#include "platform/contract/TwoSeatMatchWriter.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace seabattle {

void SeaBattleDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    platform::registerTwoSeatMatchMigrations(
        migrator, matches, {"Create sea battle matches", "2025-05-27 remove ai difficulty from seabattle"},
        platform::figureColumns(seaBattleFigures));
}

void SeaBattleDatabaseStatistics::writeRunningMatch(const SeaBattleGameSerialized& match,
                                                    const std::string& whitePlayer, const std::string& blackPlayer,
                                                    const platform::AppDatabase& database) {
    const auto& data = match.gameDataNetworked;
    if (auto problem = match.inconsistency()) {
        platform::logRefusedMatch(data.matchId, *problem);
        return;
    }
    const SeaBattleGameStatistics stats(data.boards, data.seatCount);
    updateDatabase(database, data.matchId, Clock::now(), whitePlayer, blackPlayer, stats);
}

void SeaBattleDatabaseStatistics::updateDatabase(const platform::AppDatabase& database, const host::UUID& matchId,
                                                 Clock::time_point creationDate, const std::string& whitePlayer,
                                                 const std::string& blackPlayer, const SeaBattleGameStatistics& stats) {
    platform::writeTwoSeatMatch(database, matches,
                                {matchId, creationDate, whitePlayer, blackPlayer,
                                 platform::figureValues(seaBattleFigures, stats), stats.winner});
}

SeaBattleGameStatistics SeaBattleDatabaseStatistics::randomSample() {
    platform::PsuedoRandomNumberGenerator random;
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    SeaBattleGameStatistics stats;
    stats.winner = *platform::randomElement(random, winners);
    stats.missilesFiredWhite = platform::randomInClosedRange(random, 1, 100);
    stats.missilesFiredBlack = platform::randomInClosedRange(random, 1, 100);
    stats.missilesHitWhite = platform::randomInClosedRange(random, 1, 20);
    stats.missilesHitBlack = platform::randomInClosedRange(random, 1, 20);
    // Made-up figures: the misses may come out negative, as the debug screens allow.
    stats.missilesMissedWhite = stats.missilesFiredWhite - stats.missilesHitWhite;
    stats.missilesMissedBlack = stats.missilesFiredBlack - stats.missilesHitBlack;
    stats.shipsSunkWhite = 20 / stats.missilesHitWhite;
    stats.shipsSunkBlack = 20 / stats.missilesHitBlack;
    stats.winnerIndex = stats.winner == "White" ? 0 : 1;
    return stats;
}

void SeaBattleDatabaseStatistics::insertSampleMatch(Clock::time_point date, const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    const host::UUID matchId = host::UUID::random();
    const bool localIsWhite = platform::randomBool(random);
    const std::string bot = platform::aiOccupant(*platform::randomElement(random, platform::EmberwickAIConfiguration::allCases()));
    updateDatabase(database, matchId, date, localIsWhite ? "local" : bot, localIsWhite ? bot : "local",
                   randomSample());
}

void SeaBattleDatabaseStatistics::insertSampleMatches(std::int64_t days, const platform::AppDatabase& database) {
    std::vector<std::optional<Clock::time_point>> dates;
    const auto now = Clock::now();
    for (std::int64_t day = 0; day <= days; ++day)
        dates.emplace_back(now - std::chrono::hours(24) * day);
    insertSampleMatches(dates, database);
}

void SeaBattleDatabaseStatistics::insertSampleMatches(const std::vector<std::optional<Clock::time_point>>& dates,
                                                      const platform::AppDatabase& database) {
    for (const auto& date : dates) {
        if (date)
            insertSampleMatch(*date, database);
    }
}

} // namespace seabattle
