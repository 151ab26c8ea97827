/*
 * Writes a running match to the statistics tables and computes the local player's figures from
 * them. On the way in, `recordMatch` turns the score ledger into one entry per seat and started
 * round, then `updateDatabase` upserts the match, its seats and finally the rounds, so saving the
 * same match again refreshes its rows. On the way out, a figure opens a read through `readFigure`,
 * narrows to matches marked completed and, for the personal figures, finds the seat whose player
 * type is "local". The migrations have to run first, because the upserts rely on the composite
 * primary keys they create.
 */
#include "games/hearts/stats/HeartsDatabaseStatistics.hpp"

#include "games/hearts/stats/HeartsDatabaseRecords.hpp"

#include "host/sql/DatabaseError.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <exception>
#include <iostream>

namespace hearts {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::hearts);
}

namespace sql = platform::tabletext;

// The columns of a round's row after its own key, in both forms the table had.
std::vector<std::string> roundColumns() {
    // Both forms are built from this one list, so they differ in their key and table name but not
    // in their data columns.
    return {sql::matchReference("matchId", "heartsMatches"),
            sql::integer("playerSlot"),
            sql::integer("roundNumber"),
            sql::dateTime("createdAt"),
            sql::dateTime("updatedAt"),
            sql::integer("numberOfPoints"),
            sql::integer("handsTaken"),
            sql::boolean("shootTheMoon"),
            sql::boolean("completed")};
}

// The first shape of the table. Its row id and its difficulty column are both gone once the later
// migrations have run, so `HeartsDatabasePlayers` has neither.
std::string createPlayersWithId() {
    return sql::createTable("heartsPlayers",
                            {sql::idKey(), sql::matchReference("matchId", "heartsMatches"),
                             sql::integer("playerSlot"), sql::dateTime("createdAt"),
                             sql::dateTime("updatedAt"), sql::text("playerType"), sql::text("difficulty")});
}

std::string createRoundsWithId() {
    std::vector<std::string> lines{sql::idKey()};
    for (std::string& line : roundColumns())
        lines.push_back(std::move(line));
    return sql::createTable("heartsRounds", lines);
}

// The new form is built under a temporary name because the old table must still exist to be copied
// from. Its primary key names the same three columns as `HeartsDatabaseRounds::key`; SQLite
// rejects an ON CONFLICT clause whose columns match no unique or primary key, so the two must
// change together.
std::string createRoundsWithoutId() {
    std::vector<std::string> lines = roundColumns();
    lines.push_back(sql::primaryKey({"matchId", "playerSlot", "roundNumber"}));
    return sql::createTable("heartsRounds_without_id", lines);
}

// Old files may hold two rows for one key: the most recently updated one is kept (later rows of
// the ordered copy replace earlier ones) instead of failing the migration and the whole database.
constexpr const char* copyRounds =
    "INSERT OR REPLACE INTO heartsRounds_without_id (matchId, playerSlot, roundNumber, createdAt, updatedAt, "
    "numberOfPoints, handsTaken, shootTheMoon, completed)\nSELECT matchId, playerSlot, roundNumber, "
    "createdAt, "
    "updatedAt, numberOfPoints, handsTaken, shootTheMoon, completed\nFROM heartsRounds ORDER BY updatedAt, "
    "rowid;";

// Difficulty is still present here because `copyPlayers` carries it over; a later migration drops
// it. The key has to cover the same columns as `HeartsDatabasePlayers::key` for the upsert to
// work.
std::string createPlayersWithoutId() {
    return sql::createTable("heartsPlayers_without_id",
                            {sql::integer("playerSlot"), sql::matchReference("matchId", "heartsMatches"),
                             sql::dateTime("createdAt"), sql::dateTime("updatedAt"), sql::text("playerType"),
                             sql::text("difficulty"), sql::primaryKey({"playerSlot", "matchId"})});
}

