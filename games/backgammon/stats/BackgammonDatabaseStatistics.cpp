/*
 * Keeps backgammon matches and their rounds in two SQL tables and works the player's statistics
 * out of them again. A session's recorded moves are replayed into one match row and one row per
 * round, and both kinds are upserted, so writing the same match again updates its rows. A round's
 * columns, their declarations and the order of the bound values all hang on Rounds::columnNames
 * and have to stay in step. Apart from the plain count of matches, the figures come from completed
 * matches, and where they belong to a seat, that seat's player column must hold 'local'. The
 * migrations have to run before anything is written or read.
 */
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/stats/BackgammonGameStatistics.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace backgammon {

namespace {

void log(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::statistics);
}

namespace sql = platform::tabletext;

// The table as the first migration makes it. "won" is left out because a later migration adds it;
// naming it here as well would make that ALTER TABLE fail on a new database.
std::string createMatches() {
    return sql::createTable("backgammonMatches", {sql::column("id", "TEXT PRIMARY KEY NOT NULL"),
                                                  sql::dateTime("createdAt"), sql::dateTime("updatedAt"),
                                                  sql::dateTime("startedAt"), sql::dateTime("finishedAt"),
                                                  sql::integer("matchScore"), sql::integer("themeUsed"),
                                                  sql::boolean("playedVsHuman"), sql::boolean("completed")});
}

// A counter of each colour in a round's row: the fields (and columns) "light<name>" and
// "dark<name>", side by side, and the counter they hold. Undos are not counted: they hold 0.
using Rounds = DatabaseBackgammonRounds;
// Holds pointers to members instead of values, so one entry serves every round: setCounts reads
// `counter` from the light and the dark statistics and writes through `light` and `dark`.
struct ColourCounter {
    std::int64_t BackgammonPlayerStats::*counter;
    std::int64_t Rounds::*light;
    std::int64_t Rounds::*dark;
};
// Used for copying only, so the order of the entries is free; the order of the columns is kept in
// values(). The array size must equal the number of entries, since a larger one would end in null
// member pointers that setCounts would follow. A new counter needs an entry here, a pair in
// values() and its two column names.
constexpr std::array<ColourCounter, 12> colourCounters{
    {{&BackgammonPlayerStats::piecesCaptured, &Rounds::lightPiecesCaptured, &Rounds::darkPiecesCaptured},
     {&BackgammonPlayerStats::piecesNested, &Rounds::lightPiecesNested, &Rounds::darkPiecesNested},
     {&BackgammonPlayerStats::diceRolled, &Rounds::lightDiceRolled, &Rounds::darkDiceRolled},
     {&BackgammonPlayerStats::doublesRolled, &Rounds::lightDoublesRolled, &Rounds::darkDoublesRolled},
     {&BackgammonPlayerStats::passesForced, &Rounds::lightPassesForced, &Rounds::darkPassesForced},
     {&BackgammonPlayerStats::rollsBlocked, &Rounds::lightRollsBlocked, &Rounds::darkRollsBlocked},
     {&BackgammonPlayerStats::reentriesBlocked, &Rounds::lightReentriesBlocked,
      &Rounds::darkReentriesBlocked},
     {&BackgammonPlayerStats::moves, &Rounds::lightMoves, &Rounds::darkMoves},
     {&BackgammonPlayerStats::score, &Rounds::lightScore, &Rounds::darkScore},
     {&BackgammonPlayerStats::doublingCubesAsked, &Rounds::lightDoublingCubesAsked,
      &Rounds::darkDoublingCubesAsked},
     {&BackgammonPlayerStats::doublingCubesAccepted, &Rounds::lightDoublingCubesAccepted,
      &Rounds::darkDoublingCubesAccepted},
     {&BackgammonPlayerStats::doublingCubesRejected, &Rounds::lightDoublingCubesRejected,
      &Rounds::darkDoublingCubesRejected}}};

// The declared type of a round's column.
std::string roundColumnDeclaration(Rounds::Columns column) {
    using C = Rounds::Columns;
    // Whatever is not named here becomes an INTEGER, so a new text or boolean column needs its own
    // case. The round number is filled from an integer but declared TEXT, which is why localScores
    // casts it back before ordering by it.
    switch (column) {
    case C::id:
    case C::endingReason:
    case C::lightPlayer:
    case C::darkPlayer:
        return "TEXT NOT NULL";
    case C::matchId:
        // Deleting a match takes its rounds with it. Where foreign keys are enforced the match row
        // has to exist before its rounds, which is the order updateDatabase writes them in.
        return R"(TEXT NOT NULL REFERENCES "backgammonMatches"("id") ON DELETE CASCADE)";
    case C::createdAt:
    case C::updatedAt:
        return "DATETIME NOT NULL";
    case C::doulbingCubeEnabled:
    case C::lightFirstRoll:
    case C::darkFirstRoll:
    case C::completed:
    case C::isWin:
        return "BOOLEAN NOT NULL";
    default:
        return "INTEGER NOT NULL";
    }
}

// The columns of a round's row in the table's order, each with its declaration.
std::vector<std::pair<std::string, std::string>> roundColumns() {
    std::vector<std::pair<std::string, std::string>> columns;
    // The position in columnNames is cast straight to the enum, so Columns has to count from 0 in
    // the same order as the names; otherwise a column would get its neighbour's declaration.
    for (std::size_t i = 0; i < Rounds::columnNames.size(); ++i) {
        columns.emplace_back(Rounds::columnNames[i], roundColumnDeclaration(static_cast<Rounds::Columns>(i)));
    }
    return columns;
}

std::string createRounds() {
    std::vector<std::string> lines;
    for (const auto& [name, declaration] : roundColumns())
        lines.push_back(sql::column(name, declaration));
    // Round numbers start at 0 in each match, so two matches both own a round 0 and only the pair
    // with matchId is unique.
    lines.push_back(sql::primaryKey({"id", "matchId"}));
    return sql::createTable("backgammonRounds", lines);
}

// Every column but the key and `createdAt` takes the new value on a conflict.
std::string upsertMatch() {
    using Match = DatabaseBackgammonMatches;
    return sql::upsert(Match::databaseTableName,
                       std::vector<std::string>(Match::columnNames.begin(), Match::columnNames.end()));
}

// Every column but the key ("id", "matchId") and `createdAt` takes the new value on a conflict.
std::string roundUpsert() {
    std::vector<std::string> names;
    for (const auto& [column, declaration] : roundColumns())
        names.push_back(column);
    // The conflict columns are the primary key set in createRounds; the two lists have to change
    // together.
    return sql::upsert(Rounds::databaseTableName, names, {"id", "matchId"});
}

// Match ids are bound as raw bytes, although their columns are declared TEXT. A lookup has to bind
// the same form, because the text form of an id does not equal its bytes.
host::SqlBlob blobOf(const host::UUID& id) {
    const auto& bytes = id.bytes();
    return host::SqlBlob(bytes.begin(), bytes.end());
}

} // namespace

