// The puzzle database of the word game, as a damaged or replaced file would present it: the
// count and two days' puzzles are read as a start does, and any failure must be a
// PuzzleDatabaseError. The file is opened once for the three reads: opening it (parsing its
// schema, setting up the connection) was two thirds of what an input cost when each read
// opened it again.
#include "fuzz/FuzzSupport.hpp"
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"
#include "host/sql/DatabaseQueue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto folder = fuzz::scratchFolder("puzzles");
    const auto file = folder / "word_game_data.db";
    fuzz::emptyFolderBut(folder);
    fuzz::writeFile(file, fuzz::bytes(data, size));
    try {
        const auto database = wordgamecore::PuzzleDatabase::open(file);
        (void)wordgamecore::PuzzleDatabase::puzzleCount(wordgamecore::LetterLanguage::english, *database);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::EnglishLetter>(0, *database);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::GermanLetter>(1, *database);
    } catch (const wordgamecore::PuzzleDatabaseError&) {
    }
    return 0;
}
