/*
 * Turns a day number and a language into that day's start state. The number of stored puzzles
 * fixes which row the day falls on, that row is loaded, and the rules build the message from it.
 */
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include <string>

namespace wordgame {

CreateMessage WordGameDailyPuzzles::startState(Language language, std::int64_t dayNumber) {
    return startState(language, dayNumber, wordgamecore::PuzzleDatabase::databaseFile());
}

CreateMessage WordGameDailyPuzzles::startState(Language language, std::int64_t dayNumber,
                                               const std::filesystem::path& database) {
    using namespace wordgamecore;
    const LetterLanguage letters = letterLanguage(language);
    const std::int64_t index =
        WordGameStartStates::puzzleIndex(dayNumber, PuzzleDatabase::puzzleCount(letters, database));
    StoredPuzzle puzzle;
    // Errors from loading the row are rethrown with its index in the text; a failure while
    // counting the puzzles happens before this block and passes through unchanged.
    try {
        puzzle = PuzzleDatabase::loadStoredPuzzle(letters, index, database);
    } catch (const std::exception& e) {
        throw PuzzleDatabaseError("Could not load word configuration for index " + std::to_string(index) +
                                  ": " + e.what());
    }
    return WordGameStartStates::startState(language, dayNumber, puzzle);
}

} // namespace wordgame