// The order of registration follows what each step needs: the rounds refer to the matches table,
// and the last step alters it.
void BackgammonDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    migrator.registerMigration("Create Backgammon Matches",
                               [](host::Database& db) { db.execute(createMatches()); });
    migrator.registerMigration("Create Backgammon Rounds", [](host::Database& db) {
        db.execute(createRounds());
        // The primary key begins with "id", so it is of little help to the statistics, which look
        // rounds up by match alone; this index serves them.
        db.execute(R"(CREATE INDEX "backgammonRounds_on_matchId" ON "backgammonRounds"("matchId"))");
    });
    migrator.registerMigration("add won field to backgammon matches", [](host::Database& db) {
        // A NOT NULL column added to a table that may already have rows needs a default; matches
        // stored before this step therefore read as not won.
        db.execute(R"(ALTER TABLE "backgammonMatches" ADD COLUMN "won" BOOLEAN NOT NULL DEFAULT 0)");
    });
    log("Migrations registered");
}

// Does nothing unless the creation data holds a running game. The record is replayed from its seed
// and moves first, and a record the replay refuses is logged and leaves the database untouched. A
// player string of exactly "local" marks a seat of this device.
void BackgammonDatabaseStatistics::writeRunningMatch(const BackgammonCreateSessionMessageData& creationData,
                                                     const BackgammonGameConfiguration& config,
                                                     const std::string& lightPlayer,
                                                     const std::string& darkPlayer,
                                                     const platform::AppDatabase& database) {
    const auto* running = std::get_if<BackgammonCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running) {
        return;
    }
    const auto& record = running->state;
    std::string refusal;
    const auto state = BackgammonGameState::replay(record.matchID, config, record.moves, record.matchScore,
                                                   record.seed, &refusal);
    if (!state) {
        log("refused match with id: " + record.matchID.uuidString() + ": " + refusal);
        return;
    }
    // Taken from the replayed state, not from the record, so a match that is still being played is
    // stored as not completed and stays out of the statistics.
    const bool completed = state->isMatchOver(state->endingReason);
    // A round is won when its winning colour is this device's.
    const auto isWin = [&](BackgammonEndingReason reason) {
        // The check for `none` comes first because an unfinished round has no winner to ask for.
        // With light "local" and dark something else, a round won by light gives true and one won
        // by dark gives false; with both seats "local", any finished round is a win.
        return reason != BackgammonEndingReason::none &&
               (winner(reason) == BackgammonColor::light ? lightPlayer : darkPlayer) == "local";
    };
    // The ending that closed the match decides who won it, whatever the earlier rounds brought.
    const bool won = completed && isWin(state->endingReason);
    const auto counts = BackgammonGameStatistics::make(config, record);
    const std::string now = host::formatSqlDate(Clock::now());
    DatabaseBackgammonMatches match;
    match.id = record.matchID;
    // When the match is written again the upsert keeps the createdAt of the first write, so this
    // value counts only for a new row.
    match.createdAt = match.updatedAt = match.startedAt = now;
    match.matchScore = matchTarget(record.matchScore);
    match.completed = completed;
    match.won = won;
    std::vector<DatabaseBackgammonRounds> rounds;
    // Without round statistics the match row is still written, just with no rounds.
    if (counts) {
        for (std::size_t i = 0; i < counts->roundsStatistics.size(); ++i) {
            const BackgammonRoundStatistics& round = counts->roundsStatistics[i];
            DatabaseBackgammonRounds row;
            // The index is half of the row's key, so it must stay the same from write to write.
            // After a write of three rounds (0, 1, 2), a later write with four updates those and
            // adds round 3.
            row.id = static_cast<std::int64_t>(i);
            row.matchId = record.matchID;
            row.seed = record.seed;
            row.createdAt = row.updatedAt = now;
            row.setCounts(round);
            // Read from the state at the end of the replay, so all rounds of one write carry the
            // same cube value. averageDoublingCubeValue relies on this when it takes any one round
            // of a match.
            row.doublingCubeValue = number(state->doublingCube.value);
            row.doulbingCubeEnabled = config.doublingCube == BackgammonDoublingCubeUse::enabled;
            row.matchScore = match.matchScore;
            row.completed = round.endingReason != BackgammonEndingReason::none;
            row.isWin = isWin(round.endingReason);
            row.lightPlayer = lightPlayer;
            row.darkPlayer = darkPlayer;
            rounds.push_back(std::move(row));
        }
    }
    updateDatabase(database, match, rounds);
    // Said whether or not a database took the rows: a failed write logs its own line.
    log("updating matchID: " + record.matchID.uuidString());
}

