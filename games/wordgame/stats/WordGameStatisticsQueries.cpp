/*
 * Answers the screens' questions about played games: counts, streaks, the longest word and the
 * week table. The lower functions take an open database and let SQL errors through, while the
 * upper ones open the read access themselves and mostly turn a failure into an empty result.
 * Streaks are computed in memory by a single walk over the played days, which yields the current
 * and the longest one together. The week table also asks the puzzle database how many words an
 * unplayed day had to offer.
 */
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

namespace wordgame {

namespace {

// The grace period's bounds: the days holding these two instants, both included.
constexpr const char* graceStartInstant = "2025-04-23T12:00:00Z";
constexpr const char* graceEndInstant = "2025-05-25T12:00:00Z";

// An ISO-8601 date-time in UTC ("2025-04-23T12:00:00Z"); nothing for any other text.
std::optional<host::Date> parseUtcInstant(const char* text) {
    // The conversion succeeds with seven fields, since %n only records how far the scan got and is
    // not counted. That position must be the end of the text, which refuses anything after the Z.
    std::tm utc{};
    char zone = 0;
    int consumed = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || text[consumed] != '\0')
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2025-04 becomes 125 and 3.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm reads the fields as UTC, where mktime would apply the device's time zone and could
    // shift the day.
    return host::Date::fromUnixSeconds(static_cast<double>(timegm(&utc)));
}

// Day numbers, with both ends belonging to the period.
struct GracePeriod {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// Worked out once: the bounds are constant.
const GracePeriod& gracePeriod() {
    // Runs on the first call. Both texts are constants, so a failure here is a programming error
    // and stops the program rather than being reported to the caller.
    static const GracePeriod period = [] {
        const auto start = parseUtcInstant(graceStartInstant);
        if (!start)
            platform::fatalError("cannot parse start grace period day");
        const auto end = parseUtcInstant(graceEndInstant);
        if (!end)
            platform::fatalError("cannot parse end grace period day");
        GracePeriod bounds{platform::DailyPeriods::dayNumber(*start),
                           platform::DailyPeriods::dayNumber(*end)};
        if (bounds.last < bounds.first)
            platform::fatalError("grace period ends before it starts");
        return bounds;
    }();
    return period;
}

// The language as the tables store it; the migrations write the same code, so comparisons in SQL
// match.
std::string code(Language language) {
    return std::string(languageCode(language));
}

// Both results of one walk; playedStreak selects the one it needs through a pointer to member.
struct Streaks {
    std::int64_t current = 0;
    std::int64_t longest = 0;
};

// The streak walk: every day from the first played one to today, in order. A run ends on its
// last played day (outside the grace period, not today, its next day neither played nor a grace
// day) by falling to 0, so a run that ended before today adds one day less than it had; an
// unplayed grace day neither adds nor ends. A stretch of unplayed days outside the grace period
// with nothing running changes nothing, so the walk leaps over it: a corrupt stored day far in
// the past costs no time.
Streaks walk(const std::vector<std::int64_t>& days, std::int64_t today) {
    const GracePeriod& grace = gracePeriod();
    const auto isGrace = [&](std::int64_t day) {
        return day >= grace.first && day <= grace.last;
    };
    // The set sorts the days and drops repeats, so callers may pass them in any order and may add
    // today a second time.
    const std::set<std::int64_t> played(days.begin(), days.end());
    Streaks streaks;
    // With nothing played up to today there is no first day to start from, and both streaks stay
    // 0.
    if (played.empty() || *played.begin() > today)
        return streaks;
    // With days 10, 11 and 12 played and today 12, the count goes 1, 2, 3. With today 13, day 12
    // is the end of the run and sets the count to 0, so the longest stays 2 and the current is 0.
    for (std::int64_t day = *played.begin(); day <= today; ++day) {
        const bool isPlayed = played.contains(day);
        if (isGrace(day)) {
            // Day 20200 played, the whole grace period unplayed and today, 20234, played gives a
            // current streak of 2: the 33 days between leave the count at 1.
            if (isPlayed)
                streaks.current += 1;
        } else if (isPlayed && streaks.current == 0) {
            // The first day of a run counts even if no played day follows, so a lone played day
            // gives a longest streak of 1. This branch has to come before the one that ends a run.
            streaks.current = 1;
        } else if (!isPlayed) {
            streaks.current = 0;
            // From unplayed day 100 with the next played day 200, the leap sets the day to 199 and
            // the loop's increment lands on 200. The leap is also capped at today and, before the
            // grace period, at its first day.
            const auto next = played.upper_bound(day);
            std::int64_t leap = next == played.end() ? today : std::min(*next, today);
            if (day < grace.first)
                leap = std::min(leap, grace.first);
            // When today itself is unplayed, leap - 1 is yesterday. Without the max, the increment
            // would return to today again and again and the loop would not end.
            day = std::max(day, leap - 1);
        } else if (day == today || played.contains(day + 1) || isGrace(day + 1)) {
            // Reached only when a run is already going. Today is tested first because it has no
            // following day to judge yet, so a run reaching today keeps its full count.
            streaks.current += 1;
        } else {
            streaks.current = 0;
        }
        // Taken after each visited day, because a later gap resets the current count.
        streaks.longest = std::max(streaks.longest, streaks.current);
    }
    return streaks;
}

// A read whose failure leaves a gap on the screen without a log line.
template <class Body> auto readOrNothing(const platform::AppDatabase& in, Body&& body) {
    return in.readOr(std::forward<Body>(body), [](const std::exception&) {});
}

// One streak of the language's played days (0 without days), today counted as played where
// `countingToday`; nothing when the read fails.
std::optional<std::int64_t> playedStreak(const platform::AppDatabase& in, Language language,
                                         bool countingToday, std::int64_t Streaks::*streak) {
    // An empty optional means the read failed or there is no connection; an empty list means the
    // language was never played. The two give different answers below.
    auto days = readOrNothing(
        in, [&](host::Database& db) { return WordGameDatabaseStatistics::playedDayNumbers(db, language); });
    if (!days)
        return std::nullopt;
    // Never played: counting today, the current streak is today alone, the longest none yet.
    if (days->empty())
        return countingToday && streak == &Streaks::current ? 1 : 0;
    // Read once, so the day added to the list and the end of the walk are the same even around the
    // change of day.
    const std::int64_t day = WordGameDatabaseStatistics::today();
    if (countingToday)
        days->push_back(day);
    // With days 10 and 11 played and today 12, the current streak is 3 when today is counted and 0
    // when it is not.
    return walk(*days, day).*streak;
}

// An unreadable puzzle costs only this number: the error is logged and the day shows 0 words,
// while the rest of the week is still built.
std::int64_t scoringWordCount(Language language, std::int64_t dayNumber) {
    try {
        return WordGameDailyPuzzles::startState(language, dayNumber).totalWordCount();
    } catch (const std::exception& e) {
        platform::logMessage(std::string("no puzzle to count for the week table: ") + e.what(),
                             platform::LogCategory::statistics);
        return 0;
    }
}

} // namespace

// True for 20201 and 20233, false for 20200 and 20234.
bool WordGameDatabaseStatistics::isGraceDay(std::int64_t dayNumber) {
    return dayNumber >= gracePeriod().first && dayNumber <= gracePeriod().last;
}

// Goes through the replaceable clock, so the streak functions without a day argument follow a
// clock set by a test.
std::int64_t WordGameDatabaseStatistics::today() {
    return platform::DailyPeriods::dayNumber(now());
}

std::int64_t WordGameDatabaseStatistics::computeCurrentStreak(const std::vector<std::int64_t>& days,
                                                              std::int64_t today) {
    return walk(days, today).current;
}

std::int64_t WordGameDatabaseStatistics::computeLongestStreak(const std::vector<std::int64_t>& days,
                                                              std::int64_t today) {
    return walk(days, today).longest;
}

std::int64_t WordGameDatabaseStatistics::computeCurrentStreak(const std::vector<std::int64_t>& days) {
    return computeCurrentStreak(days, today());
}

std::int64_t WordGameDatabaseStatistics::computeLongestStreak(const std::vector<std::int64_t>& days) {
    return computeLongestStreak(days, today());
}

// Counts rows over all languages; a word found in two matches counts twice.
std::int64_t WordGameDatabaseStatistics::foundWordCount(host::Database& db) {
    return platform::AppDatabase::countRows(db, "wordgameWords", R"("found")");
}

std::int64_t WordGameDatabaseStatistics::dayMatchCount(host::Database& db, std::int64_t dayNumber,
                                                       Language language) {
    return platform::AppDatabase::countRows(db, "wordgameMatches", R"("dayNumber" = ? AND "language" = ?)",
                                            {dayNumber, code(language)});
}

std::int64_t WordGameDatabaseStatistics::languageMatchCount(host::Database& db, Language language) {
    return platform::AppDatabase::countRows(db, "wordgameMatches", R"("language" = ?)", {code(language)});
}

// Counts matches whose stored level is exactly this one; matches that reached a higher level are
// not included.
std::int64_t WordGameDatabaseStatistics::levelMatchCount(host::Database& db, wordgamecore::LevelType level,
                                                         Language language) {
    return platform::AppDatabase::countRows(db, "wordgameMatches", R"("level" = ? AND "language" = ?)",
                                            {wordgamecore::ordinal(level), code(language)});
}

std::vector<std::int64_t> WordGameDatabaseStatistics::playedDayNumbers(host::Database& db,
                                                                       Language language) {
    // Newest day first and empty when the language was never played. The order is of no concern to
    // the streak walk, which sorts for itself.
    std::vector<std::int64_t> days;
    for (const host::Row& row : db.fetchAll(
             R"(SELECT "dayNumber" FROM "wordgameMatches" WHERE "language" = ? ORDER BY "dayNumber" DESC)",
             {code(language)}))
        days.push_back(row.get<std::int64_t>("dayNumber"));
    return days;
}

std::optional<WordGameDatabaseStatistics::DatabaseWord>
WordGameDatabaseStatistics::longestFoundWordRow(host::Database& db, Language language) {
    // The word rows carry no language, so it comes from the match through the join. LENGTH counts
    // characters of a text, not bytes. Among words of equal length the query does not say which
    // one is returned.
    const auto row = db.fetchOne(R"(SELECT "wordgameWords".* FROM "wordgameWords"
        INNER JOIN "wordgameMatches" ON "wordgameMatches"."id" = "wordgameWords"."matchId"
            AND "wordgameMatches"."language" = ?
        WHERE "wordgameWords"."found"
        ORDER BY LENGTH("wordgameWords"."word") DESC
        LIMIT 1)",
                                 {code(language)});
    if (!row)
        return std::nullopt;
    return DatabaseWord::fromRow(*row);
}

