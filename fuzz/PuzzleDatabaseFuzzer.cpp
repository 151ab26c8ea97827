// The puzzle database of the word game, as a damaged or replaced file would present it: the
// day's puzzle is read as a start does, and any failure must be a PuzzleDatabaseError.
#include "fuzz/FuzzSupport.hpp"
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto folder = fuzz::scratchFolder("puzzles");
    const auto file = folder / "word_game_data.db";
    fuzz::emptyFolderBut(folder);
    fuzz::writeFile(file, fuzz::bytes(data, size));
    try {
        (void)wordgamecore::PuzzleDatabase::puzzleCount(wordgamecore::LetterLanguage::english, file);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::EnglishLetter>(0, file);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::GermanLetter>(1, file);
    } catch (const wordgamecore::PuzzleDatabaseError&) {
    }
    return 0;
}
