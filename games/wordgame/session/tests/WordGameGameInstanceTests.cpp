#include "games/wordgame/session/WordGameGameInstance.hpp"

#include "games/wordgame/session/SilentWordGameTable.hpp"
#include "games/wordgame/session/WordGameInstance.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/TestMainLoop.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/headless/PlayOnlyWhenDue.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <deque>
#include <tuple>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using F = wordgamecore::FrenchLetter;
using wordgamecore::testing::englishPuzzle;
using wordgamecore::testing::frenchPuzzle;

constexpr std::int64_t day = 20250;

host::KeyEvent key(host::Key which, char32_t character = 0) {
    host::KeyEvent event;
    event.key = which;
    event.character = character;
    return event;
}
host::KeyEvent letter(char32_t character) {
    return key(host::Key::character, character);
}

// One device alone: every request comes back as an execute on the next turns of the loop,
// as the loop-back network returns it.
struct LoopbackMatch {
    host::TestMainLoop loop;
    // The device's clock: this time, moved on as the loop's clock is.
    host::Date now = platform::DailyPeriods::dayStart(day).addingTimeInterval(3600);
    std::vector<UpdateMessage> sent;
    // When set, requests wait here until `deliverOne` hands the oldest back, as a slow
    // network would, one frame at a time.
    bool holdDeliveries = false;
    std::deque<UpdateMessage> held;
    int saves = 0;
    // The player's locale, that the countdown is written in.
    host::Locale locale{"en_US"};
    std::shared_ptr<SilentWordGameTable<E>> table = std::make_shared<SilentWordGameTable<E>>();
    std::shared_ptr<WordGameGameInstance> entry;

    explicit LoopbackMatch(CreateMessage start = CreateMessage::of(englishPuzzle())) {
        Configuration configuration;
        configuration.gameMode = GameMode::dailyOf(day);
        WordGameGameInstance::Dependencies deps{configuration, nullptr, [this] { ++saves; },
                                                [this] {
                                                    return now.addingTimeInterval(loop.now());
                                                }};
        deps.locale = [this] {
            return locale;
        };
        deps.send = [this](const UpdateMessage& update) {
            sent.push_back(update);
            if (holdDeliveries) {
                held.push_back(update);
                return;
            }
            auto* self = this;
            host::MainLoop::current().post([self, update] {
                if (self->entry)
                    self->entry->receiveStateUpdate(update);
            });
        };
        entry = WordGameGameInstance::create(deps, start, givenTableOrSilent<E>(table));
    }
    ~LoopbackMatch() {
        if (entry)
            entry->tearDown();
        loop.runUntilIdle();
    }
    wordgamecore::State<E> state() const { return entry->instance<E>()->state(); }
    void deliverOne() {
        ASSERT_FALSE(held.empty());
        const UpdateMessage update = held.front();
        held.pop_front();
        entry->receiveStateUpdate(update);
        loop.runUntilIdle();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            entry->keyPressed(letter(static_cast<char32_t>(*c)));
    }
};

