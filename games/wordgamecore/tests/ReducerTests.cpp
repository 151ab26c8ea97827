/*
 * Drives the reducer with player actions and compares both results of a step: the changed state
 * and the animations in the returned effect. Most tests share a fixture that holds the English
 * puzzle, a seeded random generator and a clock fixed at one instant, so outcomes are repeatable.
 * An action that does not apply at the moment yields an effect of none. Order matters throughout,
 * because each action works on the state that the one before it left behind.
 */
#include "PuzzleFixtures.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace wordgamecore;
using namespace wordgamecore::testing;

namespace {

using E = EnglishLetter;
using Core = WordGameCore<E>;
using Anim = Animation<E>;

// The instant that the constant clock reports; the hint tests place their reveal times around it.
const host::Date now{1000.0};

// GoogleTest builds a new fixture for each test, so neither the state nor the position of the
// random generator carries over from one test to the next.
struct ReducerTest : ::testing::Test {
    State<E> state = englishPuzzle();
    Dependencies dependencies{AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
                              DateGenerator::constant(now)};

    Effect<Anim> send(Action<E> action) { return Core::reduce(state, action, dependencies); }
    // Presses one key per letter and drops the effects, so a refused letter goes unnoticed here.
    // Tests that care look at the state or send the letter themselves.
    void type(const char* text) {
        for (E letter : Word<E>::fromText(text).letters)
            send({Action<E>::didPressLetter{letter}});
    }
    // Returns the effect of the submit alone, without those of the typed letters.
    Effect<Anim> submit(const char* text) {
        type(text);
        return send({Action<E>::didPressSubmit{}});
    }
};

Anim invalid(const char* text, InvalidWordReason reason) {
    return {Anim::invalidWord{text, reason}};
}
Anim found(const char* text) {
    return {Anim::foundWord{Word<E>::fromText(text)}};
}

} // namespace

TEST_F(ReducerTest, TypingAndErasingSwitchTheButtons) {
    // The buttons are switched on only by the letter that makes the pending word non-empty; the
    // second letter below brings no such animation.
    EXPECT_EQ(send({Action<E>::didPressLetter{E::p}}).animations(),
              (std::vector<Anim>{{Anim::addLetter{E::p}}, Anim::buttons(true)}));
    const auto second = send({Action<E>::didPressLetter{E::a}});
    // A letter press yields a sequence even when it holds one animation, while an erase that
    // leaves letters behind yields a single animation. animations() gives a list for both, so the
    // kind of effect is checked separately.
    ASSERT_TRUE(std::holds_alternative<Effect<Anim>::animationSequence>(second.value));
    EXPECT_EQ(second.animations(), (std::vector<Anim>{{Anim::addLetter{E::a}}}));
    const auto erase = send({Action<E>::didPressErase{}});
    ASSERT_TRUE(std::holds_alternative<Effect<Anim>::animation>(erase.value));
    EXPECT_EQ(erase.animations(), (std::vector<Anim>{{Anim::removeLetter{E::a}}}));
    // Erasing the last letter empties the word, which switches the buttons off again.
    EXPECT_EQ(send({Action<E>::didPressErase{}}).animations(),
              (std::vector<Anim>{{Anim::removeLetter{E::p}}, Anim::buttons(false)}));
    EXPECT_TRUE(send({Action<E>::didPressErase{}}).isNone());
}

TEST_F(ReducerTest, IgnoresLettersOffTheKeysAndBeyondTwentyTwo) {
    // z is in neither letter set of the puzzle.
    EXPECT_TRUE(send({Action<E>::didPressLetter{E::z}}).isNone());
    // The same key may be pressed repeatedly; 22 letters is the longest pending word accepted.
    type("aaaaaaaaaaaaaaaaaaaaaa");
    ASSERT_EQ(state.pendingWord.size(), 22u);
    const auto before = state;
    EXPECT_TRUE(send({Action<E>::didPressLetter{E::a}}).isNone());
    EXPECT_EQ(state, before);
}

