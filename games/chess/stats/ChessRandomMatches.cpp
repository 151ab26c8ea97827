// Generated matches that fill the statistics table for the debug screen.

#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "games/chess/stats/ChessSideFigures.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <array>
#include <memory>

namespace chess {

namespace {
// Length of a day in seconds, the unit in which dates are shifted below.
constexpr double secondsPerDay = 86400;
// In seconds, for one colour's clock.
constexpr double longestSideDuration = 7200;

// A real number in [0, upper], both ends possible.
double randomClosedReal(ChessDatabaseStatistics::RandomDraws& random, double upper) {
    // A double holds every integer up to 2^53 exactly, so the cast loses nothing. A draw of 0
    // gives 0, 2^52 gives half of upper (3600 for 7200) and 2^53 gives upper itself.
    constexpr std::int64_t steps = std::int64_t{1} << 53;
    return static_cast<double>(platform::randomInClosedRange(random, 0, steps)) / static_cast<double>(steps) *
           upper;
}
} // namespace

// Each draw makes a fresh generator and the lambda captures nothing, so copies of this source
// share no state.
ChessDatabaseStatistics::RandomDraws ChessDatabaseStatistics::RandomDraws::system() {
    return {[] {
        return platform::PsuedoRandomNumberGenerator().next();
    }};
}

ChessEndType ChessDatabaseStatistics::randomEndType(RandomDraws& random) {
    // Both draws always happen, so a stalemate uses up its colour bit too.
    const auto kind = platform::randomInClosedRange(random, 0, 3);
    const auto winner =
        platform::randomInClosedRange(random, 0, 1) == 0 ? ChessPieceColor::white : ChessPieceColor::black;
    switch (kind) {
    case 0:
        return {ChessEndType::checkMate{winner}};
    case 1:
        return {ChessEndType::forfeit{winner}};
    case 2:
        return {ChessEndType::outOfTime{winner}};
    default:
        return {ChessEndType::staleMate{}};
    }
}

// Draws run in a fixed order: each colour's counts and then its duration, and the end of the match
// last. A test with its own source depends on that order. The counts are not matched up between
// the colours.
ChessStatistics ChessDatabaseStatistics::randomStatistics(RandomDraws& random) {
    ChessStatistics stats;
    for (const ChessSide& side : chessSides) {
        for (const ChessSideFigure& figure : chessSideFigures)
            stats.*(figure.*side.figure) = platform::randomInClosedRange(random, 0, figure.mostMadeUp);
        stats.*side.duration = randomClosedReal(random, longestSideDuration);
    }
    const auto end = randomEndType(random);
    // A stalemate has no winner, so the field keeps its initial value. The statistics queries read
    // 0 as white and 1 as black.
    if (const auto winner = end.winner()) {
        stats.winner = static_cast<std::int64_t>(*winner);
    }
    // The queries compare this text with names such as 'checkMate' and 'forfeit', so the spelling
    // must agree with theirs.
    stats.matchResult = std::string(end.caseName());
    stats.matchComplete = true;
    return stats;
}

bool ChessDatabaseStatistics::writeRandomMatch(host::Date date, const platform::AppDatabase& database,
                                               RandomDraws& random) {
    const auto bots = platform::EmberwickAIConfiguration::allCases();
    // The id is the row's key: drawing one that is already stored updates that match, which keeps
    // its own creation date.
    const auto matchId = std::to_string(platform::randomInClosedRange(random, 0, 9'999'999));
    // The index runs from 0 to 2, so the list of bots needs at least three entries.
    const std::string bot =
        platform::aiOccupant(bots[static_cast<std::size_t>(platform::randomInClosedRange(random, 0, 2))]);
    // One bit of a raw draw picks the bot's colour; the local player takes the other seat.
    const bool botIsWhite = (random.next() & (std::uint64_t{1} << 17)) != 0;
    const auto stats = randomStatistics(random);
    const std::string white = botIsWhite ? bot : localPlayer;
    const std::string black = botIsWhite ? localPlayer : bot;
    return updateDatabase(database, matchId, date, white, black, stats);
}

// Parameters are taken by value so that the coroutine owns them for as long as it runs.
host::Task<bool> ChessDatabaseStatistics::addRandomMatch(host::Date date, platform::AppDatabase database,
                                                         RandomDraws random) {
    co_return writeRandomMatch(date, database, random);
}

host::Task<void> ChessDatabaseStatistics::addRandomMatchesForDates(std::vector<host::Date> dates,
                                                                   platform::AppDatabase database,
                                                                   RandomDraws random) {
    // Matches are written one after another, and a failed write does not stop the rest, as its
    // result is ignored. Each call gets a copy of the source, so a custom one must keep its state
    // outside the callable, or every match would repeat the same draws.
    for (const auto& date : dates) {
        co_await addRandomMatch(date, database, random);
    }
}

host::Task<void> ChessDatabaseStatistics::addRandomMatchesForDays(std::int64_t days,
                                                                  platform::AppDatabase database,
                                                                  RandomDraws random) {
    // Whole days of elapsed time before now; every such date exists, so none is skipped.
    const auto now = host::Date::now();
    std::vector<host::Date> dates;
    // With days = 2 this gives now, 24 hours ago and 48 hours ago. A negative number gives no
    // dates, and nothing is written.
    for (std::int64_t i = 0; i <= days; ++i) {
        dates.push_back(now.addingTimeInterval(-secondsPerDay * static_cast<double>(i)));
    }
    co_await addRandomMatchesForDates(std::move(dates), std::move(database), std::move(random));
}

} // namespace chess
