/*
 * Builds the two statistics tables and brings old saved games into them, in five steps that each
 * rely on the tables left by the step before. The first word table accepts a word once over all
 * matches, so rows it refuses during the two copy steps are parked in a side table. The fourth
 * step rebuilds the word table without that limit and takes the parked rows in. The fifth replaces
 * the random row key by match and word, merging rows that then coincide.
 */
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/json/UUID.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace wordgame {

namespace {

// SQLite's result code for a violated constraint, here the sign that a word is already in the
// table.
constexpr int sqliteConstraint = 19;

namespace sql = platform::tabletext;

// The table of matches, one row a day and language.
std::string createMatchesTable() {
    return sql::createTable("wordgameMatches",
                            {sql::idKey(), sql::dateTime("createdAt"), sql::dateTime("updatedAt"),
                             sql::integer("points"), sql::text("normalLetters"), sql::text("mustUseLetters"),
                             sql::text("language"), sql::integer("dayNumber"), sql::integer("hintsUsed"),
                             sql::integer("level")});
}

// The columns of the word tables before the words were keyed by their match: a random key, and
// the word declared as `word` says.
std::vector<std::string> keyedWordColumns(std::string_view word) {
    // Later steps copy between tables of this shape with SELECT *, which matches columns by
    // position. The order here must therefore stay the same for every table built from it.
    return {sql::column("id", "BLOB NOT NULL PRIMARY KEY"),
            sql::column("word", word),
            sql::dateTime("createdAt"),
            sql::dateTime("updatedAt"),
            sql::boolean("found"),
            sql::matchReference("matchId", "wordgameMatches")};
}

std::string createTables() {
    return createMatchesTable() + ";\n" +
           sql::createTable("wordgameWords", keyedWordColumns("TEXT NOT NULL UNIQUE")) + ";";
}

// The first word table allows a word once over all matches. Old records list the same word
// for many days, so the rows it refuses wait here, in the same columns, until the table is
// rebuilt without that constraint.
std::string createRefusedWords() {
    // The prefix is cut off the generated text and put back with IF NOT EXISTS, so the statement
    // can run again for each refused word. This relies on createTable's text starting with exactly
    // these 13 characters.
    const std::string create = "CREATE TABLE ";
    return "CREATE TABLE IF NOT EXISTS " +
           sql::createTable("wordgameWords_migrated", keyedWordColumns("TEXT NOT NULL"))
               .substr(create.size());
}

std::string remakeWithoutUniqueWord() {
    return sql::createTable("wordgameWords_new", keyedWordColumns("TEXT NOT NULL")) +
           ";\nINSERT INTO wordgameWords_new SELECT * FROM wordgameWords;";
}

// Moves the words into a table keyed by match and word. Where two old rows share that key, the
// upsert keeps one: found if either was found (0 and 1 give 1), the earliest creation and the
// latest update. WHERE true is needed because SQLite could otherwise read the ON after a SELECT as
// a join condition. The old table is renamed first to free its name, and stays in the database.
std::string makeDeterministic() {
    return sql::createTable("wordgameWords_deterministic",
                            {sql::matchReference("matchId", "wordgameMatches"), sql::text("word"),
                             sql::dateTime("createdAt"), sql::dateTime("updatedAt"), sql::boolean("found"),
                             sql::primaryKey({"matchId", "word"})}) +
           R"(;
INSERT INTO "wordgameWords_deterministic" ("word", "matchId", "createdAt", "updatedAt", "found")
    SELECT "word", "matchId", "createdAt", "updatedAt", "found" FROM "wordgameWords" WHERE true
    ON CONFLICT ("matchId", "word") DO UPDATE SET
        "found" = MAX("found", excluded."found"),
        "createdAt" = MIN("createdAt", excluded."createdAt"),
        "updatedAt" = MAX("updatedAt", excluded."updatedAt");
ALTER TABLE "wordgameWords" RENAME TO "wordgameWords_without_deterministic_word";
ALTER TABLE "wordgameWords_deterministic" RENAME TO "wordgameWords";
)";
}

// The log texts of one copy step, each completed with a match id or a word, so that the two old
// records can be told apart in the log.
struct MigrationTexts {
    const char* start;
    const char* matchFailure;
    const char* wordFailure;
};

// Concatenates without a separator: {"a", "b"} becomes "ab", and an empty list becomes an empty
// text.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

// Lets the copy tell a match that is already stored from one that could not be stored.
bool matchExists(host::Database& db, const std::string& id) {
    return db.fetchOne(R"(SELECT 1 AS one FROM "wordgameMatches" WHERE "id" = ?)", {id}).has_value();
}

// Copies every played game of an old record into the tables. A single row's failure is logged
// and skipped; the migration itself goes on.
void copyPersistedGames(host::Database& db, const WordGamePersistedData& record,
                        const MigrationTexts& texts) {
    for (const auto& [key, game] : record.playedGames) {
        (void)key;
        // The id comes from the game's own day and language, not from the record's key, so the
        // same day in both old records leads to the same match row.
        const std::string id =
            WordGameDatabaseStatistics::matchIdentifier(game.gameMode.dayNumber(), game.language);
        platform::logGameMessage(texts.start + id, platform::SessionType::wordGame);
        try {
            // Both timestamps are the time of the copy, not of play, and hints are stored as 0. A
            // match that is already there keeps its values, so the record copied first decides
            // points and level.
            db.execute(
                R"(INSERT INTO "wordgameMatches" ("id", "createdAt", "updatedAt", "points", "normalLetters",
                          "mustUseLetters", "language", "dayNumber", "hintsUsed", "level")
                          VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?))",
                {id, WordGameDatabaseStatistics::timestampNow(), WordGameDatabaseStatistics::timestampNow(),
                 game.points, joined(game.normalLetters), joined(game.mustUseLetters),
                 std::string(languageCode(game.language)), game.gameMode.dayNumber(),
                 wordgamecore::ordinal(game.highestLevel)});
        } catch (const host::DatabaseError&) {
            // The same day in both old records: its words still belong to the stored match.
            if (!matchExists(db, id)) {
                platform::logGameMessage(texts.matchFailure + id, platform::SessionType::wordGame);
                // Without a match row the words would refer to nothing, so the whole game is
                // skipped.
                continue;
            }
        }
        std::vector<std::string> words = game.missingWords;
        words.insert(words.end(), game.foundWords.begin(), game.foundWords.end());
        for (const std::string& word : words) {
            // Looked up in the found list rather than taken from the list the word came from, so a
            // word standing in both lists is marked found both times.
            const bool found =
                std::find(game.foundWords.begin(), game.foundWords.end(), word) != game.foundWords.end();
            const auto uuid = host::UUID::random().bytes();
            // Built once, because the same row, with the same random key, goes to the side table
            // if the first insert refuses it.
            const host::SqlArguments row{
                host::SqlBlob(uuid.begin(), uuid.end()),    word,  WordGameDatabaseStatistics::timestampNow(),
                WordGameDatabaseStatistics::timestampNow(), found, id};
            try {
                db.execute(
                    R"(INSERT INTO "wordgameWords" ("id", "word", "createdAt", "updatedAt", "found", "matchId")
                              VALUES (?, ?, ?, ?, ?, ?))",
                    row);
            } catch (const host::DatabaseError& error) {
                try {
                    // Rethrowing inside this inner try hands any other database error to the catch
                    // below, so it is logged like a failed insert into the side table.
                    if (error.code() != sqliteConstraint)
                        throw;
                    // Suppose a word is missing in the first record and found in the second for
                    // the same day. The second row is refused and parked here, the fourth step
                    // puts both rows in one table, and the fifth merges them into one with found =
                    // 1.
                    db.execute(createRefusedWords());
                    db.execute(R"(INSERT INTO "wordgameWords_migrated"
                                  ("id", "word", "createdAt", "updatedAt", "found", "matchId") VALUES (?, ?, ?, ?, ?, ?))",
                               row);
                } catch (const host::DatabaseError&) {
                    platform::logGameMessage(texts.wordFailure + word + " for match " + id,
                                             platform::SessionType::wordGame);
                }
            }
        }
    }
}