TEST(WordGameKeyboard, MapsKeysToThePuzzlesActions) {
    using KE = WordGameKeyboard<E>;
    using A = wordgamecore::Action<E>;
    const auto english = englishPuzzle();
    struct Case {
        host::KeyEvent event;
        std::optional<std::string_view> action;
    };
    host::KeyEvent withControl = letter('a');
    withControl.modifiers.control = true;
    host::KeyEvent released = letter('a');
    released.phase = host::KeyEvent::Phase::up;
    const Case cases[] = {
        {letter('p'), "didPressLetter"},
        {letter('x'), std::nullopt},
        {key(host::Key::backspace), "didPressErase"},
        {key(host::Key::enter), "didPressSubmit"},
        {key(host::Key::space), std::nullopt},
        {withControl, std::nullopt},
        {released, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto action = KE::action(c.event, english);
        EXPECT_EQ(action ? std::optional<std::string_view>(action->caseName()) : std::nullopt, c.action)
            << static_cast<int>(c.event.character);
    }
    EXPECT_EQ(std::get<A::didPressLetter>(KE::action(letter('p'), english)->value)._0, E::p);

    // An open hint panel: Enter confirms, Backspace closes, letters wait.
    auto panel = english;
    panel.showingPanel = wordgamecore::Panel{wordgamecore::Panel::confirmHint{1}};
    EXPECT_EQ(KE::action(key(host::Key::enter), panel)->caseName(), "didPressConfirmUseHint");
    EXPECT_EQ(KE::action(key(host::Key::backspace), panel)->caseName(), "didPressDismissPanel");
    EXPECT_FALSE(KE::action(letter('p'), panel));

    // Accents fold as the rules fold words: "é" types the puzzle's plain "e".
    const auto french = frenchPuzzle();
    EXPECT_EQ(WordGameKeyboard<F>::letterFor(U'\u00e9', french), F::e);
    EXPECT_EQ(WordGameKeyboard<F>::letterFor('e', french), F::e);
    EXPECT_FALSE(WordGameKeyboard<F>::letterFor('z', french));
}

TEST(WordGameGameInstance, ActionsApplyOnlyWhenTheirExecuteComesBack) {
    LoopbackMatch match;
    match.type("plane");
    match.entry->keyPressed(key(host::Key::enter));
    // One press is on its way; the others wait for it, and nothing is applied during the calls.
    EXPECT_EQ(match.sent.size(), 1u);
    EXPECT_TRUE(match.state().pendingWord.empty());
    // Each press leaves once the one before it has come back, on the state it made.
    match.loop.runUntilIdle();
    EXPECT_EQ(match.sent.size(), 6u);
    ASSERT_EQ(match.state().foundWords.size(), 1u);
    EXPECT_EQ(match.state().foundWords[0].text(), "plane");
    EXPECT_EQ(match.state().points, 7);
    EXPECT_TRUE(match.state().pendingWord.empty());
    // Once applied, a press taken on the earlier state no longer applies.
    match.entry->receiveStateUpdate(match.sent.front());
    match.loop.runUntilIdle();
    EXPECT_TRUE(match.state().pendingWord.empty());
    EXPECT_GT(match.table->animations, 0);
}

TEST(WordGameGameInstance, KeysPressedBeforeTheFirstComesBackAreNotLost) {
    LoopbackMatch match;
    match.holdDeliveries = true;
    match.type("pla");
    ASSERT_EQ(match.held.size(), 1u);
    // The network returns one execute a frame: each press has left on the state its
    // predecessor made, so every one of them applies.
    for (int frame = 0; frame < 3; ++frame)
        match.deliverOne();
    EXPECT_TRUE(match.held.empty());
    EXPECT_EQ(match.state().pendingWord.size(), 3u);
}

TEST(WordGameGameInstance, APressThatNeverComesBackHoldsTheNextOnlyForAWhile) {
    LoopbackMatch match;
    match.holdDeliveries = true;
    match.type("pl");
    ASSERT_EQ(match.held.size(), 1u);
    match.held.clear(); // lost on the way
    match.loop.advance(NetworkedStore<E>::lostAfterSeconds + 0.1);
    ASSERT_EQ(match.held.size(), 1u);
    match.deliverOne();
    EXPECT_EQ(match.state().pendingWord.size(), 1u);
}

TEST(WordGameGameInstance, RefusesWhatNoPlayerCouldSend) {
    LoopbackMatch match;
    const auto before = match.state();
    auto forged = englishPuzzle();
    forged.points = 999;
    using A = wordgamecore::Action<E>;
    const UpdateMessage refused[] = {
        UpdateMessage::of(A{A::reloadState{forged}}, before), // a whole state as an update
        UpdateMessage::of(A{A::timeOver{}}, before),          // the day is not over here
        UpdateMessage::of(wordgamecore::Action<F>{wordgamecore::Action<F>::didPressErase{}}, frenchPuzzle()),
    };
    host::ScopedLogCapture log;
    for (const auto& update : refused) {
        EXPECT_TRUE(match.entry->refusalOfRequest(update));
        match.entry->receiveStateUpdate(update);
    }
    EXPECT_TRUE(match.entry->refusalOfRestart(CreateMessage::of(frenchPuzzle())));
    match.entry->restart(CreateMessage::of(frenchPuzzle()), {});
    // Each refusal is an error line: a peer sent what none could.
    const auto records = log.sink().records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const auto& record) { return record.level == host::LogLevel::error; }),
              4);
    // A press taken on another state is dropped.
    auto stale = before;
    stale.pendingWord = {E::a};
    match.entry->receiveStateUpdate(UpdateMessage::of(A{A::didPressLetter{E::p}}, stale));
    match.loop.runUntilIdle();
    EXPECT_EQ(match.state(), before);
}

