#pragma once

#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/StartState.hpp"
#include "games/wordgamecore/WordGameCore.hpp"

#include <initializer_list>
#include <set>
#include <string>

namespace wordgamecore::testing {

template <Letter L> std::set<Word<L>> words(std::initializer_list<const char*> texts) {
    std::set<Word<L>> set;
    for (const char* t : texts)
        set.insert(Word<L>::fromText(t));
    return set;
}

template <Letter L> OrderedSet<L> letters(const char* text) {
    return OrderedSet<L>::from(Word<L>::fromText(text).letters);
}

// English: must-use a; normal p l n e t s. Scores: plane 7, plant 7, planet 8, pane 6, panel 7.
inline State<EnglishLetter> englishPuzzle(std::vector<host::Date> reveals = {}) {
    return freshState(words<EnglishLetter>({"plane", "plant", "planet", "pane", "panel"}),
                      letters<EnglishLetter>("a"), letters<EnglishLetter>("plnets"), std::move(reveals));
}

// French: two spellings that differ only in accents, typed with plain letters.
inline State<FrenchLetter> frenchPuzzle() {
    return freshState(words<FrenchLetter>({"p\u00e2te", "p\u00e2t\u00e9", "peste"}),
                      letters<FrenchLetter>("p"), letters<FrenchLetter>("atesl"), {});
}

} // namespace wordgamecore::testing
