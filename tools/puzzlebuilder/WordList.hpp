#pragma once

// A language's playable words, read from a Debian word list: one word a line, kept only when
// every character is a lower-case letter of the language (so names, abbreviations and words
// with apostrophes, hyphens or digits drop out) and its length suits the puzzle.

#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/Word.hpp"

#include "host/text/TextTransforms.hpp"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace puzzlebuilder {

inline constexpr std::size_t minimumLetters = 4;  // the reducer's shortest accepted word
inline constexpr std::size_t maximumLetters = 22; // the longest word the keys can hold

// One playable word: its stored text and the set of its base letters as bits by case position.
struct PlayableWord {
    std::string text;
    std::uint64_t baseMask = 0;
};

// The bits of the word's base letters (French accents fold onto their plain letters).
template <wordgamecore::Letter L> std::uint64_t baseMask(const wordgamecore::Word<L>& word) {
    std::uint64_t mask = 0;
    for (L letter : word.letters)
        mask |= std::uint64_t{1} << wordgamecore::position(wordgamecore::baseLetter(letter));
    return mask;
}

// The word spelled by `line` when every character is a letter of L; nothing otherwise.
template <wordgamecore::Letter L> std::optional<wordgamecore::Word<L>> plainWord(const std::string& line) {
    const std::string text = host::normalizedNFC(line);
    const std::vector<std::string> characters = host::graphemeClusters(text);
    wordgamecore::Word<L> word = wordgamecore::Word<L>::fromText(text);
    if (word.letters.empty() || word.letters.size() != characters.size())
        return std::nullopt;
    return word;
}

// True when the word has a vowel. Lower-case abbreviations in the lists ("ttys", "mfg") have
// none; English counts y as a consonant here, the other languages as a vowel.
template <wordgamecore::Letter L> bool hasVowel(const wordgamecore::Word<L>& word) {
    const bool yIsVowel = wordgamecore::letterLanguage<L>() != wordgamecore::LetterLanguage::english;
    for (L letter : word.letters) {
        const std::string_view base = wordgamecore::text(wordgamecore::baseLetter(letter));
        if (base == "a" || base == "e" || base == "i" || base == "o" || base == "u" ||
            (yIsVowel && base == "y") || base == "\u00e4" || base == "\u00f6" || base == "\u00fc" ||
            base == "\u00e5")
            return true;
    }
    return false;
}

// The playable words of a list, sorted by text and without repeats.
template <wordgamecore::Letter L> std::vector<PlayableWord> readPlayableWords(std::istream& lines) {
    std::set<std::string> seen;
    std::vector<PlayableWord> words;
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        auto word = plainWord<L>(line);
        if (!word || word->length() < minimumLetters || word->length() > maximumLetters || !hasVowel(*word))
            continue;
        std::string text = word->text();
        if (seen.insert(text).second)
            words.push_back({std::move(text), baseMask(*word)});
    }
    std::sort(words.begin(), words.end(),
              [](const PlayableWord& a, const PlayableWord& b) { return a.text < b.text; });
    return words;
}

// The Debian word list of a language under `folder`.
std::filesystem::path wordListFile(wordgamecore::LetterLanguage language,
                                   const std::filesystem::path& folder);

} // namespace puzzlebuilder