// Keeps the latest of duplicate seats, as `copyRounds` does for rounds. If seat 2 of a match has
// rows updated at 10:00 and 11:00 on one day, the 10:00 row goes in first and the 11:00 row
// replaces it; with equal dates the higher rowid wins. The fixed-width date text sorts in time
// order.
constexpr const char* copyPlayers =
    "INSERT OR REPLACE INTO heartsPlayers_without_id (playerSlot, matchId, createdAt, updatedAt, playerType, "
    "difficulty)\nSELECT playerSlot, matchId, createdAt, updatedAt, playerType, difficulty\nFROM "
    "heartsPlayers "
    "ORDER BY updatedAt, rowid;";

// Runs a figure's work in one read; no database or any failure (the database's error, a row that
// cannot be decoded, a sum beyond 64 bits) gives nothing, and the statistics screen leaves that
// figure out.
template <typename Work> auto readFigure(const platform::AppDatabase& database, Work&& work) {
    return database.readOr(std::forward<Work>(work), [](const std::exception&) {});
}

std::int64_t countRounds(host::Database& db, std::string_view condition,
                         const host::SqlArguments& arguments) {
    return platform::AppDatabase::countRows(db, "heartsRounds", condition, arguments);
}

// Every seat with round rows in the match (bots and remote players included) with its total, in
// the order the grouped request delivers them: ascending seat.
std::vector<SlotsTotalScore> matchTotals(host::Database& db, const std::string& matchId) {
    // Sums the rows of the match whatever their own completed flag says; callers choose the match
    // by the match's flag instead.
    std::vector<SlotsTotalScore> totals;
    for (const host::Row& row : db.fetchAll(R"(SELECT "playerSlot", SUM("numberOfPoints") AS "totalPoints"
        FROM "heartsRounds" WHERE "matchId" = ? GROUP BY "playerSlot")",
                                            {matchId})) {
        totals.push_back({row.get<std::int64_t>("playerSlot"), row.get<std::int64_t>("totalPoints")});
    }
    return totals;
}

// Finds the seat by the occupant text stored when the match was recorded. A match without a
// "local" seat gives nothing, which callers treat as a match to skip rather than as an error.
std::optional<std::int64_t> localSlot(host::Database& db, const std::string& matchId) {
    const auto row = db.fetchOne(R"(SELECT "playerSlot" FROM "heartsPlayers"
        WHERE "matchId" = ? AND "playerType" = ? LIMIT 1)",
                                 {matchId, "local"});
    if (!row) {
        return std::nullopt;
    }
    return row->get<std::int64_t>("playerSlot");
}

// The match's one seat with the lowest total; nothing when the lowest total is shared or the
// match has no rounds.
std::optional<std::int64_t> soleWinner(const std::vector<SlotsTotalScore>& totals) {
    // Without this check `min_element` would return the end iterator, and reading a total through
    // it would be undefined.
    if (totals.empty()) {
        return std::nullopt;
    }
    const auto lowest = std::min_element(totals.begin(), totals.end(), [](const auto& a, const auto& b) {
                            return a.totalPoints < b.totalPoints;
                        })->totalPoints;
    // Totals of 18, 35, 20 and 31 have one holder of 18, so seat 0 wins. Totals of 20, 35, 20 and
    // 29 have two holders of 20, so nobody does.
    const auto holders = std::count_if(totals.begin(), totals.end(), [&](const SlotsTotalScore& entry) {
        return entry.totalPoints == lowest;
    });
    if (holders != 1) {
        return std::nullopt;
    }
    return std::find_if(totals.begin(), totals.end(),
                        [&](const SlotsTotalScore& entry) { return entry.totalPoints == lowest; })
        ->playerSlot;
}