TEST(WordGameGameInstance, RestartReloadsOnTheNextTurnAndSendsNothing) {
    LoopbackMatch match;
    EXPECT_EQ(match.entry->currentCreationData(), CreateMessage::of(englishPuzzle()));
    auto other = englishPuzzle();
    other.points = 5;
    match.entry->restart(CreateMessage::of(other), {});
    EXPECT_EQ(match.state().points, 0);
    match.loop.runUntilIdle();
    EXPECT_EQ(match.state().points, 5);
    EXPECT_TRUE(match.sent.empty());
    EXPECT_TRUE(match.entry->isPlaying());
}

// Each language's puzzle is compiled apart from the entry point: every one must start, send,
// apply, restart and refuse in its own letters.
TEST(WordGameGameInstance, EveryLanguagesPuzzleRunsInItsOwnLetters) {
    const Language languages[] = {Language::americanEnglish, Language::german,  Language::spanish,
                                  Language::french,          Language::italian, Language::swedish};
    for (Language language : languages) {
        SCOPED_TRACE(static_cast<int>(language));
        const CreateMessage start = WordGameDailyPuzzles::startState(language, day);
        LoopbackMatch match(start);
        EXPECT_EQ(match.entry->language(), language);
        EXPECT_EQ(match.entry->currentCreationData(), start);
        EXPECT_EQ(match.entry->instance<E>() != nullptr, language == Language::americanEnglish);

        match.entry->handleInGameUIEvent(WordGameUIEvent::showStatistics);
        ASSERT_EQ(match.sent.size(), 1u);
        EXPECT_EQ(match.sent[0].language(), language);
        EXPECT_EQ(match.entry->currentCreationData(), start);
        match.loop.runUntilIdle();
        EXPECT_NE(match.entry->currentCreationData(), start);

        const bool english = language == Language::americanEnglish;
        const CreateMessage other =
            english ? CreateMessage::of(frenchPuzzle()) : CreateMessage::of(englishPuzzle());
        EXPECT_TRUE(match.entry->refusalOfRestart(other));
        EXPECT_FALSE(match.entry->refusalOfRestart(start));
        match.entry->restart(start, {});
        match.loop.runUntilIdle();
        EXPECT_EQ(match.entry->currentCreationData(), start);
    }
}

TEST(WordGameGameInstance, SavesAtFirstThenChangesAfterThreeSeconds) {
    LoopbackMatch match;
    match.entry->tick(0.016);
    EXPECT_EQ(match.saves, 1);
    match.type("p");
    match.loop.runUntilIdle();
    match.now = match.now.addingTimeInterval(2.0);
    match.entry->tick(0.016);
    EXPECT_EQ(match.saves, 1);
    match.now = match.now.addingTimeInterval(1.5);
    match.entry->tick(0.016);
    EXPECT_EQ(match.saves, 2);
    match.now = match.now.addingTimeInterval(10.0);
    match.entry->tick(0.016);
    EXPECT_EQ(match.saves, 2); // unchanged: not stored again
}