std::optional<MatchWonStatistics> WordGameDatabaseStatistics::matchWonStatistics(host::Database& db,
                                                                                 std::int64_t dayNumber,
                                                                                 Language language) {
    const auto matchRow =
        db.fetchOne(R"(SELECT * FROM "wordgameMatches" WHERE "dayNumber" = ? AND "language" = ?)",
                    {dayNumber, code(language)});
    // No match row is an ordinary answer, a day not played, and is kept apart from an error, which
    // throws.
    if (!matchRow)
        return std::nullopt;
    const DatabaseMatch match = DatabaseMatch::fromRow(*matchRow);
    // The level comes from a file: a value no version wrote is a bad row, not a crash.
    const auto level = wordgamecore::levelTypeIfValid(match.level);
    if (!level)
        throw host::DatabaseError(0, "level " + std::to_string(match.level) + " of match " + match.id +
                                         " is no level");
    MatchWonStatistics result;
    result.matchId = match.id;
    result.highestLevel = *level;
    result.points = match.points;
    result.hintsUsed = match.hintsUsed;
    // Each word row goes into the total list and the found ones into both, so the found words are
    // a part of the total. The query sets no order, so callers should not rely on one.
    for (const host::Row& row :
         db.fetchAll(R"(SELECT * FROM "wordgameWords" WHERE "matchId" = ?)", {match.id})) {
        const DatabaseWord word = DatabaseWord::fromRow(row);
        if (word.found)
            result.foundWords.push_back(word.word);
        result.totalWords.push_back(word.word);
    }
    return result;
}

