/*
 * Stores yacht matches in two tables, one row for a match and one for each seat that has an
 * occupant, and works out the local player's statistics from them. The migrations build the tables
 * and give the seat rows a key made of match and seat, which the upsert in recordMatch relies on
 * to overwrite a seat instead of adding it twice. The statistics are computed by queries on
 * demand, with no running totals kept. A missing value means that there was nothing to count or
 * that the read failed, and the failure is logged.
 */
#include "games/yacht/stats/YachtDatabaseStatistics.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/Logging.hpp"

#include <exception>

namespace yacht {

namespace {

namespace sql = platform::tabletext;

// The score categories' columns, whole numbers that stay NULL while a category is open: six, four
// and three a line, as the table's texts have always put them.
std::vector<std::string> categoryLines() {
    std::vector<std::string> lines;
    std::size_t category = 0;
    // The counts must add up to the 13 entries of yachtCategoryColumns, or columns are left out or
    // read past the end. They give ones to sixes, then fourOfAKind to fiveInARow, then choice,
    // yacht and totalScore.
    for (std::size_t count : {6, 4, 3}) {
        std::string line;
        // `category` is not reset between the lines, so each line goes on where the last one
        // stopped.
        for (std::size_t end = category + count; category < end; ++category)
            line += (line.empty() ? "" : ", ") + sql::column(yachtCategoryColumns[category].name, "INTEGER");
        lines.push_back(line);
    }
    return lines;
}

// A seat's row: its match, its seat and dates, its occupant, then `more` and the categories.
std::vector<std::string> playerResultLines(std::vector<std::string> more) {
    std::vector<std::string> lines{sql::matchReference("matchId", "yachtMatches"), sql::integer("playerId"),
                                   sql::dateTime("createdAt"), sql::dateTime("updatedAt"),
                                   sql::text("playerType")};
    lines.insert(lines.end(), more.begin(), more.end());
    for (std::string& line : categoryLines())
        lines.push_back(std::move(line));
    return lines;
}

// The first layout: a key column of its own in front and a difficulty after the occupant. Two rows
// for the same seat of a match are possible in it.
std::string createFirstPlayerResults() {
    std::vector<std::string> lines = playerResultLines({sql::text("difficulty")});
    lines.insert(lines.begin(), sql::idKey());
    return sql::createTable("yachtPlayersResult", lines);
}

std::string createDeterministicPlayerResults() {
    std::vector<std::string> lines = playerResultLines({});
    // The upsert's ON CONFLICT names these two columns, and that clause needs a unique key over
    // exactly them. Without this line recording a seat would fail.
    lines.push_back(sql::primaryKey({"matchId", "playerId"}));
    return sql::createTable("yachtPlayersResult_deterministic", lines);
}

// Names the columns on both sides, because the old table also has an id and a difficulty that the
// new one lacks.
constexpr const char* copyPlayerResults =
    "INSERT INTO yachtPlayersResult_deterministic (matchId, playerId, createdAt, updatedAt, playerType, "
    "ones, twos, "
    "threes, fours, fives, sixes, fourOfAKind, fullHouse, fourInARow, fiveInARow, choice, yacht, "
    "totalScore)\n"
    "SELECT matchId, playerId, createdAt, updatedAt, playerType, ones, twos, threes, fours, fives, sixes, "
    "fourOfAKind, fullHouse, fourInARow, fiveInARow, choice, yacht, totalScore\n"
    "FROM yachtPlayersResult;";

// An existing seat row takes every column of the newest write, "createdAt" included: a seat's
// row tells when it was last written (the match row keeps when the match was first seen).
constexpr const char* upsertPlayer = R"(INSERT INTO "yachtPlayersResult"
    ("matchId", "playerId", "createdAt", "updatedAt", "playerType", "ones", "twos", "threes", "fours", "fives",
     "sixes", "fourOfAKind", "fullHouse", "fourInARow", "fiveInARow", "choice", "yacht", "totalScore")
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
    ON CONFLICT ("matchId", "playerId") DO UPDATE SET
        "createdAt" = excluded."createdAt", "updatedAt" = excluded."updatedAt", "playerType" = excluded."playerType",
        "ones" = excluded."ones", "twos" = excluded."twos", "threes" = excluded."threes",
        "fours" = excluded."fours", "fives" = excluded."fives", "sixes" = excluded."sixes",
        "fourOfAKind" = excluded."fourOfAKind", "fullHouse" = excluded."fullHouse",
        "fourInARow" = excluded."fourInARow", "fiveInARow" = excluded."fiveInARow",
        "choice" = excluded."choice", "yacht" = excluded."yacht", "totalScore" = excluded."totalScore")";

constexpr const char* completedMatches = R"(SELECT "id" FROM "yachtMatches" WHERE "completed" = 1)";

// The tail of a query; the caller puts the SELECT with its aggregate in front. The test for
// completed matches matters because recordMatch writes a total for unfinished ones too. If no row
// fits, MAX, MIN and SUM give one row holding NULL.
constexpr const char* localCompletedTotals = R"(FROM "yachtPlayersResult"
    WHERE "playerType" = 'local' AND "totalScore" IS NOT NULL
    AND "matchId" IN (SELECT "id" FROM "yachtMatches" WHERE "completed" = 1))";

