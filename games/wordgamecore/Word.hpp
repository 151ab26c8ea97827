#pragma once

#include "games/wordgamecore/Letter.hpp"
#include "games/wordgamecore/OrderedSet.hpp"

#include "host/json/Codable.hpp"
#include "host/text/TextTransforms.hpp"
#include "platform/foundation/FatalError.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordgamecore {

// A word of one language: its letters in reading order.
template <Letter L> struct Word {
    std::vector<L> letters;

    // The letters' texts joined: French c, a, f, é gives "café".
    std::string text() const {
        std::string result;
        for (L letter : letters)
            result += wordgamecore::text(letter);
        return result;
    }
    std::string uppercasedText() const {
        std::string result;
        for (L letter : letters)
            result += wordgamecore::uppercasedText(letter);
        return result;
    }
    std::string debugDescription() const { return text(); }
    // One character per letter.
    std::size_t length() const { return letters.size(); }

    // The word spelled by a text; characters that are no letter of the language are dropped.
    static Word fromText(std::string_view source) {
        Word word;
        for (const std::string& character : host::graphemeClusters(source)) {
            if (auto letter = letterFromText<L>(character))
                word.letters.push_back(*letter);
        }
        return word;
    }

    // Every letter replaced by its base letter: French é becomes e.
    Word withoutDiacritics() const {
        Word plain = *this;
        for (L& letter : plain.letters)
            letter = baseLetter(letter);
        return plain;
    }

    // The sum of the letters' points; no bonus of any kind.
    std::int64_t score() const {
        std::int64_t total = 0;
        for (L letter : letters) {
            if (__builtin_add_overflow(total, pointValue(letter), &total))
                platform::fatalError("word score overflows");
        }
        return total;
    }

    // True when every letter of the set occurs in the word (é does not stand for e).
    bool containsAll(const OrderedSet<L>& set) const {
        for (L letter : set) {
            bool found = false;
            for (L own : letters)
                found = found || own == letter;
            if (!found)
                return false;
        }
        return true;
    }

    friend bool operator==(const Word&, const Word&) = default;
    // Code-point order of the texts: the texts are precomposed UTF-8, whose byte order is
    // code-point order, so every accented letter sorts after "z".
    friend bool operator<(const Word& a, const Word& b) { return a.text() < b.text(); }
};

// Shorter words first, then text order: the order of word lists on the paper.
template <Letter L> bool byLengthThenText(const Word<L>& a, const Word<L>& b) {
    if (a.length() != b.length())
        return a.length() < b.length();
    return a < b;
}

template <Letter L> void encodeCoded(host::Encoder& encoder, const Word<L>& word) {
    encoder.keyed().encode("letters", word.letters);
}
template <Letter L> void decodeCoded(const host::Decoder& decoder, Word<L>& word) {
    word.letters = decoder.keyed().template decode<std::vector<L>>("letters");
}

} // namespace wordgamecore

template <wordgamecore::Letter L> struct std::hash<wordgamecore::Word<L>> {
    // The count, then each letter in order.
    std::size_t operator()(const wordgamecore::Word<L>& word) const noexcept {
        std::size_t h = word.letters.size();
        for (L letter : word.letters)
            h = h * 1099511628211ull ^
                (static_cast<std::size_t>(letter) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
        return h;
    }
};