TEST_F(ReducerTest, RejectionsInCheckOrderEmptyThePendingWordOnly) {
    struct Case {
        const char* typed;
        InvalidWordReason reason;
    };
    // Gives the last case a word that is already found, and gives the unchanged-points check a
    // value other than zero.
    submit("plane");
    const auto afterFirst = state;
    // Each entry shows which check comes first. pln lacks the a and is also too short, yet the
    // missing letter is reported. pan has the a but only three letters. pant passes both checks
    // and is not among the scoring words. plane is a scoring word that was found before.
    for (const Case& c :
         {Case{"pln", InvalidWordReason::doesNotHaveRequiredLetters},
          Case{"pan", InvalidWordReason::tooShort}, Case{"pant", InvalidWordReason::invalidWord},
          Case{"plane", InvalidWordReason::alreadySubmitted}}) {
        EXPECT_EQ(submit(c.typed).animations(),
                  (std::vector<Anim>{invalid(c.typed, c.reason), Anim::buttons(false)}))
            << c.typed;
        // A rejected word is cleared as well, so the next case starts typing from nothing.
        EXPECT_TRUE(state.pendingWord.empty());
        EXPECT_EQ(state.points, afterFirst.points);
        EXPECT_EQ(state.foundWords, afterFirst.foundWords);
        EXPECT_EQ(state.completedLevels, afterFirst.completedLevels);
    }
}

TEST_F(ReducerTest, AcceptedWordsScoreLessTheirFirstLettersOnceHintsAreUsed) {
    EXPECT_EQ(submit("plane").animations(), (std::vector<Anim>{found("plane"), Anim::buttons(false)}));
    EXPECT_EQ(state.points, 7);
    // Set directly, which skips the panel and the reveal times; only the effect of the count on
    // scoring matters here.
    state.usedHints = 1;
    submit("plant"); // 7 less p (3)
    EXPECT_EQ(state.points, 11);
    state.usedHints = 10; // more hints than letters: every typed letter is deducted
    submit("pane");
    // pane has four letters, so ten hints deduct its whole score of 6. The word scores 0 rather
    // than a negative amount, and the points stay at 11.
    EXPECT_EQ(state.points, 11);
    EXPECT_EQ(state.highestLevel, state.completedLevels.back());
}

// Points no real puzzle reaches (a damaged save, a peer's invented state) cannot take another
// word: it is refused and the state keeps its points, instead of the program stopping.
TEST_F(ReducerTest, PointsThatCannotTakeAWordRefuseItAndStayAsTheyAre) {
    // Leaves room for 2 more points while plane would add 7, which a signed 64-bit integer cannot
    // hold.
    state.points = std::numeric_limits<std::int64_t>::max() - 2;
    // Neither a found nor an invalid animation appears; the word is just cleared and the buttons
    // go off.
    EXPECT_EQ(submit("plane").animations(), (std::vector<Anim>{Anim::buttons(false)}));
    EXPECT_EQ(state.points, std::numeric_limits<std::int64_t>::max() - 2);
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_TRUE(state.pendingWord.empty());
}

TEST_F(ReducerTest, FindingTheLastWordEndsThePuzzleForGood) {
    // Finds four of the five words, so that the next submit completes the set.
    for (const char* word : {"plane", "plant", "planet", "pane"})
        submit(word);
    // The game over animation comes last, after the word itself has been shown as found.
    EXPECT_EQ(submit("panel").animations(),
              (std::vector<Anim>{
                  found("panel"), Anim::buttons(false), {Anim::gameOver{EndingReason::foundAllWords}}}));
    EXPECT_EQ(state.endingReason, EndingReason::foundAllWords);
    // All five words give 7 + 7 + 8 + 6 + 7 = 35 points, which is the total and so the genius
    // threshold.
    EXPECT_EQ(state.highestLevel.type, LevelType::genius);
    EXPECT_TRUE(send({Action<E>::didPressLetter{E::a}}).isNone());
    // The end of the day does not replace a completed puzzle's ending.
    EXPECT_TRUE(send({Action<E>::timeOver{}}).isNone());
    EXPECT_EQ(state.endingReason, EndingReason::foundAllWords);
    // Statistics still open after the end.
    EXPECT_EQ(send({Action<E>::didPressShowStatistics{}}).animations(),
              (std::vector<Anim>{{Anim::showPanel{Panel{Panel::weeklyStatistics{}}}}}));
}

