/*
 * Finds, opens and queries the puzzle database and turns failures into PuzzleDatabaseError with a
 * fixed text. databaseFile gives the path, open gives the queue, and the count and the puzzle are
 * read through that queue. A puzzle is returned as raw text in a StoredPuzzle; turning it into
 * letters and words happens in the caller.
 */
#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include "host/sql/DatabaseQueue.hpp"
#include "host/storage/ResourceBundle.hpp"

#include <memory>

namespace wordgamecore {

std::shared_ptr<host::DatabaseQueue> PuzzleDatabase::open(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code reports an unreadable path as false instead of throwing, so
    // it ends in the same error as a missing file. A directory is refused too.
    if (!std::filesystem::is_regular_file(file, error))
        throw PuzzleDatabaseError("Could not find word_game_data.db");
    try {
        return host::DatabaseQueue::open(file);
    } catch (const std::exception&) {
        throw PuzzleDatabaseError("Unable to open database word_game_data.db");
    }
}

std::filesystem::path PuzzleDatabase::databaseFile() {
    if (auto bundle = host::ResourceBundle::named("wordgame")) {
        if (auto url = bundle->url("word_game_data", "db"))
            return *url;
    }
    // Reached both when the bundle is missing and when it lacks the file.
    throw PuzzleDatabaseError("Could not find word_game_data.db");
}

// A language without puzzles counts as 0, which is an answer and not an error.
std::int64_t PuzzleDatabase::puzzleCount(LetterLanguage language, host::DatabaseQueue& database) {
    std::optional<std::int64_t> count;
    try {
        count = database.read([&](host::Database& db) -> std::optional<std::int64_t> {
            auto row = db.fetchOne("SELECT COUNT(*) AS count FROM puzzle WHERE language = ?",
                                   {std::string(languageCode(language))});
            if (!row)
                return std::nullopt;
            return row->get<std::optional<std::int64_t>>("count");
        });
    } catch (const std::exception&) {
        throw PuzzleDatabaseError("Error when reading from database.");
    }
    // Tested outside the try block, so that the catch above cannot replace this message with the
    // general one.
    if (!count)
        throw PuzzleDatabaseError("Coult not fetch count from database.");
    return *count;
}

StoredPuzzle PuzzleDatabase::loadStoredPuzzle(LetterLanguage language, std::int64_t dayNumber,
                                              host::DatabaseQueue& database) {
    // A damaged file (a missing table, a column of the wrong kind) is the database's error, as
    // every other failure to read the puzzle is.
    try {
        return readStoredPuzzle(database, language, dayNumber);
    } catch (const PuzzleDatabaseError&) {
        // Passed on unchanged so that "Could not find puzzle" keeps its own text; the handler
        // below would turn it into a general read error.
        throw;
    } catch (const std::exception&) {
        throw PuzzleDatabaseError("Error when reading from database.");
    }
}

StoredPuzzle PuzzleDatabase::readStoredPuzzle(host::DatabaseQueue& queue, LetterLanguage language,
                                              std::int64_t dayNumber) {
    // Both queries run inside one read call, so the words are fetched through the same database
    // handle as the puzzle row.
    return queue.read([&](host::Database& db) {
        auto row = db.fetchOne("SELECT id, language, must_use_letters, normal_letters FROM puzzle WHERE "
                               "language = ? AND day_number = ?",
                               {std::string(languageCode(language)), dayNumber});
        if (!row)
            throw PuzzleDatabaseError("Could not find puzzle");
        StoredPuzzle puzzle;
        puzzle.id = row->get<std::int64_t>("id");
        puzzle.language = row->get<std::string>("language");
        puzzle.mustUseLetters = row->get<std::string>("must_use_letters");
        puzzle.normalLetters = row->get<std::string>("normal_letters");
        // Duplicates stay in the list, and a puzzle without words gives an empty one. The inner
        // join drops a puzzle_word entry whose word does not exist.
        for (const host::Row& word :
             db.fetchAll("SELECT value FROM puzzle_word INNER JOIN word ON word.id = puzzle_word.word_id "
                         "WHERE puzzle_id = ?",
                         {puzzle.id}))
            puzzle.words.push_back(word.get<std::string>("value"));
        return puzzle;
    });
}

} // namespace wordgamecore
