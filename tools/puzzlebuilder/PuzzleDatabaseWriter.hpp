#pragma once

#include "tools/puzzlebuilder/PuzzleGenerator.hpp"

#include "games/wordgamecore/LetterLanguage.hpp"

#include <filesystem>
#include <map>
#include <vector>

namespace puzzlebuilder {

// Writes a fresh puzzle database: tables "puzzle", "word" and "puzzle_word", each language's
// puzzles numbered by day from 0. An existing file is replaced.
void writePuzzleDatabase(const std::filesystem::path& file,
                         const std::map<wordgamecore::LetterLanguage, std::vector<GeneratedPuzzle>>& puzzles);

} // namespace puzzlebuilder
