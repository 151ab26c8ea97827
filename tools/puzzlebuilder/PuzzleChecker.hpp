#pragma once

// Checks a puzzle database against the word game's rules, through the game's own reader:
// day numbers 0..n-1 per language, letters that are plain keys of the language, and words
// that use only the puzzle's letters, hold a must-use letter, are long enough to submit and
// short enough to type, with one word using every letter and a playable number of words.

#include "tools/puzzlebuilder/PuzzleGenerator.hpp"

#include "games/wordgamecore/LetterLanguage.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace puzzlebuilder {

struct LanguageReport {
    wordgamecore::LetterLanguage language{};
    std::int64_t puzzleCount = 0;
    std::size_t fewestWords = 0;
    std::size_t mostWords = 0;
    std::vector<std::string> problems; // empty when every puzzle passes
};

std::vector<LanguageReport> checkPuzzleDatabase(const std::filesystem::path& file, const PuzzleRules& rules,
                                                std::int64_t minimumPuzzles);

} // namespace puzzlebuilder