std::optional<std::int64_t> WordGameDatabaseStatistics::matchesPlayed(const platform::AppDatabase& in,
                                                                      Language language) {
    // The line names no error, unlike `readOrLog`'s.
    return in.readOr([&](host::Database& db) { return languageMatchCount(db, language); },
                     [](const std::exception&) {
                         platform::logMessage("failed getting matched played",
                                              platform::LogCategory::statistics);
                     });
}

std::optional<bool> WordGameDatabaseStatistics::hasPlayedDay(const platform::AppDatabase& in,
                                                             Language language, std::int64_t dayNumber) {
    return readOrNothing(in, [&](host::Database& db) { return dayMatchCount(db, dayNumber, language) > 0; });
}

std::optional<std::int64_t> WordGameDatabaseStatistics::currentStreak(const platform::AppDatabase& in,
                                                                      Language language) {
    return playedStreak(in, language, false, &Streaks::current);
}

std::optional<std::int64_t> WordGameDatabaseStatistics::longestStreak(const platform::AppDatabase& in,
                                                                      Language language) {
    return playedStreak(in, language, false, &Streaks::longest);
}

std::optional<std::int64_t>
WordGameDatabaseStatistics::currentStreakCountingToday(const platform::AppDatabase& in, Language language) {
    return playedStreak(in, language, true, &Streaks::current);
}

