/*
 * Stores the state of one day's game as a match row plus one row for each scoring word. Both
 * statements are upserts, so writing the same day and language again refreshes the rows instead of
 * adding new ones. `writeMatch` writes the match first, because the row the database hands back
 * supplies the id and creation time of the word rows. A refused word is logged and remembered
 * until the write is over, while a refused match ends the write before the first word.
 */
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "games/wordgamecore/Letter.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

namespace wordgame {

namespace {

// Every column but the key and `createdAt` takes the new value on a conflict.
constexpr const char* upsertMatch = R"(INSERT INTO "wordgameMatches"
    ("id", "createdAt", "updatedAt", "points", "normalLetters", "mustUseLetters", "language", "dayNumber", "hintsUsed", "level")
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
    ON CONFLICT ("id") DO UPDATE SET
        "updatedAt" = excluded."updatedAt",
        "points" = excluded."points",
        "normalLetters" = excluded."normalLetters",
        "mustUseLetters" = excluded."mustUseLetters",
        "language" = excluded."language",
        "dayNumber" = excluded."dayNumber",
        "hintsUsed" = excluded."hintsUsed",
        "level" = excluded."level"
    RETURNING *)";

// A word once found stays found: a state that lost it (a day started over while its save could
// not be read) never takes it back from the statistics.
constexpr const char* upsertWord = R"(INSERT INTO "wordgameWords"
    ("word", "createdAt", "updatedAt", "found", "matchId") VALUES (?, ?, ?, ?, ?)
    ON CONFLICT ("matchId", "word") DO UPDATE SET
        "updatedAt" = excluded."updatedAt",
        "found" = MAX("found", excluded."found"))";

// Joins first and uppercases once, by the rules of the given language: the German letters a, ä and
// c become "AÄC".
std::string joinedUppercased(const std::vector<std::string>& texts, Language language) {
    std::string joined;
    for (const std::string& text : texts)
        joined += text;
    return wordgamecore::uppercasedLetterText(joined, letterLanguage(language));
}

} // namespace

// Takes the time from the replaceable `now`, so a test can set the clock. The cast to the system
// clock's own tick drops the fraction that is finer than a tick.
std::string WordGameDatabaseStatistics::timestampNow() {
    const double seconds = now().timeIntervalSince1970();
    return host::formatSqlDate(
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds))));
}

// Day and language together are the key, so a day has at most one match per language: day 20250 in
// German gives "20250_de".
std::string WordGameDatabaseStatistics::matchIdentifier(std::int64_t dayNumber, Language language) {
    return std::to_string(dayNumber) + "_" + std::string(languageCode(language));
}

WordGameDatabaseStatistics::DatabaseMatch
WordGameDatabaseStatistics::DatabaseMatch::fromRow(const host::Row& row) {
    // Columns are looked up by name, so their order in the table does not matter here. The values
    // fill the struct by position, so this list has to keep the order in which the struct takes
    // them.
    return {row.get<std::string>("id"),
            row.get<std::string>("createdAt"),
            row.get<std::string>("updatedAt"),
            row.get<std::int64_t>("points"),
            row.get<std::string>("normalLetters"),
            row.get<std::string>("mustUseLetters"),
            row.get<std::string>("language"),
            row.get<std::int64_t>("dayNumber"),
            row.get<std::int64_t>("hintsUsed"),
            row.get<std::int64_t>("level")};
}

WordGameDatabaseStatistics::DatabaseWord
WordGameDatabaseStatistics::DatabaseWord::fromRow(const host::Row& row) {
    return {row.get<std::string>("word"), row.get<std::string>("createdAt"),
            row.get<std::string>("updatedAt"), row.get<bool>("found"), row.get<std::string>("matchId")};
}

void WordGameDatabaseStatistics::writeMatch(const CreateMessage& data, const Configuration& config,
                                            const platform::AppDatabase& database) {
    // Built outside the write because the failure line and the final report name it too.
    const std::string id = matchIdentifier(config.dayNumber(), config.language);
    const wordgamecore::AllLanguageState state = data.allLanguageState();
    // A word that cannot be stored leaves the others and the match row stored, and is told like
    // any failed write once the rest has landed: the player sees it found, the file does not.
    std::optional<host::DatabaseError> wordFailure;
    database.writeOr(
        [&](host::Database& db) {
            // Takes effect only for a new row. On a conflict the old creation time stays, so the
            // words below use `stored.createdAt` and not this value.
            const std::string created = timestampNow();
            const auto row =
                db.fetchOne(upsertMatch, {id, created, timestampNow(), state.points,
                                          joinedUppercased(state.normalLetterTexts, config.language),
                                          joinedUppercased(state.mustUseLetterTexts, config.language),
                                          std::string(languageCode(config.language)), config.dayNumber(),
                                          state.usedHints, wordgamecore::ordinal(state.highestLevel.type)});
            // RETURNING yields the row for an insert and for an update alike, and without it the
            // words have no id or creation time to use.
            if (!row)
                throw host::DatabaseError(0, "the match upsert returned no row");
            const DatabaseMatch stored = DatabaseMatch::fromRow(*row);
            // The loop runs over the scoring words, so a found text that is not among them gets no
            // row.
            for (const std::string& word : state.scoringWordTexts) {
                const bool found = std::find(state.foundWordTexts.begin(), state.foundWordTexts.end(),
                                             word) != state.foundWordTexts.end();
                try {
                    // A word first stored by a later write still gets the creation time of its
                    // match, not the time of that write.
                    db.execute(upsertWord, {word, stored.createdAt, timestampNow(), found, stored.id});
                } catch (const host::DatabaseError& error) {
                    platform::loggerFor(platform::LogCategory::statistics)
                        .error("Failed to insert word '" + word + "' into database: " + error.what());
                    // The first error is kept for the single report at the end; the later ones
                    // appear in the log only.
                    if (!wordFailure)
                        wordFailure = error;
                }
            }
        },
        // The line names no error, unlike `writeOrLog`'s.
        [&](const std::exception&) {
            platform::logMessage("failed updating wordgame match with id: " + id,
                                 platform::LogCategory::statistics);
        });
    // Needs the lambda to have run by now. When the match itself is refused the word loop is not
    // reached, so this stays empty and the same write is not reported twice.
    if (wordFailure)
        database.reportWriteFailure("words found in match " + id + " could not all be stored", *wordFailure);
}

} // namespace wordgame