// Fills only what comes from the round statistics; the key, the dates, the players and the match's
// own figures are left to the caller.
void DatabaseBackgammonRounds::setCounts(const BackgammonRoundStatistics& counts) {
    for (const ColourCounter& counter : colourCounters) {
        // Member access binds tighter than the pointer-to-member operators, so this reads as
        // this->*(counter.light) on the left and lightStatistics.*(counter.counter) on the right.
        this->*counter.light = counts.lightStatistics.*counter.counter;
        this->*counter.dark = counts.darkStatistics.*counter.counter;
    }
    // The first-roll fields are flags, not 64-bit counters, so they cannot go through the table
    // above.
    lightFirstRoll = counts.lightStatistics.firstRoll;
    darkFirstRoll = counts.darkStatistics.firstRoll;
    endingReason = std::string(caseName(counts.endingReason));
}

// The values are bound by position to the names roundUpsert lists, so their order has to be that
// of columnNames: 5 leading values, 13 pairs and 10 closing ones, 41 in all. Swapping two values
// of the same type would raise no error and would store them in each other's column.
host::SqlArguments DatabaseBackgammonRounds::values() const {
    // Booleans are bound as 1 or 0, which lets the queries use a column such as "completed" as a
    // condition by itself.
    const auto flag = [](bool b) {
        return std::int64_t{b ? 1 : 0};
    };
    host::SqlArguments values{id, blobOf(matchId), seed, createdAt, updatedAt};
    const std::array<std::pair<std::int64_t, std::int64_t>, 13> pairs{{
        {lightPiecesCaptured, darkPiecesCaptured},
        {lightPiecesNested, darkPiecesNested},
        {lightDiceRolled, darkDiceRolled},
        {lightDoublesRolled, darkDoublesRolled},
        {lightPassesForced, darkPassesForced},
        {lightRollsBlocked, darkRollsBlocked},
        {lightReentriesBlocked, darkReentriesBlocked},
        {lightMoves, darkMoves},
        {lightNumberOfUndos, darkNumberOfUndos},
        {lightScore, darkScore},
        {lightDoublingCubesAsked, darkDoublingCubesAsked},
        {lightDoublingCubesAccepted, darkDoublingCubesAccepted},
        {lightDoublingCubesRejected, darkDoublingCubesRejected},
    }};
    // Light goes before dark in each pair. Counting from 0, pair k fills positions 5 + 2k and 6 +
    // 2k, so the moves (k = 7) land in 19 and 20.
    for (const auto& [light, dark] : pairs) {
        values.emplace_back(light);
        values.emplace_back(dark);
    }
    values.insert(values.end(),
                  {doublingCubeValue, flag(doulbingCubeEnabled), endingReason, flag(lightFirstRoll),
                   flag(darkFirstRoll), matchScore, flag(completed), flag(isWin), lightPlayer, darkPlayer});
    return values;
}

