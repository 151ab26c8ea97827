/*
 * Stores generated puzzles in a new SQLite file, with word texts kept once and linked to puzzles
 * by id. The rows go in through a single transaction, puzzle first and then its words, since each
 * link row needs both ids. The file is compacted at the end.
 */
#include "tools/puzzlebuilder/PuzzleDatabaseWriter.hpp"

#include "host/sql/Database.hpp"

#include <unordered_map>

namespace puzzlebuilder {

namespace {
// WITHOUT ROWID keeps the link rows in primary key order, so the words of one puzzle lie together
// and need no separate index.
constexpr const char* schema = R"(
CREATE TABLE puzzle (
    id INTEGER PRIMARY KEY,
    language TEXT NOT NULL,
    day_number INTEGER NOT NULL,
    must_use_letters TEXT NOT NULL,
    normal_letters TEXT NOT NULL,
    UNIQUE (language, day_number));
CREATE TABLE word (
    id INTEGER PRIMARY KEY,
    value TEXT NOT NULL UNIQUE);
CREATE TABLE puzzle_word (
    puzzle_id INTEGER NOT NULL REFERENCES puzzle(id),
    word_id INTEGER NOT NULL REFERENCES word(id),
    PRIMARY KEY (puzzle_id, word_id)) WITHOUT ROWID;
)";
} // namespace

void writePuzzleDatabase(
    const std::filesystem::path& file,
    const std::map<wordgamecore::LetterLanguage, std::vector<GeneratedPuzzle>>& puzzles) {
    // The schema has plain CREATE TABLE statements, which would fail on tables left from an
    // earlier run.
    std::filesystem::remove(file);
    host::Database db = host::Database::open(file);
    db.execute(schema);
    db.inTransaction([&](host::Database& tx) {
        // Shared by all languages because word.value is unique across the table: a spelling found
        // in two languages gets one row.
        std::unordered_map<std::string, std::int64_t> wordIds;
        for (const auto& [language, list] : puzzles) {
            for (std::size_t day = 0; day < list.size(); ++day) {
                const GeneratedPuzzle& puzzle = list[day];
                tx.execute("INSERT INTO puzzle (language, day_number, must_use_letters, normal_letters) "
                           "VALUES (?, ?, ?, ?)",
                           {std::string(wordgamecore::languageCode(language)), static_cast<std::int64_t>(day),
                            puzzle.mustUseLetters, puzzle.normalLetters});
                // Read before the word inserts, which change the last inserted id.
                const std::int64_t puzzleId = tx.lastInsertedRowId();
                for (const std::string& word : puzzle.words) {
                    // The 0 is a placeholder, replaced by the real row id right after the insert.
                    auto [it, added] = wordIds.try_emplace(word, 0);
                    if (added) {
                        tx.execute("INSERT INTO word (value) VALUES (?)", {word});
                        it->second = tx.lastInsertedRowId();
                    }
                    tx.execute("INSERT INTO puzzle_word (puzzle_id, word_id) VALUES (?, ?)",
                               {puzzleId, it->second});
                }
            }
        }
    });
    // SQLite refuses VACUUM inside a transaction, so it runs after the commit.
    db.execute("VACUUM");
}

} // namespace puzzlebuilder
