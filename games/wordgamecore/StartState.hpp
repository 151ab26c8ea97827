#pragma once

// Fresh states of a puzzle, and its nine levels.

#include "games/wordgamecore/State.hpp"
#include "games/wordgamecore/WordConfiguration.hpp"

#include "platform/foundation/FatalError.hpp"

#include <set>
#include <vector>

namespace wordgamecore {

// The nine levels of a puzzle: level j needs (j/8)^2 of the words' total score.
template <Letter L> std::vector<Level> levels(const std::set<Word<L>>& scoringWords) {
    std::int64_t total = 0;
    for (const Word<L>& word : scoringWords) {
        if (__builtin_add_overflow(total, word.score(), &total))
            platform::fatalError("puzzle total score overflows");
    }
    return levelsForTotal(total);
}

// A fresh state with a given level list: nothing typed, found or used, no panel.
template <Letter L>
State<L> freshState(std::set<Word<L>> scoringWords, OrderedSet<L> mustUseLetters, OrderedSet<L> normalLetters,
                    std::vector<Level> levelList, std::vector<host::Date> hintRevealTimes) {
    return State<L>::fromStoredFields(std::move(scoringWords), std::move(mustUseLetters),
                                      std::move(normalLetters), {}, {}, 0, std::move(levelList),
                                      std::move(hintRevealTimes), 0, std::nullopt);
}

// A fresh state whose levels follow from its words.
template <Letter L>
State<L> freshState(std::set<Word<L>> scoringWords, OrderedSet<L> mustUseLetters, OrderedSet<L> normalLetters,
                    std::vector<host::Date> hintRevealTimes) {
    std::vector<Level> levelList = levels(scoringWords);
    return freshState(std::move(scoringWords), std::move(mustUseLetters), std::move(normalLetters),
                      std::move(levelList), std::move(hintRevealTimes));
}

// A fresh state of a loaded puzzle (its language text is not used).
template <Letter L>
State<L> freshState(const WordConfiguration<L>& puzzle, std::vector<host::Date> hintRevealTimes) {
    return freshState(puzzle.scoringWords, puzzle.mustUseLetters, puzzle.normalLetters,
                      std::move(hintRevealTimes));
}

} // namespace wordgamecore
