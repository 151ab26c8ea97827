#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "games/wordgamecore/store/Store.hpp"

#include "host/async/Async.hpp"
#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

using namespace wordgamecore;
using namespace wordgamecore::testing;

namespace {

using E = EnglishLetter;
using Core = WordGameCore<E>;

// Plays every animation for one second of loop time and notes what it was given.
struct RecordingAnimator {
    struct Played {
        Animation<E> animation;
        std::size_t pendingLetters;
        double startedAt;
        State<E> state;
    };
    std::vector<Played> played;

    host::Task<void> animate(Animation<E> animation, State<E> state) {
        played.push_back({animation, state.pendingWord.size(), host::MainLoop::current().now(), state});
        co_await host::sleepFor(1.0);
    }
};

using TestStore = Store<Core, RecordingAnimator>;

struct StoreTest : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<RecordingAnimator> animator = std::make_shared<RecordingAnimator>();
    std::shared_ptr<TestStore> store =
        std::make_shared<TestStore>(animator, englishPuzzle(),
                                    std::make_shared<Dependencies>(Dependencies{
                                        AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
                                        DateGenerator::constant(host::Date{0})}));

    host::TaskHandle<void> send(Action<E> action) {
        auto s = store;
        return host::spawn([s, action]() { return s->send(action); });
    }
    host::TaskHandle<void> startLoop() {
        auto s = store;
        return host::spawn([s]() { return s->runAnimations(); });
    }
};

} // namespace

TEST_F(StoreTest, NoneReturnsAtOnceAndPlaysNothing) {
    auto loopTask = startLoop();
    auto none = send({Action<E>::didPressDismissPanel{}});
    loop.runUntilIdle();
    EXPECT_TRUE(none.isFinished());
    EXPECT_TRUE(animator->played.empty());
    auto shown = send({Action<E>::didPressShowStatistics{}});
    loop.runUntilIdle();
    EXPECT_TRUE(shown.isFinished()); // taken by the loop; still playing
    EXPECT_TRUE(store->state().showingPanel.has_value());
    EXPECT_EQ(animator->played.size(), 1u);
    loopTask.cancel();
    loop.runUntilIdle();
}

TEST_F(StoreTest, SequencesPlayInOrderEachWithTheStateWhenOffered) {
    auto loopTask = startLoop();
    auto first = send({Action<E>::didPressLetter{E::p}}); // addLetter, buttons on
    loop.runUntilIdle();
    // Reduced at once, before anything has been played to its end.
    EXPECT_EQ(store->state().pendingWord.size(), 1u);
    auto second = send({Action<E>::didPressLetter{E::a}});
    loop.runUntilIdle();
    EXPECT_EQ(store->state().pendingWord.size(), 2u);
    loop.advance(5);
    // The first action's second pair was offered, with its state, while the first animation
    // played; the second action's pair queued behind it and carries both letters.
    ASSERT_EQ(animator->played.size(), 3u);
    EXPECT_TRUE(animator->played[0].animation == (Animation<E>{Animation<E>::addLetter{E::p}}));
    EXPECT_EQ(animator->played[0].pendingLetters, 1u);
    EXPECT_TRUE(animator->played[1].animation == Animation<E>::buttons(true));
    EXPECT_EQ(animator->played[1].pendingLetters, 1u);
    EXPECT_TRUE(animator->played[2].animation == (Animation<E>{Animation<E>::addLetter{E::a}}));
    EXPECT_EQ(animator->played[2].pendingLetters, 2u);
    EXPECT_DOUBLE_EQ(animator->played[1].startedAt, 1.0);
    EXPECT_DOUBLE_EQ(animator->played[2].startedAt, 2.0);
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
    loopTask.cancel();
    loop.runUntilIdle();
}

TEST_F(StoreTest, SendsBeforeTheLoopStartsWaitAndThenPlayInOrder) {
    auto sent = send({Action<E>::didPressLetter{E::p}});
    loop.runUntilIdle();
    EXPECT_FALSE(sent.isFinished());
    EXPECT_EQ(store->state().pendingWord.size(), 1u);
    auto loopTask = startLoop();
    loop.advance(3);
    EXPECT_TRUE(sent.isFinished());
    ASSERT_EQ(animator->played.size(), 2u);
    loopTask.cancel();
    loop.runUntilIdle();
}

// Every pair carries its own copy of the state, but the copies share the word lists until one
// of them changes them: a queue of animations does not duplicate the puzzle's words.
TEST_F(StoreTest, QueuedStatesShareTheWordListsUntilOneChanges) {
    for (E letter : {E::p, E::a, E::p})
        send({Action<E>::didPressLetter{letter}});
    loop.runUntilIdle();
    auto loopTask = startLoop();
    loop.advance(10);
    ASSERT_GE(animator->played.size(), 3u);
    const State<E> now = store->state();
    for (const auto& played : animator->played) {
        EXPECT_TRUE(played.state.scoringWords.sharesStorageWith(now.scoringWords));
        EXPECT_TRUE(played.state.foundWords.sharesStorageWith(now.foundWords));
        EXPECT_TRUE(played.state.levels.sharesStorageWith(now.levels));
    }
    // The typed letters changed between the pairs, so those lists were made apart.
    EXPECT_FALSE(animator->played.front().state.pendingWord.sharesStorageWith(now.pendingWord));
    EXPECT_EQ(animator->played.front().state.pendingWord.size(), 1u);
    EXPECT_EQ(now.pendingWord.size(), 3u);
    loopTask.cancel();
    loop.runUntilIdle();
}