void logGame(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::yacht);
}

// The nullable integer "value" of the query's one row; nothing without a database or when the
// read fails (logged with `failureLine`).
std::optional<std::int64_t> optionalInteger(const platform::AppDatabase& database,
                                            const std::string& failureLine, const std::string& sql) {
    // An optional within an optional: the outer one is empty when the read did not succeed, the
    // inner one when there is no row or its value is NULL.
    const auto value =
        database.readOrLog(failureLine, [&](host::Database& db) -> std::optional<std::int64_t> {
            auto row = db.fetchOne(sql);
            if (!row) {
                return std::nullopt;
            }
            return row->get<std::optional<std::int64_t>>("value");
        });
    // Both kinds of emptiness become the same answer, so a caller cannot tell a failed read from a
    // missing value.
    return value ? *value : std::nullopt;
}

// A category that is not in the map is still open and becomes NULL in its column, while a category
// scored with 0 points is stored as 0.
std::optional<std::int64_t> optionalPoints(const std::map<std::string, std::int64_t>& scores,
                                           YachtCategory category) {
    auto found = scores.find(std::string(rawValue(category)));
    if (found == scores.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

// The order matters: the last migration copies from the table that the second one creates.
void YachtDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create Yacht Matches", [](host::Database& db) {
        db.execute(sql::matchCompletionTable("yachtMatches"));
    });
    migrator.registerMigration("Create Yacht Player Results",
                               [](host::Database& db) { db.execute(createFirstPlayerResults()); });
    // Does nothing under this name; the change of the key is made by the migration registered
    // after it.
    migrator.registerMigration(
        "2025-05-26 make player result primary key a composite of matchid and playerId",
        [](host::Database&) {});
    migrator.registerMigration(
        "2025-05-26 make player result primary key a composite of matchid and playerId and drop difficulty",
        [](host::Database& db) {
            // The new table is filled under a temporary name first. The old one must then give up
            // its name before the new one can take it, and it stays in the database with its ids
            // and difficulties.
            db.execute(createDeterministicPlayerResults());
            db.execute(copyPlayerResults);
            db.execute(
                R"(ALTER TABLE "yachtPlayersResult" RENAME TO "yachtPlayersResult_with_old_id_and_with_difficulty")");
            db.execute(R"(ALTER TABLE "yachtPlayersResult_deterministic" RENAME TO "yachtPlayersResult")");
        });
}

