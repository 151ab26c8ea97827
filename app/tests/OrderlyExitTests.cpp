#include "app/OrderlyExit.hpp"
#include "host/async/Clock.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace app {
namespace {

// Something that, as it goes, posts its last write to the main loop, as a match's save does.
struct SavesOnTheWayOut {
    explicit SavesOnTheWayOut(std::shared_ptr<int> counter) : saves(std::move(counter)) {}
    SavesOnTheWayOut(const SavesOnTheWayOut&) = delete;
    SavesOnTheWayOut& operator=(const SavesOnTheWayOut&) = delete;
    std::shared_ptr<int> saves;
    ~SavesOnTheWayOut() {
        host::MainLoop::current().post([saves = saves] { ++*saves; });
    }
};

// The application's end: views dropped, a match's task still waiting, both saving as they go.
// Everything is written and nothing needs a loop that is no longer current (which ended the
// program with an exception before).
TEST(OrderlyExit, WhatGoesLastStillSavesAndNeedsNoLoopThatIsGone) {
    auto saves = std::make_shared<int>(0);
    {
        host::MainLoop loop(std::make_shared<host::ManualClock>());
        std::shared_ptr<SavesOnTheWayOut> views;
        {
            host::MainLoopScope scope(loop);
            views = std::make_shared<SavesOnTheWayOut>(saves);
            host::spawn([guard = std::make_shared<SavesOnTheWayOut>(saves)]() -> host::Task<void> {
                co_await host::sleepFor(3600);
            });
            loop.runUntilIdle();
        }
        exitInOrder(
            loop, [&] { views.reset(); }, 1.0);
        // The views' save ran while the loop still ran; the waiting task was torn down after,
        // with the loop current (what it posts then is dropped with the loop).
        EXPECT_EQ(*saves, 1);
    }
    EXPECT_EQ(*saves, 1);
}

// A loop on a manual clock, with the signal handlers installed and no signal seen yet; none is
// left seen for the next test.
struct OrderlyExitOnSignal : ::testing::Test {
    OrderlyExitOnSignal() {
        TerminationRequest::install();
        TerminationRequest::clear();
    }
    ~OrderlyExitOnSignal() override { TerminationRequest::clear(); }

    host::MainLoop loop{std::make_shared<host::ManualClock>()};
    host::MainLoopScope scope{loop};
    int closed = 0;
};

TEST_F(OrderlyExitOnSignal, ASignalClosesLikeTheWindowAndNothingLooksForOneMeanwhile) {
    {
        const TerminationWatch watch(loop, [&] { ++closed; });
        // Waiting for a signal keeps no timer on the loop: a still screen sleeps.
        EXPECT_FALSE(loop.nextTimerDue());
        loop.advance(1);
        EXPECT_EQ(closed, 0);
        std::raise(SIGTERM); // handled: the process goes on
        EXPECT_TRUE(loop.runUntil([&] { return closed > 0; }, 10.0));
        loop.advance(1);
        EXPECT_EQ(closed, 1);
    }
    TerminationRequest::clear();
    loop.shutDown();
}

TEST_F(OrderlyExitOnSignal, AWatchEndsWithoutASignalAndALaterOneStillSeesOne) {
    {
        const TerminationWatch first(loop, [&] { ++closed; });
    }
    std::raise(SIGINT); // before the next watch: it closes at once
    const TerminationWatch second(loop, [&] { ++closed; });
    EXPECT_TRUE(loop.runUntil([&] { return closed > 0; }, 10.0));
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace app