// Returns what the write reports. Rows are added or updated but not deleted, so a stored round
// that is absent from `rounds` stays as it is.
bool BackgammonDatabaseStatistics::updateDatabase(const platform::AppDatabase& database,
                                                  const DatabaseBackgammonMatches& match,
                                                  const std::vector<DatabaseBackgammonRounds>& rounds) {
    const std::string id = match.id.uuidString();
    const std::string upsertRound = roundUpsert();
    const auto flag = [](bool b) {
        return std::int64_t{b ? 1 : 0};
    };
    const bool written = database.writeOrLog("failed updating match id: " + id, [&](host::Database& db) {
        // The match goes in before its rounds because they refer to it. The ten arguments follow
        // the order of Match::columnNames.
        db.execute(upsertMatch(), {blobOf(match.id), match.createdAt, match.updatedAt, match.startedAt,
                                   match.finishedAt, match.matchScore, match.themeUsed,
                                   flag(match.playedVsHuman), flag(match.completed), flag(match.won)});
        // The rounds are the match's: its identity and its target go into each of them.
        for (DatabaseBackgammonRounds round : rounds) {
            // `round` is a copy, so the caller's rows keep their own values.
            round.matchId = match.id;
            round.matchScore = match.matchScore;
            db.execute(upsertRound, round.values());
        }
    });
    return written;
}

// Without a connection the answer is 0, so an empty result can only come from the count itself.
// The condition "1" holds for every row, which makes this the one figure that includes unfinished
// matches.
std::optional<std::int64_t> BackgammonDatabaseStatistics::matchesPlayed(const platform::AppDatabase& in) {
    if (!in.hasConnection()) {
        return 0;
    }
    return in.countOrLog("failed to count backgammon matches", "backgammonMatches", "1");
}

std::optional<std::int64_t> BackgammonDatabaseStatistics::matchesCompleted(const platform::AppDatabase& in) {
    if (!in.hasConnection()) {
        return 0;
    }
    return in.countOrLog("failed to count completed backgammon matches", "backgammonMatches",
                         R"("completed")");
}

// Asking for "completed" as well keeps the won matches a subset of those matchesCompleted counts,
// as winPercentage needs to stay within 100.
std::optional<std::int64_t> BackgammonDatabaseStatistics::matchesWon(const platform::AppDatabase& in) {
    if (!in.hasConnection()) {
        return 0;
    }
    return in.countOrLog("failed to count backgammon matches won", "backgammonMatches",
                         R"("completed" AND "won")");
}