// An absent record and one that does not decode both give nothing, so the migration copies no
// games instead of failing.
std::optional<WordGamePersistedData> decodeRecord(const std::optional<host::Bytes>& bytes) {
    if (!bytes)
        return std::nullopt;
    try {
        return host::decodeJson<WordGamePersistedData>(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void WordGameDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    registerMigrations(migrator, platform::GamePersistance::cloudKeyValueStore());
}

void WordGameDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator,
                                                    platform::GamePersistance persistance) {
    migrator.registerMigration("Create wordgame matches",
                               [](host::Database& db) { db.execute(createTables()); });
    // The store is captured by value because the record is read when the migration runs, not while
    // it is being registered.
    migrator.registerMigration("migrate old wordgame statistics", [persistance](host::Database& db) {
        // The record stored under the game's persisted-data key.
        if (auto record = decodeRecord(persistance.load("WordGame")))
            copyPersistedGames(
                db, *record,
                {"migrate old wordgame match: ", "failed to migrate match ", "failed to migrate word "});
    });
    migrator.registerMigration(
        "migrate from even older wordgame statistics", [persistance](host::Database& db) {
            if (auto record = decodeRecord(persistance.load("PersonalBest_15")))
                copyPersistedGames(db, *record,
                                   {"migrate even older wordgame match: ", "failed to migrate older match ",
                                    "failed to migrate older word "});
        });
    migrator.registerMigration("remake found words table to make words not unique", [](host::Database& db) {
        db.execute(remakeWithoutUniqueWord());
        // The side table exists only if a word was refused during the copies, so a database
        // without such words skips this part.
        if (db.tableExists("wordgameWords_migrated")) {
            db.execute("INSERT INTO wordgameWords_new SELECT * FROM wordgameWords_migrated");
            db.execute(R"(DROP TABLE "wordgameWords_migrated")");
        }
        // The old table has to give up its name before the new one can take it; it is kept under
        // the longer name.
        db.execute(R"(ALTER TABLE "wordgameWords" RENAME TO "wordgameWords_without_unique_word")");
        db.execute(R"(ALTER TABLE "wordgameWords_new" RENAME TO "wordgameWords")");
        db.execute(R"(CREATE INDEX "index_wordgameWords_on_word" ON "wordgameWords"("word"))");
    });
    migrator.registerMigration("2025-05-26 make word list id deterministic",
                               [](host::Database& db) { db.execute(makeDeterministic()); });
}

} // namespace wordgame
