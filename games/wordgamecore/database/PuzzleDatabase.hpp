#pragma once

// The reader of the puzzle database "word_game_data.db" (resource bundle "wordgame"): how
// many puzzles a language has, and the puzzle with a given day number. Nothing is cached:
// every call opens the file, reads and closes it. Every value is a bound parameter. Any
// failure, a missing or damaged file included, is a PuzzleDatabaseError.

#include "games/wordgamecore/StartStates.hpp"

#include <cstdint>
#include <filesystem>

namespace host {
class DatabaseQueue;
}

namespace wordgamecore {

struct PuzzleDatabase {
    // The database file in the resource bundle.
    static std::filesystem::path databaseFile();

    static std::int64_t puzzleCount(LetterLanguage language) { return puzzleCount(language, databaseFile()); }
    static std::int64_t puzzleCount(LetterLanguage language, const std::filesystem::path& file);

    template <Letter L> static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber) {
        return loadPuzzle<L>(dayNumber, databaseFile());
    }
    template <Letter L>
    static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber, const std::filesystem::path& file) {
        return StartStates::readPuzzle<L>(loadStoredPuzzle(letterLanguage<L>(), dayNumber, file));
    }

    // The first row of the language and day number with its words, in the order the query yields them.
    static StoredPuzzle loadStoredPuzzle(LetterLanguage language, std::int64_t dayNumber,
                                         const std::filesystem::path& file);

private:
    static StoredPuzzle readStoredPuzzle(host::DatabaseQueue& queue, LetterLanguage language, std::int64_t dayNumber);
};

} // namespace wordgamecore