// Today counts as played where the language has been played before.
std::optional<std::int64_t>
WordGameDatabaseStatistics::longestStreakCountingToday(const platform::AppDatabase& in, Language language) {
    return playedStreak(in, language, true, &Streaks::longest);
}

std::optional<std::string> WordGameDatabaseStatistics::longestFoundWord(const platform::AppDatabase& in,
                                                                        Language language) {
    // The queue is used directly here instead of through readOr, so the connection has to be
    // checked first. An error of the read reaches the caller.
    if (!in.hasConnection())
        return std::nullopt;
    const auto row = in.dbQueue->read([&](host::Database& db) { return longestFoundWordRow(db, language); });
    if (!row)
        return std::nullopt;
    return row->word;
}

WordGameWeeklyStatistics::DayStatistics
WordGameDatabaseStatistics::dayStatistics(std::int64_t today, Language language,
                                          const platform::AppDatabase& in, std::int64_t dayNumber) {
    using Day = WordGameWeeklyStatistics::DayStatistics;
    Day day;
    day.dayNumber = dayNumber;
    day.weekdayNumber = platform::DailyPeriods::weekdayOrdinalOfDay(dayNumber);
    // Days after today are settled without touching either database.
    if (dayNumber > today) {
        day.value = Day::upcoming{};
        return day;
    }
    const auto match =
        readOrNothing(in, [&](host::Database& db) { return matchWonStatistics(db, dayNumber, language); });
    // The outer optional is empty when the read failed, the inner one when the day has no match.
    // Both show as not played, and so does a match whose stored level is invalid, since that makes
    // the read throw.
    if (!match || !*match) {
        day.value = Day::notPlayed{scoringWordCount(language, dayNumber)};
        return day;
    }
    // Both counts come from the stored word rows, so a played day does not need the puzzle
    // database.
    day.value = Day::played{(*match)->highestLevel, static_cast<std::int64_t>((*match)->foundWords.size()),
                            static_cast<std::int64_t>((*match)->totalWords.size())};
    return day;
}

WordGameWeeklyStatistics WordGameDatabaseStatistics::weeklyStatistics(const platform::AppDatabase& in,
                                                                      std::int64_t dayNumber,
                                                                      Language language) {
    const auto week = platform::DailyPeriods::dayNumbersOfWeek(platform::DailyPeriods::dayStart(dayNumber));
    // Taken once for the whole week, so that each day is compared with the same today. The days
    // themselves are read one by one, each in its own read access, and a save in between can show
    // in the later ones.
    const std::int64_t todayNumber = today();
    WordGameWeeklyStatistics statistics;
    for (std::int64_t day : week)
        statistics.days.push_back(dayStatistics(todayNumber, language, in, day));
    return statistics;
}

} // namespace wordgame
