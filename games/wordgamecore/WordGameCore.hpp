/*
 * Turns one action into a change of the state and the animations that show it. reduce picks the
 * apply overload for the action's type; the overload tests its guards first, and an action they
 * refuse leaves the state as it was and answers nothing. Letters collect in pendingWord until a
 * submit sends them through rejection and then scores them. Spending a hint takes two actions, one
 * that opens the confirmHint panel and one that confirms it. An open panel holds back typing,
 * erasing, submitting and shuffling, and an ending reason stops play. Time and randomness come
 * from the dependencies.
 */
#pragma once

// The rule book of the daily letter puzzle, as a reducer: one action changes the state in
// place and answers the animations to play.

#include "games/wordgamecore/Action.hpp"
#include "games/wordgamecore/Animation.hpp"
#include "games/wordgamecore/Dependencies.hpp"
#include "games/wordgamecore/Effect.hpp"
#include "games/wordgamecore/State.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/SeededShuffle.hpp"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

namespace wordgamecore {

// A full word refuses further letters: with 22 pending, the next press changes nothing and plays
// nothing.
inline constexpr std::size_t maximumPendingLetters = 22;
// Compared with the number of typed letters, so three are too short and four are enough.
inline constexpr std::size_t minimumWordLength = 4;

// Holds no data of its own: the state and the dependencies are passed in with each call. The
// aliases are what generic code such as the store reads from the game type.
template <Letter L> struct WordGameCore {
    using LetterType = L;
    using State = wordgamecore::State<L>;
    using Action = wordgamecore::Action<L>;
    using Animation = wordgamecore::Animation<L>;
    using Dependencies = wordgamecore::Dependencies;
    using Effect = wordgamecore::Effect<Animation>;

    // The generic lambda must compile for each alternative of action.value, so a new action type
    // without a fitting apply overload breaks the build here.
    static Effect reduce(State& state, const Action& action, Dependencies& dependencies) {
        return std::visit([&](const auto& a) { return apply(state, a, dependencies); }, action.value);
    }

    // Reveal times strictly before now; hints already used are included.
    static std::int64_t unlockedHints(const State& state, Dependencies& dependencies) {
        // With reveal times 10, 20 and 30 and the time now 20, the answer is 1: a hint whose time
        // is exactly now is still locked.
        std::int64_t count = 0;
        for (const host::Date& reveal : state.hintRevealTimes) {
            if (reveal < dependencies.dateGenerator.generate())
                ++count;
        }
        return count;
    }

private:
    static bool panelClosed(const State& s) { return !s.showingPanel.has_value(); }
    static bool running(const State& s) { return !s.endingReason.has_value(); }

    // Letters outside the puzzle's own set are ignored, as are letters beyond the maximum.
    static Effect apply(State& s, const typename Action::didPressLetter& a, Dependencies&) {
        if (!panelClosed(s) || !running(s))
            return Effect::nothing();
        if (!s.allLetters().contains(a._0) || s.pendingWord.size() >= maximumPendingLetters)
            return Effect::nothing();
        s.pendingWord.push_back(a._0);
        std::vector<Animation> list{Animation{typename Animation::addLetter{a._0}}};
        // Size 1 means the word was empty before this press, so the buttons switch on here and not
        // again for later letters. Erasing the last letter and submitting switch them off.
        if (s.pendingWord.size() == 1)
            list.push_back(Animation::buttons(true));
        return Effect::sequence(std::move(list));
    }

    // Replaces the whole state without any guard, so an open panel or an ended game does not hold
    // it back; both are then whatever the new state says.
    static Effect apply(State& s, const typename Action::reloadState& a, Dependencies&) {
        s = a._0;
        return Effect::single(Animation{typename Animation::reloadState{}});
    }

    static Effect apply(State& s, const typename Action::didPressErase&, Dependencies&) {
        if (!panelClosed(s) || !running(s) || s.pendingWord.empty())
            return Effect::nothing();
        // Copied before the pop, because back() refers to the element that pop_back destroys and
        // the animation still needs the letter.
        const L removed = s.pendingWord.back();
        s.pendingWord.pop_back();
        const Animation removal{typename Animation::removeLetter{removed}};
        if (!s.pendingWord.empty())
            return Effect::single(removal);
        return Effect::sequence({removal, Animation::buttons(false)});
    }

    // The order of the tests decides which reason the player sees: three letters without a
    // required one answer doesNotHaveRequiredLetters, not tooShort. The required letter is looked
    // up among the letters as typed, while the word lists are compared with diacritics removed on
    // both sides.
    static std::optional<InvalidWordReason> rejection(const State& s, const Word<L>& base) {
        const bool hasRequired = std::any_of(s.pendingWord.begin(), s.pendingWord.end(),
                                             [&](L l) { return s.mustUseLetters.contains(l); });
        if (!hasRequired)
            return InvalidWordReason::doesNotHaveRequiredLetters;
        if (s.pendingWord.size() < minimumWordLength)
            return InvalidWordReason::tooShort;
        const bool isScoring = std::any_of(s.scoringWords.begin(), s.scoringWords.end(),
                                           [&](const Word<L>& w) { return w.withoutDiacritics() == base; });
        if (!isScoring)
            return InvalidWordReason::invalidWord;
        // One found word with the same base is enough to refuse, because a successful submit adds
        // the scoring words of that base together.
        const bool wasFound = std::any_of(s.foundWords.begin(), s.foundWords.end(),
                                          [&](const Word<L>& w) { return w.withoutDiacritics() == base; });
        if (wasFound)
            return InvalidWordReason::alreadySubmitted;
        return std::nullopt;
    }

    // Scores the typed word against the scoring words that equal it without diacritics. One submit
    // can therefore find several words, for instance two that differ in nothing but a French
    // accent.
    static Effect apply(State& s, const typename Action::didPressSubmit&, Dependencies&) {
        if (!panelClosed(s) || !running(s) || s.pendingWord.empty())
            return Effect::nothing();
        // Built before pendingWord is cleared, since the animation and the log message below still
        // need the typed text.
        const Word<L> typed{s.pendingWord};
        const Word<L> base = typed.withoutDiacritics();
        if (auto reason = rejection(s, base)) {
            s.pendingWord.clear();
            return Effect::sequence({Animation{typename Animation::invalidWord{typed.text(), *reason}},
                                     Animation::buttons(false)});
        }
        // Used hints cost points: the values of the first usedHints typed letters are taken off.
        // With one hint used, an English word starting with z loses 10.
        std::int64_t deduction = 0;
        // A negative usedHints counts as 0 before the cast, which would otherwise make it a huge
        // unsigned number. The minimum keeps the loop inside the word when more hints were used
        // than letters typed.
        const std::size_t deducted = std::min<std::size_t>(
            s.pendingWord.size(), static_cast<std::size_t>(std::max<std::int64_t>(s.usedHints, 0)));
        for (std::size_t i = 0; i < deducted; ++i)
            deduction += pointValue(s.pendingWord[i]);
        // The points are summed before anything changes: a state whose points cannot take the
        // word (only a damaged save or a peer's invented state holds such points) refuses it
        // the same way on every device.
        std::vector<std::pair<Word<L>, std::int64_t>> matches;
        // A running total on a local copy, so that several matches are tested together while
        // s.points stays untouched until the whole word is accepted.
        std::int64_t points = s.points;
        for (const Word<L>& match : s.scoringWords) {
            if (!(match.withoutDiacritics() == base))
                continue;
            // The full deduction applies to each match separately: two matches scoring 12 and 15
            // with a deduction of 3 gain 9 and 12.
            std::int64_t gained = 0;
            if (__builtin_sub_overflow(match.score(), deduction, &gained) ||
                __builtin_add_overflow(points, gained, &points)) {
                platform::logMessage("word game: the points " + std::to_string(s.points) +
                                         " cannot take the word " + typed.text() + "; the word is refused",
                                     platform::LogCategory::stateMachine);
                s.pendingWord.clear();
                return Effect::sequence({Animation::buttons(false)});
            }
            matches.emplace_back(match, gained);
        }
        std::vector<Animation> list;
        // Repeats the additions tested above, this time on the state. rejection has already found
        // a scoring word with this base, so there is at least one match.
        for (const auto& [match, gained] : matches) {
            s.foundWords.push_back(match);
            s.pendingWord.clear();
            s.points += gained;
            s.updateLevels();
            list.push_back(Animation{typename Animation::foundWord{match}});
        }
        // foundWords is kept in the order of finding; as a set it can be compared with
        // scoringWords whatever that order was.
        const std::set<Word<L>> found(s.foundWords.begin(), s.foundWords.end());
        list.push_back(Animation::buttons(false));
        if (found == s.scoringWords) {
            s.endingReason = EndingReason::foundAllWords;
            list.push_back(Animation{typename Animation::gameOver{EndingReason::foundAllWords}});
        }
        return Effect::sequence(std::move(list));
    }

    // The guards come before the draw, so a refused press does not advance the generator and later
    // shuffles stay the same.
    static Effect apply(State& s, const typename Action::didPressShuffle&, Dependencies& dependencies) {
        if (!panelClosed(s) || !running(s))
            return Effect::nothing();
        // Every device replays the same shuffle: the shared multiply-high draw, as the deck deals use.
        platform::seededShuffle(dependencies.rng, s.normalLetters.write().mutableOrder());
        return Effect::single(Animation{typename Animation::shuffleLetters{}});
    }

    // Opens the panel even when no hint is available; the confirming action decides that. The
    // count shown includes hints already used.
    static Effect apply(State& s, const typename Action::didPressUseHint&, Dependencies& dependencies) {
        if (!panelClosed(s) || !running(s))
            return Effect::nothing();
        const Panel panel{typename Panel::confirmHint{unlockedHints(s, dependencies)}};
        s.showingPanel = panel;
        return Effect::single(Animation{typename Animation::showPanel{panel}});
    }

    static Effect apply(State& s, const typename Action::didPressConfirmUseHint&,
                        Dependencies& dependencies) {
        // The ending is tested again because timeOver can arrive while the panel is open.
        if (!s.showingPanel || !std::holds_alternative<Panel::confirmHint>(s.showingPanel->value) ||
            !running(s))
            return Effect::nothing();
        // Counted afresh instead of taken from the panel, as time may have passed since it opened.
        // With 3 unlocked and 2 used, one is left; with 2 and 2 the press does nothing and the
        // panel stays open.
        if (unlockedHints(s, dependencies) - s.usedHints < 1)
            return Effect::nothing();
        s.usedHints += 1;
        s.showingPanel.reset();
        return Effect::sequence(
            {Animation{typename Animation::hidePanel{}}, Animation{typename Animation::useHint{}}});
    }

    // Has no test for a running game, so the statistics can also be opened after the ending.
    static Effect apply(State& s, const typename Action::didPressShowStatistics&, Dependencies&) {
        if (!panelClosed(s))
            return Effect::nothing();
        const Panel panel{Panel::weeklyStatistics{}};
        s.showingPanel = panel;
        return Effect::single(Animation{typename Animation::showPanel{panel}});
    }

    static Effect apply(State& s, const typename Action::didPressDismissPanel&, Dependencies&) {
        if (!s.showingPanel)
            return Effect::nothing();
        s.showingPanel.reset();
        return Effect::single(Animation{typename Animation::hidePanel{}});
    }

    // A puzzle completed by finding every word stays completed: the end of the day does not
    // overwrite that ending.
    static Effect apply(State& s, const typename Action::timeOver&, Dependencies&) {
        if (s.endingReason == EndingReason::foundAllWords)
            return Effect::nothing();
        // An open panel does not delay the end of the day and stays open; it can still be
        // dismissed afterwards.
        s.endingReason = EndingReason::timeOver;
        return Effect::single(Animation{typename Animation::gameOver{EndingReason::timeOver}});
    }
};

} // namespace wordgamecore