// The local seat's place in a match (0 is first), or nothing without a local seat or its rows.
// Totals are ranked ascending with a stable sort, so of equal totals the lower seat takes the
// better place.
std::optional<std::size_t> localPlacement(host::Database& db, const host::UUID& id) {
    const std::string matchId = id.uuidString();
    const auto slot = localSlot(db, matchId);
    std::vector<SlotsTotalScore> totals = matchTotals(db, matchId);
    if (!slot) {
        return std::nullopt;
    }
    // The totals arrive in seat order, and the stable sort keeps that order among equals. Totals
    // of 20, 35, 20 and 29 for seats 0 to 3 rank as seats 0, 2, 3, 1, so a local seat 2 gets place
    // 1. A local seat 0 gets place 0 here although `soleWinner` names no winner for the same
    // totals, so first places can outnumber wins.
    std::stable_sort(totals.begin(), totals.end(),
                     [](const auto& a, const auto& b) { return a.totalPoints < b.totalPoints; });
    const auto mine = std::find_if(totals.begin(), totals.end(),
                                   [&](const SlotsTotalScore& entry) { return entry.playerSlot == *slot; });
    // A seat can have its player row but no round rows, and then it has no total to rank.
    if (mine == totals.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(mine - totals.begin());
}

// The local seat rows of the completed matches: (seat, match id text). Rows of a match left
// before its end count in no figure.
std::vector<PlayerSlotAndMatchId> localSeatRows(host::Database& db) {
    std::vector<PlayerSlotAndMatchId> rows;
    const std::vector<host::UUID> ids = HeartsDatabaseStatistics::completedMatchIds(db);
    // With no completed match there is nothing to look up, and the query below would be built
    // around an empty list.
    if (ids.empty()) {
        return rows;
    }
    std::string marks;
    host::SqlArguments arguments;
    for (const host::UUID& id : ids) {
        // One placeholder per id: three ids give "?, ?, ?". The ids are bound as values, not
        // pasted into the SQL.
        marks += marks.empty() ? "?" : ", ?";
        arguments.push_back(id.uuidString());
    }
    // Must be added after the ids, because the player type's placeholder follows the list in the
    // statement. Three ids therefore bind four arguments.
    arguments.push_back("local");
    // The first raw literal ends with the list's opening parenthesis and the second starts with
    // its closing one; the other parentheses beside the quotes are raw-string delimiters and not
    // part of the SQL.
    for (const host::Row& row : db.fetchAll(R"(SELECT "playerSlot", "matchId" FROM "heartsPlayers"
        WHERE "matchId" IN ()" + marks + R"() AND "playerType" = ?)",
                                            arguments)) {
        rows.push_back({row.get<std::int64_t>("playerSlot"), row.get<std::string>("matchId")});
    }
    return rows;
}

// Calls `perRow(db, seat, matchId)` for the local seat of each completed match and adds up the
// answers. The list of seats and the per-seat queries share one read, and an exception from any of
// them drops the whole figure instead of giving a partial sum.
template <typename PerRow>
std::optional<std::int64_t> sumOverLocalSeatRows(const platform::AppDatabase& database, PerRow&& perRow) {
    return readFigure(database, [&](host::Database& db) {
        std::vector<std::int64_t> figures;
        for (const PlayerSlotAndMatchId& row : localSeatRows(db)) {
            figures.push_back(perRow(db, row.playerSlot, row.matchId));
        }
        return platform::AppDatabase::sum(figures);
    });
}

} // namespace

// The order of registration matters: the later steps copy, rename and alter the tables that the
// earlier ones create.
void HeartsDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create Hearts Matches", [](host::Database& db) {
        db.execute(sql::matchCompletionTable("heartsMatches"));
    });
    migrator.registerMigration("Create Hearts Players Result",
                               [](host::Database& db) { db.execute(createPlayersWithId()); });
    migrator.registerMigration("Create Hearts Round Result",
                               [](host::Database& db) { db.execute(createRoundsWithId()); });
    migrator.registerMigration(
        "2025-05-26 remove player and round id and make it a composite primary key", [](host::Database& db) {
            // Create, copy, rename the old table away, then rename the new one into place. The
            // copy needs both tables, and the new table can take the final name only after the old
            // one has given it up. The old rows stay behind under the "_with_id" name; they are
            // not dropped.
            db.execute(createRoundsWithoutId());
            db.execute(copyRounds);
            db.execute(R"(ALTER TABLE "heartsRounds" RENAME TO "heartsRounds_with_id")");
            db.execute(R"(ALTER TABLE "heartsRounds_without_id" RENAME TO "heartsRounds")");
            db.execute(createPlayersWithoutId());
            db.execute(copyPlayers);
            db.execute(R"(ALTER TABLE "heartsPlayers" RENAME TO "heartsPlayers_with_id")");
            db.execute(R"(ALTER TABLE "heartsPlayers_without_id" RENAME TO "heartsPlayers")");
        });
    migrator.registerMigration("2025-05-28 remove difficulty from hearts", [](host::Database& db) {
        // Has to follow the step above, whose copy still selects this column from the players'
        // table.
        db.execute(R"(ALTER TABLE "heartsPlayers" DROP COLUMN "difficulty")");
    });
}