// Three wins in four completed matches give 75. The result is 0 both when no match is completed,
// which also avoids a division by zero, and when either count could not be read, so a caller
// cannot tell these apart.
float BackgammonDatabaseStatistics::winPercentage(const platform::AppDatabase& in) {
    const auto won = matchesWon(in);
    const auto completed = matchesCompleted(in);
    if (!won || !completed || *completed < 1) {
        return 0.0f;
    }
    return static_cast<float>(*won) / static_cast<float>(*completed) * 100.0f;
}

namespace {

// The sum of figures read from the file; a corrupt table whose figures leave 64 bits gives
// nothing (logged).
std::optional<std::int64_t> checkedSum(const std::vector<std::int64_t>& values) {
    // The scores are summed after their read has returned, outside readOrLog, so an exception from
    // the sum has to be caught here.
    try {
        return platform::AppDatabase::sum(values);
    } catch (const std::exception& error) {
        platform::AppDatabase::logFailure("backgammon figures out of range", error);
        return std::nullopt;
    }
}

// Hands the ids back as the database returned them, so they can be bound again without conversion
// and still match "matchId".
std::vector<host::SqlValue> completedIds(host::Database& db) {
    std::vector<host::SqlValue> ids;
    for (const host::Row& row : db.fetchAll(R"(SELECT "id" FROM "backgammonMatches" WHERE "completed")")) {
        ids.push_back(row.value("id"));
    }
    return ids;
}

} // namespace

// Adds up one counter over the rounds of completed matches, taking the light column where light is
// local and the dark column where dark is. Light values 3 and 5 from a match played as light and 4
// from one played as dark give 12. If both seats are local, both colours count.
std::optional<std::int64_t> BackgammonDatabaseStatistics::localSum(const platform::AppDatabase& in,
                                                                   std::string_view lightColumn,
                                                                   std::string_view darkColumn) {
    return in.readOrLog("failed to sum backgammon " + std::string(lightColumn), [&](host::Database& db) {
        std::vector<std::int64_t> values;
        for (const auto& id : completedIds(db)) {
            for (const auto& [column, seat] :
                 {std::pair{lightColumn, "lightPlayer"}, std::pair{darkColumn, "darkPlayer"}}) {
                const auto found = platform::AppDatabase::integerColumn(
                    db, "backgammonRounds", column,
                    R"("matchId" = ? AND ")" + std::string(seat) + R"(" = 'local')", {id});
                values.insert(values.end(), found.begin(), found.end());
            }
        }
        return platform::AppDatabase::sum(values);
    });
}

// Counts rounds that ended for either reason and were won by this device. Passing the same reason
// twice is fine, since a row is counted once however many of the conditions it meets. The reasons
// are compared by the case names setCounts stored, so renaming a case would leave older rows
// uncounted.
std::optional<std::int64_t> BackgammonDatabaseStatistics::roundsWon(const platform::AppDatabase& in,
                                                                    BackgammonEndingReason a,
                                                                    BackgammonEndingReason b) {
    return in.readOrLog("failed to count backgammon rounds won", [&](host::Database& db) {
        std::int64_t count = 0;
        for (const auto& id : completedIds(db)) {
            count += platform::AppDatabase::countRows(
                db, "backgammonRounds",
                R"("matchId" = ? AND "isWin" AND ("endingReason" = ? OR "endingReason" = ?))",
                {id, std::string(caseName(a)), std::string(caseName(b))});
        }
        return count;
    });
}

// Gives the score in the last round of each completed match, once for each local seat: two scores
// if both seats are local, none if neither is or if no round was stored.
std::optional<std::vector<std::int64_t>>
BackgammonDatabaseStatistics::localScores(const platform::AppDatabase& in) {
    return in.readOrLog("failed to read backgammon scores", [&](host::Database& db) {
        std::vector<std::int64_t> scores;
        for (const auto& id : completedIds(db)) {
            // Round numbers are ordered as numbers: the tenth round comes after the ninth.
            for (const auto& [column, seat] :
                 {std::pair{"lightScore", "lightPlayer"}, std::pair{"darkScore", "darkPlayer"}}) {
                // As text, '9' sorts above '10', so without the cast a match with rounds 0 to 10
                // would yield the score of round 9.
                const auto row =
                    db.fetchOne(std::string(R"(SELECT ")") + column +
                                    R"(" AS "value" FROM "backgammonRounds" WHERE "matchId" = ? AND ")" +
                                    seat + R"(" = 'local' ORDER BY CAST("id" AS INTEGER) DESC LIMIT 1)",
                                {id});
                if (row) {
                    scores.push_back(row->get<std::int64_t>("value"));
                }
            }
        }
        return scores;
    });
}

