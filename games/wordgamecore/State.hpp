#pragma once

#include "games/wordgamecore/CopyOnWrite.hpp"
#include "games/wordgamecore/Models.hpp"
#include "games/wordgamecore/OrderedSet.hpp"
#include "games/wordgamecore/Word.hpp"

#include "host/json/Codable.hpp"
#include "host/json/Date.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace wordgamecore {

// One running daily puzzle: everything the reducer reads and changes. Also the word game's
// data format: saved games and messages carry it in the coded form below.
template <Letter L> struct State {
    // The collections share their storage between copies until one copy changes them.
    CopyOnWrite<std::set<Word<L>>> scoringWords;  // every accepted word, with its accents; in text order
    CopyOnWrite<OrderedSet<L>> mustUseLetters;    // an accepted word has at least one of them
    CopyOnWrite<OrderedSet<L>> normalLetters;     // only shuffling reorders them
    CopyOnWrite<std::vector<Level>> levels;       // nine, beginner to genius, non-decreasing thresholds
    CopyOnWrite<std::vector<L>> pendingWord;      // typed since the last submission, at most 22 letters
    CopyOnWrite<std::vector<Word<L>>> foundWords; // in the order found
    std::int64_t points = 0;
    CopyOnWrite<std::vector<Level>> completedLevels; // stored: recomputed only when points change
    Level highestLevel;
    CopyOnWrite<std::vector<host::Date>> hintRevealTimes;
    std::int64_t usedHints = 0;
    std::optional<Panel> showingPanel;
    std::optional<EndingReason> endingReason; // none while the puzzle runs

    // The letters the player may type: the must-use letters in text order, then the normal
    // letters in their current order, each once.
    OrderedSet<L> allLetters() const {
        std::vector<L> mustUse = mustUseLetters->elements();
        std::sort(mustUse.begin(), mustUse.end(), [](L a, L b) { return text(a) < text(b); });
        OrderedSet<L> all = OrderedSet<L>::from(mustUse);
        for (L letter : normalLetters)
            all.insert(letter);
        return all;
    }

    bool isGameOver() const { return endingReason.has_value(); }

    // Sets completedLevels and highestLevel from levels and points.
    void updateLevels() {
        std::vector<Level> completed;
        for (const Level& level : levels) {
            if (level.minimumScore <= points)
                completed.push_back(level);
        }
        completedLevels = std::move(completed);
        highestLevel = Level{LevelType::beginner, 0};
        bool any = false;
        for (const Level& level : completedLevels) {
            if (!any || level.minimumScore > highestLevel.minimumScore)
                highestLevel = level;
            any = true;
        }
    }

    // The state from its stored fields: levels bookkeeping derived, no ending.
    static State fromStoredFields(std::set<Word<L>> scoringWords, OrderedSet<L> mustUseLetters,
                                  OrderedSet<L> normalLetters, std::vector<L> pendingWord,
                                  std::vector<Word<L>> foundWords, std::int64_t points,
                                  std::vector<Level> levels, std::vector<host::Date> hintRevealTimes,
                                  std::int64_t usedHints, std::optional<Panel> showingPanel) {
        State state;
        state.scoringWords = std::move(scoringWords);
        state.mustUseLetters = std::move(mustUseLetters);
        state.normalLetters = std::move(normalLetters);
        state.pendingWord = std::move(pendingWord);
        state.foundWords = std::move(foundWords);
        state.points = points;
        state.levels = std::move(levels);
        state.hintRevealTimes = std::move(hintRevealTimes);
        state.usedHints = usedHints;
        state.showingPanel = std::move(showingPanel);
        state.updateLevels();
        return state;
    }

    friend bool operator==(const State&, const State&) = default;
};

template <Letter L> void encodeCoded(host::Encoder& encoder, const State<L>& s) {
    auto object = encoder.keyed();
    object.encode("scoringWords", s.scoringWords);
    object.encode("mustUseLetters", s.mustUseLetters);
    object.encode("normalLetters", s.normalLetters);
    object.encode("levels", s.levels);
    object.encode("pendingWord", s.pendingWord);
    object.encode("foundWords", s.foundWords);
    object.encode("points", s.points);
    object.encode("completedLevels", s.completedLevels);
    object.encode("highestLevel", s.highestLevel);
    object.encode("hintRevealTimes", s.hintRevealTimes);
    object.encode("usedHints", s.usedHints);
    object.encode("showingPanel", s.showingPanel);
    object.encode("endingReason", s.endingReason);
}

template <Letter L> void decodeCoded(const host::Decoder& decoder, State<L>& s) {
    const auto object = decoder.keyed();
    State<L> d;
    object.decode("scoringWords", d.scoringWords);
    object.decode("mustUseLetters", d.mustUseLetters);
    object.decode("normalLetters", d.normalLetters);
    object.decode("levels", d.levels);
    object.decode("pendingWord", d.pendingWord);
    object.decode("foundWords", d.foundWords);
    object.decode("points", d.points);
    object.decode("completedLevels", d.completedLevels);
    object.decode("highestLevel", d.highestLevel);
    object.decode("hintRevealTimes", d.hintRevealTimes);
    object.decode("usedHints", d.usedHints);
    d.showingPanel = object.template decodeIfPresent<Panel>("showingPanel");
    d.endingReason = object.template decodeIfPresent<EndingReason>("endingReason");
    s = std::move(d);
}

// The language-erased view of a state, for code that does not know the letter type.
struct AllLanguageState {
    bool isGameOver = false;
    std::optional<EndingReason> endingReason;
    std::int64_t foundWordCount = 0;
    std::int64_t scoringWordCount = 0;
    std::vector<std::string> scoringWordTexts; // in the set's iteration order
    std::vector<std::string> normalLetterTexts;
    std::vector<std::string> mustUseLetterTexts;
    std::optional<Panel> showingPanel;
    std::int64_t usedHints = 0;
    std::int64_t points = 0;
    std::vector<host::Date> hintRevealTimes;
    Level highestLevel;
    std::vector<std::string> foundWordTexts;

    std::int64_t totalWordCount() const { return scoringWordCount; }
    friend bool operator==(const AllLanguageState&, const AllLanguageState&) = default;
};

template <Letter L> AllLanguageState allLanguageState(const State<L>& s) {
    AllLanguageState view;
    view.isGameOver = s.isGameOver();
    view.endingReason = s.endingReason;
    view.foundWordCount = static_cast<std::int64_t>(s.foundWords.size());
    view.scoringWordCount = static_cast<std::int64_t>(s.scoringWords.size());
    for (const Word<L>& word : s.scoringWords)
        view.scoringWordTexts.push_back(word.text());
    for (L letter : s.normalLetters)
        view.normalLetterTexts.emplace_back(text(letter));
    for (L letter : s.mustUseLetters)
        view.mustUseLetterTexts.emplace_back(text(letter));
    view.showingPanel = s.showingPanel;
    view.usedHints = s.usedHints;
    view.points = s.points;
    view.hintRevealTimes = s.hintRevealTimes;
    view.highestLevel = s.highestLevel;
    for (const Word<L>& word : s.foundWords)
        view.foundWordTexts.push_back(word.text());
    return view;
}

} // namespace wordgamecore