void HeartsDatabaseStatistics::recordMatch(const HeartsCreateSessionMessageData& creationData,
                                           const std::vector<HeartsOccupant>& occupants,
                                           const platform::AppDatabase& database) {
    // A creation message that holds a new game has no ledger to record, so it returns before
    // touching the database.
    const auto* running = std::get_if<HeartsCreateSessionMessageData::runningGame>(&creationData.value);
    if (running == nullptr) {
        return;
    }
    const HeartsScoreLedger& ledger = running->state.ledger;
    const auto stats = getStatistics(ledger, occupants, database, running->matchID);
    // The match counts as finished once the ledger's current round number has passed 3: at 3 it is
    // still open, at 4 it is completed. The read side depends on this flag, since the figures
    // leave out matches without it.
    const bool isCompleted = ledger.currentRound().round > 3;
    updateDatabase(database, stats, occupants, running->matchID, isCompleted, Clock::now());
}

std::vector<HeartsRoundStatistics>
HeartsDatabaseStatistics::getStatistics(const HeartsScoreLedger& ledger,
                                        const std::vector<HeartsOccupant>& occupants,
                                        const platform::AppDatabase& database, const host::UUID& matchId) {
    // A probe of the rounds table: the fetched rows are not used, only whether the read succeeds.
    // If it throws, no entries are returned, so `updateDatabase` still writes the match and its
    // seats but no rounds. Without a database the probe is skipped and the entries are built from
    // the ledger alone.
    if (database.dbQueue) {
        try {
            database.dbQueue->read([&](host::Database& db) {
                db.fetchAll(R"(SELECT * FROM "heartsRounds" WHERE "matchId" = ?)", {matchId.uuidString()});
            });
        } catch (const std::exception& error) {
            log(std::string("Error fetching existing rounds from database: ") + error.what());
            return {};
        }
    }
    std::vector<HeartsRoundStatistics> stats;
    for (const HeartsScoreLedger::Round& round : ledger.rounds()) {
        // A round with neither a trade nor a trick has not begun; leaving it out avoids storing
        // zero-point rows for it.
        if (round.tricks.empty() && round.trades.empty()) {
            continue;
        }
        for (const HeartsOccupant& occupant : occupants) {
            // Score and points taken are asked of the round separately, and the moon flag looks at
            // the points taken: 26 is the whole of a round's points, thirteen hearts plus thirteen
            // for the queen of spades. With four occupants and two started rounds the result has
            // eight entries.
            stats.push_back({occupant.slot, round.round, round.score(occupant.slot),
                             round.tricksTaken(occupant.slot), round.pointsTaken(occupant.slot) == 26,
                             round.isComplete()});
        }
    }
    return stats;
}

