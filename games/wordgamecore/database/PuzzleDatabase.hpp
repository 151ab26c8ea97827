#pragma once

// The reader of the puzzle database "word_game_data.db" (resource bundle "wordgame"): how
// many puzzles a language has, and the puzzle with a given day number. Nothing is cached: a
// call given the file opens it, reads and closes it; a caller that reads several things opens
// the file once (`open`) and passes the opened database. Every value is a bound parameter. Any
// failure, a missing or damaged file included, is a PuzzleDatabaseError.

#include "games/wordgamecore/StartStates.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace host {
class DatabaseQueue;
}

namespace wordgamecore {

struct PuzzleDatabase {
    // The database file in the resource bundle.
    static std::filesystem::path databaseFile();

    // The file opened for reading; a missing file or one that is no database is refused here.
    static std::shared_ptr<host::DatabaseQueue> open(const std::filesystem::path& file);

    static std::int64_t puzzleCount(LetterLanguage language) { return puzzleCount(language, databaseFile()); }
    static std::int64_t puzzleCount(LetterLanguage language, const std::filesystem::path& file) {
        return puzzleCount(language, *open(file));
    }
    static std::int64_t puzzleCount(LetterLanguage language, host::DatabaseQueue& database);

    template <Letter L> static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber) {
        return loadPuzzle<L>(dayNumber, databaseFile());
    }
    template <Letter L>
    static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber, const std::filesystem::path& file) {
        return loadPuzzle<L>(dayNumber, *open(file));
    }
    template <Letter L>
    static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber, host::DatabaseQueue& database) {
        return StartStates::readPuzzle<L>(loadStoredPuzzle(letterLanguage<L>(), dayNumber, database));
    }

    // The first row of the language and day number with its words, in the order the query yields them.
    static StoredPuzzle loadStoredPuzzle(LetterLanguage language, std::int64_t dayNumber,
                                         const std::filesystem::path& file) {
        return loadStoredPuzzle(language, dayNumber, *open(file));
    }
    static StoredPuzzle loadStoredPuzzle(LetterLanguage language, std::int64_t dayNumber,
                                         host::DatabaseQueue& database);

private:
    static StoredPuzzle readStoredPuzzle(host::DatabaseQueue& queue, LetterLanguage language,
                                         std::int64_t dayNumber);
};

} // namespace wordgamecore