// Writes the current snapshot of a match and may be called again as the match goes on: later calls
// overwrite the rows of the same match and seats. Creation data without a running game is passed
// over silently, and an invalid state is refused with a log line before anything is written.
// `occupants` is indexed by seat and supplies the text for "playerType".
void YachtDatabaseStatistics::recordMatch(const YachtCreateSessionMessageData& creationData,
                                          const std::vector<std::string>& occupants,
                                          const platform::AppDatabase& database, Clock::time_point now) {
    const auto* running = std::get_if<YachtCreateSessionMessageData::runningGame>(&creationData.value);
    if (running == nullptr) {
        return;
    }
    const std::string id = running->matchID.uuidString();
    if (auto invalid = running->state.invalidity()) {
        logGame("refused yacht match with id: " + id + ": " + *invalid);
        return;
    }
    const auto& turn = running->state.turnData;
    // Rounds count from 0, so with 12 rounds the match is still being played in round 11 and
    // completed once the round reaches 12.
    const bool completed = turn.currentRound >= turn.totalRounds;
    struct Seat {
        std::int64_t seat;
        std::string occupant;
        // Points into creationData instead of copying the map, so it is valid no longer than that
        // snapshot.
        const std::map<std::string, std::int64_t>* scores;
    };
    std::vector<Seat> seats;
    for (const auto& entry : running->state.playerScoreData) {
        // The negative test comes before the cast to an unsigned index, which would turn -1 into a
        // huge number. With two occupants, seats 0 and 1 are stored and seat 2 is logged and
        // skipped; the match is still recorded.
        if (entry.playerId < 0 || entry.playerId >= static_cast<std::int64_t>(occupants.size())) {
            logGame("skipped seat " + std::to_string(entry.playerId) + " of yacht match " + id +
                    ": no occupant");
            continue;
        }
        seats.push_back({entry.playerId, occupants[static_cast<std::size_t>(entry.playerId)], &entry.scores});
    }
    // Taken once, so that the match and its seats carry the same time in both date columns.
    const std::string time = host::formatSqlDate(now);
    database.writeOr(
        [&](host::Database& db) {
            // The match goes in before its seats, whose "matchId" refers to it.
            db.execute(sql::matchCompletionUpsert("yachtMatches"), {id, time, time, completed});
            for (const auto& seat : seats) {
                std::vector<std::int64_t> points;
                // Open categories are absent from the map and add nothing: fours with 16 and
                // choice with 5 give a total of 21.
                for (const auto& [key, value] : *seat.scores) {
                    points.push_back(value);
                }
                // Checked although the snapshot's points are in range: the write then fails whole.
                const std::int64_t total = platform::AppDatabase::sum(points);
                const auto& s = *seat.scores;
                using C = YachtCategory;
                // The values are bound by position and must follow the column list of
                // upsertPlayer, ending with the total.
                db.execute(upsertPlayer, {id, seat.seat, time, time, seat.occupant,
                                          optionalPoints(s, C::ones), optionalPoints(s, C::twos),
                                          optionalPoints(s, C::threes), optionalPoints(s, C::fours),
                                          optionalPoints(s, C::fives), optionalPoints(s, C::sixes),
                                          optionalPoints(s, C::fourOfAKind), optionalPoints(s, C::fullHouse),
                                          optionalPoints(s, C::fourInARow), optionalPoints(s, C::fiveInARow),
                                          optionalPoints(s, C::choice), optionalPoints(s, C::yacht), total});
            }
        },
        [&](const std::exception& error) {
            // The caller gets no result back, so this line is the sign that the match was not
            // stored.
            logGame("failed to create yacht match with id: " + id + ": " + error.what());
        });
}

std::optional<std::int64_t> YachtDatabaseStatistics::gamesPlayed(const platform::AppDatabase& database) {
    return optionalInteger(database, "failed getting yacht games played",
                           R"(SELECT COUNT(*) AS value FROM "yachtMatches" WHERE "completed" = 1)");
}