void HeartsDatabaseStatistics::createMatch(const platform::AppDatabase& database, const host::UUID& matchId,
                                           const std::vector<HeartsOccupant>& occupants, bool isCompleted,
                                           Clock::time_point creationDate) {
    // Having no database is not an error here: the call returns without writing and without
    // throwing.
    if (!database.dbQueue) {
        return;
    }
    const std::string id = matchId.uuidString();
    const std::string created = host::formatSqlDate(creationDate);
    database.dbQueue->write([&](host::Database& db) {
        const std::string now = host::formatSqlDate(Clock::now());
        // The creation date takes effect only when the row is first inserted, because the upsert
        // leaves "createdAt" alone for a known key. A later save of the same match thus changes
        // "updatedAt" and "completed" but keeps the first date.
        db.execute(upsertStatement<HeartsDatabaseMatch>(),
                   HeartsDatabaseMatch{matchId, created, now, isCompleted}.values());
        // The seats go into the same write as the match, so a failure at any seat also undoes the
        // match row.
        for (const HeartsOccupant& occupant : occupants) {
            db.execute(
                upsertStatement<HeartsDatabasePlayers>(),
                HeartsDatabasePlayers{{matchId, occupant.slot, created, now}, occupant.playerType}.values());
        }
    });
}

// Saves in two separate writes, first the match with its seats and then the rounds. Each handles
// its own failure, so neither a failed match write nor a failed round write reaches the caller as
// an exception.
void HeartsDatabaseStatistics::updateDatabase(const platform::AppDatabase& database,
                                              const std::vector<HeartsRoundStatistics>& stats,
                                              const std::vector<HeartsOccupant>& occupants,
                                              const host::UUID& matchId, bool isCompleted,
                                              Clock::time_point creationDate) {
    const std::string id = matchId.uuidString();
    // A line on standard output, not in the log, for whoever runs the program from a terminal.
    std::cout << "-- is match completed: " << (isCompleted ? "true" : "false") << " -- Match Id: " << id
              << std::endl;
    try {
        // Goes first because the round rows refer to the match by its id. `createMatch` throws on
        // failure, so the exception is caught here, logged and reported.
        createMatch(database, matchId, occupants, isCompleted, creationDate);
        log("created new match record in database");
    } catch (const std::exception& error) {
        log("failed creating match with id: " + id + ": " + error.what());
        // Told like every other game's failed write: on the table and on the statistics page.
        database.reportWriteFailure("a statistics write failed", error);
    }
    const std::string created = host::formatSqlDate(creationDate);
    // A failure here is only logged; the match and seat rows written before it stay.
    database.writeOr(
        [&](host::Database& db) {
            const std::string now = host::formatSqlDate(Clock::now());
            for (const HeartsRoundStatistics& entry : stats) {
                // The key is match, seat and round, so saving a round that is still being played
                // overwrites its earlier row with the current points and flags instead of adding
                // another.
                const HeartsDatabaseRounds row{{matchId, entry.slot, created, now},
                                               entry.roundNumber,
                                               entry.score,
                                               entry.handsTaken,
                                               entry.shootToTheMoon,
                                               entry.isDone};
                db.execute(upsertStatement<HeartsDatabaseRounds>(), row.values());
            }
        },
        [](const std::exception& error) { log(std::string("failed creating rounds: ") + error.what()); });
}

std::vector<host::UUID> HeartsDatabaseStatistics::completedMatchIds(host::Database& db) {
    std::vector<host::UUID> ids;
    for (const host::Row& row : db.fetchAll(R"(SELECT "id" FROM "heartsMatches" WHERE "completed" = 1)")) {
        const std::string text = row.get<std::string>("id");
        const auto id = host::UUID::parse(text);
        // One unreadable id fails the whole list. Under `readFigure` this makes the figure absent
        // rather than quietly too low.
        if (!id) {
            throw host::DatabaseError(0, "not a match id: " + text);
        }
        ids.push_back(*id);
    }
    return ids;
}

// One total per completed match that has a local seat with points on record. The list can
// therefore be shorter than the number of completed matches, and the average divides by the list's
// own length.
std::vector<std::int64_t> HeartsDatabaseStatistics::localMatchTotals(host::Database& db) {
    std::vector<std::int64_t> totals;
    for (const host::UUID& id : completedMatchIds(db)) {
        const std::string matchId = id.uuidString();
        const auto slot = localSlot(db, matchId);
        if (!slot) {
            continue;
        }
        const auto row = db.fetchOne(R"(SELECT SUM("numberOfPoints") AS "total" FROM "heartsRounds"
            WHERE "matchId" = ? AND "playerSlot" = ? LIMIT 1)",
                                     {matchId, *slot});
        if (row) {
            // SUM without GROUP BY returns a row even when no round matches, and its value is then
            // NULL. Reading it as an optional keeps such a match out of the list instead of
            // counting it as a total of 0, which would look like a perfect score.
            if (const auto total = row->get<std::optional<std::int64_t>>("total")) {
                totals.push_back(*total);
            }
        }
    }
    return totals;
}

