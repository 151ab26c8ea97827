#pragma once

// A stored puzzle row read as a puzzle of letters. The rows come from the puzzle database,
// which wordgamecore/database reads.

#include "games/wordgamecore/Letter.hpp"
#include "games/wordgamecore/WordConfiguration.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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
