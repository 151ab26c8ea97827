#pragma once

// Draws a language's daily puzzles from its playable words, reproducibly from a seed. A
// puzzle is seven plain letters, one of them the must-use letter; its words are every
// playable word spelled only with those letters (accents folded) that holds the must-use
// letter. The seven letters always come from one word that uses all of them, and a letter set
// serves at most one day.

#include "tools/puzzlebuilder/WordList.hpp"

#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace puzzlebuilder {

struct PuzzleRules {
    std::size_t letterCount = 7; // the typewriter's seven keys: one must-use, six normal
    std::size_t minimumWords = 15;
    std::size_t maximumWords = 60;
};

struct GeneratedPuzzle {
    std::string mustUseLetters;
    std::string normalLetters;
    std::vector<std::string> words; // sorted
};

template <wordgamecore::Letter L>
std::vector<GeneratedPuzzle> generatePuzzles(const std::vector<PlayableWord>& words, std::size_t count,
                                             std::uint64_t seed, const PuzzleRules& rules = {}) {
    using namespace wordgamecore;
    // Only letters without a diacritic of their own can be keys: accented spellings are typed
    // with their plain letters.
    std::uint64_t keyLetters = 0;
    for (L letter : allCases<L>()) {
        if (baseLetter(letter) == letter)
            keyLetters |= std::uint64_t{1} << position(letter);
    }
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byMask;
    std::set<std::uint64_t> candidateSets;
    for (std::size_t i = 0; i < words.size(); ++i) {
        byMask[words[i].baseMask].push_back(i);
        if (static_cast<std::size_t>(std::popcount(words[i].baseMask)) == rules.letterCount &&
            (words[i].baseMask & ~keyLetters) == 0)
            candidateSets.insert(words[i].baseMask);
    }
    platform::SplitMix64 rng{seed};
    std::vector<std::uint64_t> candidates(candidateSets.begin(), candidateSets.end());
    platform::shuffle(rng, candidates);

    std::vector<GeneratedPuzzle> puzzles;
    for (std::uint64_t set : candidates) {
        if (puzzles.size() == count)
            break;
        std::vector<std::size_t> letters;
        for (std::size_t bit = 0; bit < 64; ++bit) {
            if (set & (std::uint64_t{1} << bit))
                letters.push_back(bit);
        }
        platform::shuffle(rng, letters);
        for (std::size_t must : letters) {
            const std::uint64_t mustBit = std::uint64_t{1} << must;
            std::vector<std::string> chosen;
            // Every subset of the set that holds the must-use letter.
            for (std::uint64_t subset = set;; subset = (subset - 1) & set) {
                if (subset & mustBit) {
                    auto found = byMask.find(subset);
                    if (found != byMask.end()) {
                        for (std::size_t index : found->second)
                            chosen.push_back(words[index].text);
                    }
                }
                if (subset == 0)
                    break;
            }
            if (chosen.size() < rules.minimumWords || chosen.size() > rules.maximumWords)
                continue;
            std::sort(chosen.begin(), chosen.end());
            GeneratedPuzzle puzzle;
            puzzle.mustUseLetters = std::string(text(static_cast<L>(must)));
            for (std::size_t other : letters) {
                if (other != must)
                    puzzle.normalLetters += text(static_cast<L>(other));
            }
            puzzle.words = std::move(chosen);
            puzzles.push_back(std::move(puzzle));
            break;
        }
    }
    if (puzzles.size() < count)
        throw std::runtime_error("only " + std::to_string(puzzles.size()) + " puzzles of playable size for " +
                                 std::string(languageCode(letterLanguage<L>())));
    return puzzles;
}

} // namespace puzzlebuilder