// Counts completed match rows directly, without checking that the match has a local seat or any
// rounds.
std::optional<std::int64_t> HeartsDatabaseStatistics::matchesPlayed(const platform::AppDatabase& database) {
    return readFigure(database, [](host::Database& db) {
        return platform::AppDatabase::countRows(db, "heartsMatches", R"("completed" = 1)");
    });
}

std::optional<std::int64_t> HeartsDatabaseStatistics::matchesWon(const platform::AppDatabase& database) {
    return readFigure(database, [](host::Database& db) {
        std::int64_t wins = 0;
        for (const host::UUID& id : completedMatchIds(db)) {
            const std::string matchId = id.uuidString();
            const auto winner = soleWinner(matchTotals(db, matchId));
            // The sole winner may be a bot or a remote player, so the win counts only if the
            // players' table lists that seat as "local" in this match.
            if (winner &&
                platform::AppDatabase::countRows(db, "heartsPlayers",
                                                 R"("matchId" = ? AND "playerSlot" = ? AND "playerType" = ?)",
                                                 {matchId, *winner, "local"}) > 0) {
                ++wins;
            }
        }
        return wins;
    });
}

std::optional<float> HeartsDatabaseStatistics::winRate(const platform::AppDatabase& database) {
    const auto played = matchesPlayed(database);
    // Stops both an unavailable count and a division by zero: with no completed match there is no
    // rate, rather than a rate of 0.
    if (!played || *played < 1) {
        return std::nullopt;
    }
    const std::int64_t wins = matchesWon(database).value_or(0);
    // Both sides are converted before dividing, since integer division would cut the rate to 0 or
    // 1. Three wins in eight matches give 0.375.
    return static_cast<float>(wins) / static_cast<float>(*played);
}

std::optional<float> HeartsDatabaseStatistics::averageScore(const platform::AppDatabase& database) {
    // The work itself may answer nothing, so the result is an optional inside an optional: the
    // outer one is empty when the read fails, the inner one when there are no totals. Totals of
    // 30, 45 and 21 give 96 / 3 = 32.
    const auto mean = readFigure(database, [](host::Database& db) -> std::optional<float> {
        const auto totals = localMatchTotals(db);
        if (totals.empty()) {
            return std::nullopt;
        }
        return static_cast<float>(platform::AppDatabase::sum(totals)) / static_cast<float>(totals.size());
    });
    // Flattens the two levels, so callers see a failed read and an empty history alike as no
    // figure.
    return mean ? *mean : std::nullopt;
}

std::optional<std::int64_t> HeartsDatabaseStatistics::lowestScore(const platform::AppDatabase& database) {
    const auto totals = readFigure(database, [](host::Database& db) { return localMatchTotals(db); });
    // An empty list has to be caught as well as a failed read, because the smallest element of
    // nothing cannot be dereferenced. The lowest total is the player's best result, as points
    // count against a player in Hearts.
    if (!totals || totals->empty()) {
        return std::nullopt;
    }
    return *std::min_element(totals->begin(), totals->end());
}

std::optional<std::int64_t> HeartsDatabaseStatistics::highestScore(const platform::AppDatabase& database) {
    const auto totals = readFigure(database, [](host::Database& db) { return localMatchTotals(db); });
    // Needs the same two checks as `lowestScore`; the highest total is the worst result.
    if (!totals || totals->empty()) {
        return std::nullopt;
    }
    return *std::max_element(totals->begin(), totals->end());
}