TEST_F(ReducerTest, TimeOverEndsARunningPuzzleAndKeepsWhatWasTyped) {
    type("pl");
    EXPECT_EQ(send({Action<E>::timeOver{}}).animations(),
              (std::vector<Anim>{{Anim::gameOver{EndingReason::timeOver}}}));
    EXPECT_EQ(state.endingReason, EndingReason::timeOver);
    // The two typed letters stay in the state, but the submit and shuffle that follow are ignored.
    EXPECT_EQ(state.pendingWord.size(), 2u);
    EXPECT_TRUE(send({Action<E>::didPressSubmit{}}).isNone());
    EXPECT_TRUE(send({Action<E>::didPressShuffle{}}).isNone());
}

TEST_F(ReducerTest, HintsUnlockStrictlyAfterTheirRevealTime) {
    // The first reveal time equals the clock. A hint needs a reveal time earlier than now, so none
    // is unlocked yet.
    state.hintRevealTimes = {now, host::Date{2000.0}};
    EXPECT_EQ(send({Action<E>::didPressUseHint{}}).animations(),
              (std::vector<Anim>{{Anim::showPanel{Panel{Panel::confirmHint{0}}}}}));
    // With no hint available the confirmation does nothing and leaves the panel open.
    EXPECT_TRUE(send({Action<E>::didPressConfirmUseHint{}}).isNone());
    EXPECT_TRUE(state.showingPanel.has_value());
    // Panel open: typing and statistics wait.
    EXPECT_TRUE(send({Action<E>::didPressLetter{E::a}}).isNone());
    EXPECT_TRUE(send({Action<E>::didPressShowStatistics{}}).isNone());
    EXPECT_EQ(send({Action<E>::didPressDismissPanel{}}).animations(),
              (std::vector<Anim>{{Anim::hidePanel{}}}));
    EXPECT_TRUE(send({Action<E>::didPressDismissPanel{}}).isNone());

    // 999 lies before the clock's 1000 and 2000 after it, so exactly one hint is unlocked.
    state.hintRevealTimes = {host::Date{999.0}, host::Date{2000.0}};
    send({Action<E>::didPressUseHint{}});
    // Confirming closes the panel first and then plays the hint.
    EXPECT_EQ(send({Action<E>::didPressConfirmUseHint{}}).animations(),
              (std::vector<Anim>{{Anim::hidePanel{}}, {Anim::useHint{}}}));
    EXPECT_EQ(state.usedHints, 1);
    EXPECT_FALSE(state.showingPanel);
    send({Action<E>::didPressUseHint{}}); // the one unlocked hint is used: the panel still opens
    // The panel carries the number of unlocked hints, not those left over: it still says 1 after
    // that hint is used. Confirming compares it with usedHints, and 1 used of 1 unlocked is
    // refused.
    EXPECT_EQ(state.showingPanel, (Panel{Panel::confirmHint{1}}));
    EXPECT_TRUE(send({Action<E>::didPressConfirmUseHint{}}).isNone());
}