// Goes through the completed matches one by one, finds the highest total and then the seats that
// reached it. A win needs a single leader who is local: 210 against 180 counts, while 210 against
// 210 is a draw and does not.
std::optional<std::int64_t> YachtDatabaseStatistics::gamesWon(const platform::AppDatabase& database) {
    const auto result = database.readOrLog(
        "failed getting yacht games won", [](host::Database& db) -> std::optional<std::int64_t> {
            const auto matches = db.fetchAll(completedMatches);
            // No completed match gives no value, which differs from 0, the answer when matches
            // were completed but none was won.
            if (matches.empty()) {
                return std::nullopt;
            }
            std::int64_t won = 0;
            for (const auto& match : matches) {
                const std::string id = match.get<std::string>("id");
                auto best = db.fetchOne(
                    R"(SELECT MAX("totalScore") AS value FROM "yachtPlayersResult" WHERE "matchId" = ?)",
                    {id});
                const auto highest = best ? best->get<std::optional<std::int64_t>>("value") : std::nullopt;
                // MAX is NULL when the match has no seat rows. It cannot be won then, though
                // gamesPlayed still counts it.
                if (!highest) {
                    continue;
                }
                const auto leaders = db.fetchAll(
                    R"(SELECT "playerType" FROM "yachtPlayersResult" WHERE "matchId" = ? AND "totalScore" = ?)",
                    {id, *highest});
                if (leaders.size() == 1 && leaders[0].get<std::string>("playerType") == "local") {
                    ++won;
                }
            }
            return won;
        });
    return result ? *result : std::nullopt;
}

std::optional<float> YachtDatabaseStatistics::winRate(const platform::AppDatabase& database) {
    const auto played = gamesPlayed(database);
    // Keeps an unknown or zero count out of the division below.
    if (!played || *played < 1) {
        return std::nullopt;
    }
    // Converted before dividing, since whole numbers would cut the rate down to 0 or 1: 3 wins in
    // 4 matches give 0.75.
    return static_cast<float>(gamesWon(database).value_or(0)) / static_cast<float>(*played);
}

// Looks at local seats in completed matches, so a bot's better score does not show up here.
std::optional<std::int64_t> YachtDatabaseStatistics::highestScore(const platform::AppDatabase& database) {
    return optionalInteger(database, "failed getting yacht highest score",
                           std::string(R"(SELECT MAX("totalScore") AS value )") + localCompletedTotals);
}

// A running match has a low total just because categories are open; the shared condition on
// completed matches keeps it from becoming the lowest score.
std::optional<std::int64_t> YachtDatabaseStatistics::lowestScore(const platform::AppDatabase& database) {
    return optionalInteger(database, "failed getting yacht lowest score",
                           std::string(R"(SELECT MIN("totalScore") AS value )") + localCompletedTotals);
}

std::optional<std::int64_t> YachtDatabaseStatistics::aggregateScore(const platform::AppDatabase& database) {
    return optionalInteger(database, "failed getting yacht aggregate score",
                           std::string(R"(SELECT SUM("totalScore") AS value )") + localCompletedTotals);
}

std::optional<float> YachtDatabaseStatistics::averageScore(const platform::AppDatabase& database) {
    const auto played = gamesPlayed(database);
    if (!played || *played < 1) {
        return std::nullopt;
    }
    const auto total = aggregateScore(database);
    // Matches may have been completed without a local seat among them. The sum is then NULL, and
    // the answer is no average instead of 0.
    if (!total) {
        return std::nullopt;
    }
    return static_cast<float>(*total) / static_cast<float>(*played);
}

// Counts the local rows in which the column is filled, so a category scored with 0 points counts
// too. The match need not be completed, unlike in the totals above. It works on an open database
// and does not catch errors, so a failing query reaches the caller. The column is joined into the
// text because a placeholder can stand for a value but not for a column name.
std::int64_t YachtDatabaseStatistics::timesScored(host::Database& db,
                                                  YachtDatabasePlayerResult::Columns column) {
    // The column name comes from our own fixed list, never from outside.
    const std::string sql =
        std::string(
            R"(SELECT COUNT(*) AS value FROM "yachtPlayersResult" WHERE "playerType" = 'local' AND ")") +
        std::string(columnName(column)) + R"(" IS NOT NULL)";
    auto row = db.fetchOne(sql);
    return row ? row->get<std::int64_t>("value") : 0;
}

} // namespace yacht