std::optional<std::int64_t>
HeartsDatabaseStatistics::matchesAtPlacement(const platform::AppDatabase& database, std::int64_t place) {
    return readFigure(database, [place](host::Database& db) {
        std::int64_t matches = 0;
        for (const host::UUID& id : completedMatchIds(db)) {
            const auto mine = localPlacement(db, id);
            // Matches in which the local seat has no place are passed over. A place that no match
            // reached gives 0, not an absent figure.
            if (mine && static_cast<std::int64_t>(*mine) == place) {
                ++matches;
            }
        }
        return matches;
    });
}

std::optional<std::int64_t>
HeartsDatabaseStatistics::shootTheMoonCount(const platform::AppDatabase& database) {
    return sumOverLocalSeatRows(
        database, [](host::Database& db, std::int64_t slot, const std::string& matchId) {
            // Relies on the flag stored with each round and does not ask for the round's own
            // completed flag, unlike `roundsPlayed`.
            return countRounds(db, R"("playerSlot" = ? AND "matchId" = ? AND "shootTheMoon" = 1)",
                               {slot, matchId});
        });
}

std::optional<std::int64_t> HeartsDatabaseStatistics::roundsPlayed(const platform::AppDatabase& database) {
    return sumOverLocalSeatRows(database, [](host::Database& db, std::int64_t slot,
                                             const std::string& matchId) {
        // The seat condition matters: a round has one row per seat, so without it a four-seat
        // round would count four times.
        return countRounds(db, R"("playerSlot" = ? AND "matchId" = ? AND "completed" = 1)", {slot, matchId});
    });
}

std::optional<std::int64_t> HeartsDatabaseStatistics::roundsWon(const platform::AppDatabase& database) {
    // Per completed round the seat SQLite reports beside the round's lowest points: a bare column
    // of a MIN aggregate comes from a row holding that minimum, one of them when several share it.
    return sumOverLocalSeatRows(database, [](host::Database& db, std::int64_t slot,
                                             const std::string& matchId) {
        // The query deliberately covers the rows of all seats, since the minimum has to be taken
        // across the table, and returns one row per round. The local seat is compared only
        // afterwards; filtering by it in the SQL would make it the lowest in each of its rounds.
        const auto rounds = db.fetchAll<CustomRow>(R"(SELECT "roundNumber", "playerSlot",
                MIN("numberOfPoints") AS "minPoints" FROM "heartsRounds"
                WHERE "matchId" = ? AND "completed" = 1 GROUP BY "roundNumber")",
                                                   {matchId}, [](const host::Row& row) {
                                                       return CustomRow{row.get<std::int64_t>("roundNumber"),
                                                                        row.get<std::int64_t>("playerSlot"),
                                                                        row.get<std::int64_t>("minPoints")};
                                                   });
        // Points of 0, 5, 21 and 0 give a single row naming seat 0 or seat 3, and the round counts
        // only if that is the local seat. A shared lowest score thus still has one winner here,
        // whereas `soleWinner` gives a tied match to nobody.
        return static_cast<std::int64_t>(std::count_if(
            rounds.begin(), rounds.end(), [&](const CustomRow& round) { return round.playerSlot == slot; }));
    });
}

std::optional<std::int64_t> HeartsDatabaseStatistics::totalHandsTaken(const platform::AppDatabase& database) {
    return sumOverLocalSeatRows(
        database, [](host::Database& db, std::int64_t slot, const std::string& matchId) {
            const auto row = db.fetchOne(R"(SELECT SUM("handsTaken") AS "total" FROM "heartsRounds"
            WHERE "matchId" = ? AND "completed" = 1 AND "playerSlot" = ? LIMIT 1)",
                                         {matchId, slot});
            // When no completed round matches, the sum is NULL and the row is still there, so the
            // optional turns it into 0. Unlike in `localMatchTotals`, 0 is right here, because it
            // adds nothing to the overall sum.
            return row ? row->get<std::optional<std::int64_t>>("total").value_or(0) : 0;
        });
}

} // namespace hearts
