#pragma once

#include "games/wordgamecore/OrderedSet.hpp"
#include "games/wordgamecore/Word.hpp"

#include <set>
#include <string>

namespace wordgamecore {

// One puzzle as read from the puzzle database.
template <Letter L> struct WordConfiguration {
    std::string language; // the row's language code
    std::set<Word<L>> scoringWords;
    OrderedSet<L> mustUseLetters;
    OrderedSet<L> normalLetters;
    friend bool operator==(const WordConfiguration&, const WordConfiguration&) = default;
};

} // namespace wordgamecore
