// The puzzle database of the word game, as a damaged or replaced file would present it: the
// count and two days' puzzles are read as a start does, and any failure must be a
// PuzzleDatabaseError. Each input is laid into one connection the process keeps open, as the
// file's image in memory (`replaceWithImage`): opening a file per input (its system calls, the
// connection's set-up) cost more than the three reads. Opening a file and refusing what is no
// database is the generic store opening, tested with host/sql.
#include "fuzz/FuzzSupport.hpp"
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"
#include "host/sql/DatabaseQueue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    static const auto database = host::DatabaseQueue::inMemory();
    try {
        database->writeWithoutTransaction(
            [&](host::Database& db) { db.replaceWithImage(fuzz::databaseImage(fuzz::bytes(data, size))); });
    } catch (const host::DatabaseError&) {
        return 0; // PuzzleDatabase::open refuses such a file
    }
    try {
        (void)wordgamecore::PuzzleDatabase::puzzleCount(wordgamecore::LetterLanguage::english, *database);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::EnglishLetter>(0, *database);
        (void)wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::GermanLetter>(1, *database);
    } catch (const wordgamecore::PuzzleDatabaseError&) {
    }
    return 0;
}
