/*
 * Turns a match snapshot into the row to be stored, makes up matches for the debug screens and
 * computes the hit percentage. Sample data flows from a number of days to a list of dates, and
 * from each date that could be formed to one random match written through the shared mock writer.
 * The day arithmetic works in local time, so it depends on the time zone of the process.
 */
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <ctime>
#include <limits>

namespace seabattle {

std::optional<SeaBattleDatabaseStatistics::RunningMatch>
SeaBattleDatabaseStatistics::runningMatch(const SeaBattleCreateSessionMessageData& creationData,
                                          const SeaBattleConfiguration&) {
    const SeaBattleGameSerialized& match = creationData.currentState;
    const auto& data = match.gameDataNetworked;
    // The check comes before the figures are taken from the boards, so a snapshot with, say, a
    // board missing never reaches the statistics constructor.
    if (auto problem = match.inconsistency()) {
        platform::logRefusedMatch(data.matchId, *problem);
        return std::nullopt;
    }
    return RunningMatch{data.matchId.uuidString(), SeaBattleGameStatistics(data.boards, data.seatCount)};
}

std::optional<SeaBattleDatabaseStatistics::Clock::time_point>
SeaBattleDatabaseStatistics::calendarDaysBefore(Clock::time_point date, std::int64_t days) {
    // The same time of day on the calendar day `days` before, in the local time zone: across a
    // change to or from summer time that is an hour more or less than 24 h a day.
    const std::time_t seconds = Clock::to_time_t(date);
    std::tm local{};
    // The bound on days keeps the cast to int below exact and the subtraction from the day of the
    // month free of overflow.
    if (!localtime_r(&seconds, &local) || days > std::numeric_limits<int>::max() - 1 || days < 0)
        return std::nullopt;
    // The day may drop to zero or below; mktime carries it into earlier months. 10 June less 30
    // days is day -20 of June, which becomes 11 May.
    local.tm_mday -= static_cast<int>(days);
    // The flag read for the starting date may not hold on the earlier one. With -1 mktime works
    // out summer time afresh; keeping the old value would shift the hour across a change.
    local.tm_isdst = -1;
    const std::time_t earlier = std::mktime(&local);
    if (earlier == static_cast<std::time_t>(-1))
        return std::nullopt;
    // time_t has no guaranteed room for fractions of a second, so what the conversion dropped from
    // the date is added back here.
    return Clock::from_time_t(earlier) + (date - Clock::from_time_t(seconds));
}

SeaBattleGameStatistics SeaBattleDatabaseStatistics::randomSample() {
    platform::PsuedoRandomNumberGenerator random;
    static const std::array<std::string, 3> winners{"White", "Black", "Draw"};
    SeaBattleGameStatistics stats;
    // The dereference relies on the list of winners not being empty.
    stats.winner = *platform::randomElement(random, winners);
    stats.missilesFiredWhite = platform::randomInClosedRange(random, 1, 100);
    stats.missilesFiredBlack = platform::randomInClosedRange(random, 1, 100);
    stats.missilesHitWhite = platform::randomInClosedRange(random, 1, 20);
    stats.missilesHitBlack = platform::randomInClosedRange(random, 1, 20);
    // Made-up figures: the misses may come out negative, as the debug screens allow.
    stats.missilesMissedWhite = stats.missilesFiredWhite - stats.missilesHitWhite;
    stats.missilesMissedBlack = stats.missilesFiredBlack - stats.missilesHitBlack;
    // Hits start at 1, which keeps this division defined. The quotient runs from 20 for one hit
    // down to 1 for twenty; 7 hits give 2.
    stats.shipsSunkWhite = 20 / stats.missilesHitWhite;
    stats.shipsSunkBlack = 20 / stats.missilesHitBlack;
    stats.winnerIndex = stats.winner == "White" ? 0 : 1;
    return stats;
}

void SeaBattleDatabaseStatistics::insertSampleMatch(Clock::time_point date,
                                                    const platform::AppDatabase& database) {
    writeMockMatch(date, database, randomSample());
}

void SeaBattleDatabaseStatistics::insertSampleMatches(std::int64_t days,
                                                      const platform::AppDatabase& database) {
    std::vector<std::optional<Clock::time_point>> dates;
    const auto now = Clock::now();
    // Both ends are included: 0 writes today only, 5 writes six matches. All dates derive from the
    // one reading of the clock above, so they share its time of day.
    for (std::int64_t day = 0; day <= days; ++day)
        dates.push_back(calendarDaysBefore(now, day));
    insertSampleMatches(dates, database);
}

void SeaBattleDatabaseStatistics::insertSampleMatches(
    const std::vector<std::optional<Clock::time_point>>& dates, const platform::AppDatabase& database) {
    for (const auto& date : dates) {
        if (date)
            insertSampleMatch(*date, database);
    }
}

std::optional<float> SeaBattleDatabaseStatistics::missilesHitPercentage(const platform::AppDatabase& in) {
    return in.readOrLog("failed getting missiles hit percentage", [](host::Database& db) {
        // The column's base name is enough here; the table description supplies the White and
        // Black columns.
        const auto [firedWhite, firedBlack] = matches.ownValues(db, "missilesFired");
        const auto [hitWhite, hitBlack] = matches.ownValues(db, "missilesHit");
        const std::int64_t fired = platform::AppDatabase::combinedSum(firedWhite, firedBlack);
        const std::int64_t hits = platform::AppDatabase::combinedSum(hitWhite, hitBlack);
        return platform::integerPercentage(hits, fired);
    });
}

} // namespace seabattle