// Empty when the read failed and also when there is no score yet; the second check is needed
// because min_element on an empty list gives an end iterator that must not be dereferenced.
std::optional<std::int64_t> BackgammonDatabaseStatistics::lowestScore(const platform::AppDatabase& in) {
    const auto scores = localScores(in);
    if (!scores || scores->empty()) {
        return std::nullopt;
    }
    return *std::min_element(scores->begin(), scores->end());
}

std::optional<std::int64_t> BackgammonDatabaseStatistics::highestScore(const platform::AppDatabase& in) {
    const auto scores = localScores(in);
    if (!scores || scores->empty()) {
        return std::nullopt;
    }
    return *std::max_element(scores->begin(), scores->end());
}

// Divides by the number of scores, not of matches, and in whole numbers: 7, 8 and 8 sum to 23 and
// give 7. Negative averages are cut towards zero as well.
std::optional<std::int64_t> BackgammonDatabaseStatistics::averageScore(const platform::AppDatabase& in) {
    const auto scores = localScores(in);
    if (!scores || scores->empty()) {
        return std::nullopt;
    }
    const auto sum = checkedSum(*scores);
    return sum ? std::optional<std::int64_t>(*sum / static_cast<std::int64_t>(scores->size())) : std::nullopt;
}

// Unlike the lowest, highest and average score, an empty list is not treated as a missing result
// here but goes on to the sum.
std::optional<std::int64_t> BackgammonDatabaseStatistics::totalScore(const platform::AppDatabase& in) {
    const auto scores = localScores(in);
    if (!scores) {
        return std::nullopt;
    }
    return checkedSum(*scores);
}

std::optional<std::int64_t>
BackgammonDatabaseStatistics::doublingCubeMatches(const platform::AppDatabase& in) {
    // Completed matches played with the cube in which the local player offered, took or
    // declined a double.
    return in.readOrLog("failed to count backgammon cube matches", [&](host::Database& db) {
        std::int64_t count = 0;
        for (const auto& id : completedIds(db)) {
            // Each colour's doubles count only where that colour is local, so a match in which
            // just the opponent used the cube is left out.
            const auto used = platform::AppDatabase::countRows(
                db, "backgammonRounds",
                R"("matchId" = ? AND "doulbingCubeEnabled" AND (("lightPlayer" = 'local' AND ("lightDoublingCubesAsked" + "lightDoublingCubesAccepted" + "lightDoublingCubesRejected") > 0) OR ("darkPlayer" = 'local' AND ("darkDoublingCubesAsked" + "darkDoublingCubesAccepted" + "darkDoublingCubesRejected") > 0)))",
                {id});
            // Turns a number of rounds into one match: three rounds with a double still add 1.
            count += used > 0 ? 1 : 0;
        }
        return count;
    });
}

// The average over completed matches in whole numbers, with one cube value per match: 1, 2 and 4
// sum to 7 and give 2.
std::optional<std::int64_t>
BackgammonDatabaseStatistics::averageDoublingCubeValue(const platform::AppDatabase& in) {
    return in.readOrLog("failed to read backgammon cube values", [&](host::Database& db) {
        const auto ids = completedIds(db);
        std::vector<std::int64_t> values;
        for (const auto& id : ids) {
            const auto row = db.fetchOne(
                R"(SELECT "doublingCubeValue" AS "value" FROM "backgammonRounds" WHERE "matchId" = ? LIMIT 1)",
                {id});
            // A match without stored rounds adds 0 but still counts in the divisor, because there
            // is one value for each id.
            values.push_back(row ? row->get<std::int64_t>("value") : 0);
        }
        const std::int64_t sum = platform::AppDatabase::sum(values);
        // The zero check also covers having no completed match, where the division would be by
        // zero.
        return sum == 0 ? std::int64_t{0} : sum / static_cast<std::int64_t>(ids.size());
    });
}

} // namespace backgammon
