#pragma once

// The reader of the puzzle database "word_game_data.db" (resource bundle "wordgame"): how
// many puzzles a language has, and the puzzle with a given day number. Nothing is cached:
// every call opens the file, reads and closes it. Every value is a bound parameter.

#include "games/wordgamecore/Letter.hpp"
#include "games/wordgamecore/WordConfiguration.hpp"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
class DatabaseQueue;
}

namespace wordgamecore {

// A puzzle database that is missing, unreadable or lacks what was asked of it. The texts are
// the reader's: "Could not find word_game_data.db", "Unable to open database
// word_game_data.db", "Error when reading from database.", "Could not find puzzle".
class PuzzleDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One puzzle row as stored, before its texts are read as letters.
struct StoredPuzzle {
    std::int64_t id = 0;
    std::string language;
    std::string mustUseLetters;
    std::string normalLetters;
    std::vector<std::string> words;
};

struct StartStates {
    // The database file in the resource bundle.
    static std::filesystem::path databaseFile();

    static std::int64_t puzzleCount(LetterLanguage language) { return puzzleCount(language, databaseFile()); }
    static std::int64_t puzzleCount(LetterLanguage language, const std::filesystem::path& file);

    template <Letter L> static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber) {
        return loadPuzzle<L>(dayNumber, databaseFile());
    }
    template <Letter L>
    static WordConfiguration<L> loadPuzzle(std::int64_t dayNumber, const std::filesystem::path& file) {
        return readPuzzle<L>(loadStoredPuzzle(letterLanguage<L>(), dayNumber, file));
    }

    // The first row of the language and day number with its words, in the order the query yields them.
    // Any failure, a damaged file included, is a PuzzleDatabaseError.
    static StoredPuzzle loadStoredPuzzle(LetterLanguage language, std::int64_t dayNumber,
                                         const std::filesystem::path& file);

private:
    static StoredPuzzle readStoredPuzzle(host::DatabaseQueue& queue, LetterLanguage language, std::int64_t dayNumber);

public:
    // Letters in text order, each once; characters that are no letter of L are skipped.
    template <Letter L> static OrderedSet<L> readLetters(std::string_view stored) {
        return OrderedSet<L>::from(Word<L>::fromText(stored).letters);
    }

    template <Letter L> static WordConfiguration<L> readPuzzle(const StoredPuzzle& stored) {
        WordConfiguration<L> puzzle;
        puzzle.language = stored.language;
        puzzle.mustUseLetters = readLetters<L>(stored.mustUseLetters);
        puzzle.normalLetters = readLetters<L>(stored.normalLetters);
        for (const std::string& value : stored.words)
            puzzle.scoringWords.insert(Word<L>::fromText(value));
        return puzzle;
    }
};

} // namespace wordgamecore