// A kill soon after a word shows as found must not lose it: the word is stored on the next
// frame, where letters only typed still wait for the automatic save.
TEST(WordGameGameInstance, AFoundWordIsStoredAtOnceWhileTypedLettersWait) {
    const struct {
        const char* typed;
        bool submitted;
        int savesHalfASecondLater;
    } cases[] = {{"plan", false, 1}, {"plane", true, 2}, {"xq", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LoopbackMatch match;
        match.entry->tick(0.016);
        ASSERT_EQ(match.saves, 1);
        match.type(c.typed);
        if (c.submitted)
            match.entry->keyPressed(key(host::Key::enter));
        match.loop.runUntilIdle();
        // A still table is woken for the save at once.
        const host::FrameDue due = match.entry->secondsUntilDue();
        ASSERT_TRUE(due.has_value());
        EXPECT_EQ(*due == 0.0, c.savesHalfASecondLater == 2);
        match.now = match.now.addingTimeInterval(0.5);
        match.entry->tick(0.016);
        EXPECT_EQ(match.saves, c.savesHalfASecondLater);
    }
}

TEST(WordGameGameInstance, LeavingBeforeTheNextAutomaticSaveStoresTheNewestChange) {
    LoopbackMatch match;
    match.entry->tick(0.016);
    match.type("p");
    match.loop.runUntilIdle();
    match.entry->tearDown();
    EXPECT_EQ(match.saves, 2);
    match.entry->tearDown();
    EXPECT_EQ(match.saves, 2); // torn down once
}

TEST(WordGameGameInstance, LeavingUnchangedStoresNothingMore) {
    LoopbackMatch match;
    match.entry->tick(0.016);
    match.entry->tearDown();
    EXPECT_EQ(match.saves, 1);
}

TEST(WordGameGameInstance, TheLastMinuteCountsDownAndTheEndOfTheDayEndsThePuzzle) {
    for (const auto& [locale, first, later] : {std::tuple{"en_US", "59s remaining", "58s remaining"},
                                               std::tuple{"de_DE", "Noch 59 Sek.", "Noch 58 Sek."}}) {
        SCOPED_TRACE(locale);
        LoopbackMatch match;
        match.locale = host::Locale(locale);
        const host::Date end = platform::DailyPeriods::dayStart(day + 1);
        match.now = end.addingTimeInterval(-60.0);
        match.entry->tick(0.016);
        EXPECT_FALSE(match.table->countdown) << "a whole minute left shows nothing";
        match.now = end.addingTimeInterval(-59.5);
        match.entry->tick(0.016);
        EXPECT_EQ(match.table->countdown, first);
        // Rewritten at most once a second.
        match.now = end.addingTimeInterval(-58.6);
        match.entry->tick(0.016);
        EXPECT_EQ(match.table->countdownWrites, 1);
        match.now = end.addingTimeInterval(-58.4);
        match.entry->tick(0.016);
        EXPECT_EQ(match.table->countdown, later);
        EXPECT_EQ(match.table->countdownWrites, 2);
        match.now = end;
        match.entry->tick(0.016);
        EXPECT_FALSE(match.table->countdown) << "the day's end shrinks the box away";
        match.loop.runUntilIdle();
        EXPECT_EQ(match.state().endingReason, wordgamecore::EndingReason::timeOver);
        const auto sent = match.sent.size();
        match.entry->tick(0.016);
        EXPECT_EQ(match.sent.size(), sent); // an ended puzzle sends no more ends of the day
        EXPECT_EQ(match.table->countdownWrites, 2);
    }
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), a found
// word is still stored by the automatic save, the table then rests until the day's last minute,
// and that minute still counts down to the end of the day.
TEST(WordGameGameInstance, SteppedOnlyWhenDueTheSaveAndTheEndOfTheDayStillCome) {
    LoopbackMatch match;
    const auto play = [&](auto done) {
        return platform::stallPlayingOnlyWhenDue(match.loop, *match.entry, done, 1.0 / 60.0);
    };
    EXPECT_EQ(play([&] { return match.saves == 1; }), std::nullopt) << "the first save";
    match.type("plane");
    match.entry->keyPressed(key(host::Key::enter));
    EXPECT_EQ(play([&] { return match.state().foundWords.size() == 1 && match.saves == 2; }), std::nullopt);
    EXPECT_LT(match.loop.now(), 4.0) << "saved three seconds after the change";
    const host::FrameDue due = match.entry->secondsUntilDue();
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(*due, 3600.0) << "nothing until the last minute of the day";

    match.now = platform::DailyPeriods::dayStart(day + 1).addingTimeInterval(-90.0 - match.loop.now());
    EXPECT_EQ(play([&] { return match.table->countdown == "59s remaining"; }), std::nullopt);
    EXPECT_EQ(play([&] { return match.state().endingReason.has_value(); }), std::nullopt);
    EXPECT_EQ(match.state().endingReason, wordgamecore::EndingReason::timeOver);
}

TEST(WordGameGameInstance, AfterTearDownPressesReachNothing) {
    LoopbackMatch match;
    match.entry->tearDown();
    match.table->press({wordgamecore::Action<E>::didPressShuffle{}});
    EXPECT_FALSE(match.entry->keyPressed(letter('p')));
    EXPECT_TRUE(match.sent.empty());
}

// A session's view can go without its tear-down (the route changes under it): the puzzle's
// animation tasks must not keep its table, and with it every model and texture, alive.
TEST(WordGameGameInstance, ASessionDroppedWithoutItsTearDownLetsGoOfItsTable) {
    for (const int pressesLeft : {0, 1, 2}) {
        LoopbackMatch match;
        match.holdDeliveries = pressesLeft == 2; // the last press is still on its way
        for (int i = 0; i < pressesLeft; ++i) {
            match.entry->keyPressed(letter('p'));
            match.loop.runUntilIdle();
        }
        std::weak_ptr<SilentWordGameTable<E>> table = match.table;
        match.table.reset();
        match.entry.reset();
        match.loop.runUntilIdle();
        EXPECT_TRUE(table.expired()) << pressesLeft << " presses before leaving";
    }
}

} // namespace
} // namespace wordgame