TEST_F(ReducerTest, ShuffleMovesOnlyTheNormalLettersReproducibly) {
    // Copied before the shuffle, so both states start from the same letter order.
    auto other = state;
    // Needs a generator of its own: the fixture's one moves on as it is drawn from, and sharing it
    // would give the second shuffle different numbers.
    Dependencies sameSeed{AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
                          DateGenerator::constant(now)};
    EXPECT_EQ(send({Action<E>::didPressShuffle{}}).animations(),
              (std::vector<Anim>{{Anim::shuffleLetters{}}}));
    Core::reduce(other, {Action<E>::didPressShuffle{}}, sameSeed);
    EXPECT_EQ(state.normalLetters, other.normalLetters);
    EXPECT_EQ(state.mustUseLetters, englishPuzzle().mustUseLetters);
    // Depends on seed 0 producing an order other than the starting one.
    EXPECT_NE(state.normalLetters, englishPuzzle().normalLetters);
    // Equal sorted lists show that the shuffle only reorders, without losing or doubling a letter.
    auto sorted = state.normalLetters->elements();
    std::sort(sorted.begin(), sorted.end());
    auto original = englishPuzzle().normalLetters->elements();
    std::sort(original.begin(), original.end());
    EXPECT_EQ(sorted, original);
    // A single letter has nowhere to move, yet the shuffle still answers with its animation.
    state.normalLetters = OrderedSet<E>{E::p};
    EXPECT_EQ(send({Action<E>::didPressShuffle{}}).animations(),
              (std::vector<Anim>{{Anim::shuffleLetters{}}}));
}

// The bounded draw takes the high half of draw x bound: the largest draw picks the last of the
// remaining letters every time, where a modulo draw would pick (2^64 - 1) mod n.
TEST(ShuffleDraw, PicksByTheHighHalfOfTheProduct) {
    auto puzzle = englishPuzzle();
    const auto before = puzzle.normalLetters->elements();
    ASSERT_GE(before.size(), 4u);
    // A generator that returns the largest 64-bit value on every draw. With n letters remaining,
    // the high half of (2^64 - 1) * n is n - 1, the last of them.
    Dependencies largest{{[] {
                             return ~std::uint64_t{0};
                         }},
                         DateGenerator::constant(now)};
    Core::reduce(puzzle, {Action<E>::didPressShuffle{}}, largest);
    std::vector<E> expected = before;
    // Repeats the shuffle by hand: each position in turn swaps with the last one, which turns p l
    // n e t s into s p l n e t. A modulo draw would start with offset 3 of 6 instead.
    for (std::size_t j = 0; j + 1 < expected.size(); ++j)
        std::swap(expected[j], expected.back());
    EXPECT_EQ(puzzle.normalLetters->elements(), expected);
}

TEST_F(ReducerTest, ReloadReplacesTheWholeState) {
    auto other = englishPuzzle();
    // Makes the new state differ from the current one, so that an ignored reload would be noticed.
    other.points = 5;
    EXPECT_EQ(send({Action<E>::reloadState{other}}).animations(), (std::vector<Anim>{{Anim::reloadState{}}}));
    EXPECT_EQ(state, other);
}

TEST(FrenchReducer, PlainSpellingFindsEveryAccentedWordAtOnce) {
    using F = FrenchLetter;
    auto state = frenchPuzzle();
    Dependencies deps{AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
                      DateGenerator::constant(now)};
    auto submit = [&](const char* text) {
        for (F letter : Word<F>::fromText(text).letters)
            WordGameCore<F>::reduce(state, {Action<F>::didPressLetter{letter}}, deps);
        return WordGameCore<F>::reduce(state, {Action<F>::didPressSubmit{}}, deps).animations();
    };
    const auto animations = submit("pate");
    // Two found words and the buttons going off. The words arrive in set order, and e sorts before
    // é, so pâte precedes pâté.
    ASSERT_EQ(animations.size(), 3u);
    EXPECT_EQ(animations[0], (Animation<F>{Animation<F>::foundWord{Word<F>::fromText("p\u00e2te")}}));
    EXPECT_EQ(animations[1], (Animation<F>{Animation<F>::foundWord{Word<F>::fromText("p\u00e2t\u00e9")}}));
    // Both words score in full, as no hint has been used.
    EXPECT_EQ(state.points,
              Word<F>::fromText("p\u00e2te").score() + Word<F>::fromText("p\u00e2t\u00e9").score());
    const auto again = submit("pate");
    // Once every word matching the plain spelling is found, the entry is rejected, and the message
    // shows the text as typed, without accents.
    EXPECT_EQ(again[0],
              (Animation<F>{Animation<F>::invalidWord{"pate", InvalidWordReason::alreadySubmitted}}));
}
