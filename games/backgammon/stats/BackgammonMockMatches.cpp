/*
 * Writes invented, completed matches into the statistics tables. The overload taking a number of
 * days turns it into a list of dates and passes that on; the other builds one match with its
 * rounds for each date and hands both to updateDatabase. No game is played or replayed here, so
 * the counters, the winner and the ending reason are separate draws and need not agree with one
 * another.
 */
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace backgammon {

namespace {

using Random = platform::PsuedoRandomNumberGenerator;

std::int64_t between(Random& random, std::int64_t lower, std::int64_t upper) {
    return platform::randomInClosedRange(random, lower, upper);
}

// Invented counters of one colour; the ranges differ between the colours.
BackgammonPlayerStats inventedCounters(Random& random, bool light) {
    // Each counter is a draw of its own, so doublesRolled may well exceed diceRolled.
    BackgammonPlayerStats s;
    s.piecesCaptured = between(random, 0, 20);
    s.piecesNested = between(random, 0, 20);
    s.diceRolled = between(random, 0, light ? 6 : 50);
    s.doublesRolled = between(random, 0, light ? 6 : 50);
    s.passesForced = between(random, 0, light ? 100 : 50);
    s.rollsBlocked = between(random, 0, light ? 100 : 50);
    s.reentriesBlocked = between(random, 0, light ? 100 : 10);
    s.moves = between(random, 0, 100);
    s.score = between(random, 0, 100);
    s.doublingCubesAsked = between(random, 0, light ? 100 : 50);
    s.doublingCubesAccepted = between(random, 0, light ? 100 : 50);
    s.doublingCubesRejected = between(random, 0, light ? 100 : 50);
    s.firstRoll = true;
    return s;
}

} // namespace

void BackgammonDatabaseStatistics::createMockMatches(const std::vector<Clock::time_point>& dates,
                                                     const platform::AppDatabase& database) {
    // One generator serves the whole list, so each match continues the draws of the one before.
    Random random;
    for (const auto& date : dates) {
        const std::string created = host::formatSqlDate(date);
        const std::string now = host::formatSqlDate(Clock::now());
        DatabaseBackgammonMatches match;
        match.id = host::UUID::random();
        match.createdAt = created;
        // Only createdAt carries the requested date; the other two hold the time of the fill.
        match.updatedAt = match.startedAt = now;
        match.matchScore = between(random, 0, 50);
        match.completed = true;
        match.won = platform::randomBool(random);
        const std::int64_t seed = between(random, 0, 9'999'999);
        const auto difficulties = platform::EmberwickAIConfiguration::allCases();
        const std::string bot = platform::aiOccupant(*platform::randomElement(random, difficulties));
        // Seat, result and ending reason are drawn once per match, so all its rounds share them.
        const bool localIsLight = platform::randomBool(random);
        const bool isWin = platform::randomBool(random);
        // Starting at 1 passes over the first entry of allEndingReasons; size() - 1 is the last
        // valid index.
        const auto reason =
            allEndingReasons[static_cast<std::size_t>(between(random, 1, allEndingReasons.size() - 1))];
        std::vector<DatabaseBackgammonRounds> rounds;
        const std::int64_t count = 1 + between(random, 0, 3);
        for (std::int64_t i = 1; i <= count; ++i) {
            DatabaseBackgammonRounds round;
            // Ids start again at 1 in every match, which the table allows because its key is the
            // id together with matchId.
            round.id = i;
            round.seed = seed;
            round.createdAt = created;
            round.updatedAt = now;
            round.setCounts({inventedCounters(random, true), inventedCounters(random, false), reason});
            round.doulbingCubeEnabled = true;
            round.completed = true;
            round.isWin = isWin;
            round.lightPlayer = localIsLight ? "local" : bot;
            round.darkPlayer = localIsLight ? bot : "local";
            rounds.push_back(std::move(round));
        }
        updateDatabase(database, match, rounds);
    }
}

// For 3 days the dates are now, 24 hours ago and 48 hours ago; zero or a negative number gives an
// empty list and writes nothing.
void BackgammonDatabaseStatistics::createMockMatches(int days, const platform::AppDatabase& database) {
    std::vector<Clock::time_point> dates;
    const auto now = Clock::now();
    for (int i = 0; i < days; ++i) {
        dates.push_back(now - std::chrono::hours(24) * i);
    }
    createMockMatches(dates, database);
}

} // namespace backgammon
