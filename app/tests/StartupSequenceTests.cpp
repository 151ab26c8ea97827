/*
 * Checks the way from intro and logo over the splash to the game, and the two views whose endings
 * drive its first steps. The sequence tests send the signals directly and run the loop until the
 * database has been opened; the view tests move a manual clock, click, and count the calls of the
 * finished callback. A signal counts only in its own phase, so repeated or late ones must change
 * nothing, and the game phase is reached only through the opening of the database.
 */
#include "app/StartupSequence.hpp"
#include "app/StartupViews.hpp"
#include "app/StatisticsDatabase.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <unistd.h>

namespace app {
namespace {

host::PointerEvent pointer(host::PointerEvent::Phase phase, float x, float y) {
    host::PointerEvent event;
    event.phase = phase;
    event.x = x;
    event.y = y;
    return event;
}

// A click in the middle of the window.
void click(host::ui::ViewHost& ui) {
    // The middle of an 800 by 600 host, the size the view tests use; both events are at the same
    // point.
    ui.handle(pointer(host::PointerEvent::Phase::down, 400, 300));
    ui.handle(pointer(host::PointerEvent::Phase::up, 400, 300));
}

// Counts openings through a shared integer, so every copy of the opener adds to the number the
// test reads.
struct CountingOpener {
    std::shared_ptr<int> opened = std::make_shared<int>(0);
    StartupSequence::DatabaseOpener opener() const {
        // The lambda captures this copy and not `this`, so it stays valid without the
        // CountingOpener.
        auto count = opened;
        return [count] {
            ++*count;
            return platform::AppDatabase::inMemory({});
        };
    }
};

TEST(StartupSequence, PhasesMoveForwardOnceAndOpenTheDatabaseOnce) {
    host::TestMainLoop loop;
    CountingOpener opener;
    auto sequence = std::make_shared<StartupSequence>(StartupPhase::intro, opener.opener());

    sequence->logoFinished(); // not the current phase: ignored
    EXPECT_EQ(sequence->phase(), StartupPhase::intro);
    sequence->introFinished();
    sequence->introFinished(); // a second signal changes nothing
    EXPECT_EQ(sequence->phase(), StartupPhase::logo);
    sequence->logoFinished();
    sequence->logoFinished(); // the skipping tap and the logo's own timer both finish
    EXPECT_EQ(sequence->phase(), StartupPhase::splashScreen);

    sequence->splashShown();
    // Two signals, yet the count below must be 1: the second must not start another opening.
    sequence->splashShown();
    ASSERT_TRUE(loop.runUntilSettled());
    EXPECT_EQ(sequence->phase(), StartupPhase::game);
    EXPECT_TRUE(sequence->database().has_value());
    EXPECT_EQ(*opener.opened, 1);

    sequence->introFinished();
    EXPECT_EQ(sequence->phase(), StartupPhase::game);
}

TEST(StartupSequence, TheDatabaseOpenedAheadIsOpenedAtOnceAndHandedOverWhenAsked) {
    // Fulfilled from inside the opening. The test thread is blocked in wait_for at that time, so
    // the opening must be running on another thread; the 30 seconds only keep a failure from
    // hanging.
    std::promise<void> started;
    auto opened = std::make_shared<int>(0);
    auto opener = openAhead([opened, &started] {
        ++*opened;
        started.set_value();
        return platform::AppDatabase::inMemory({});
    });
    // The opening runs without anyone asking for it yet.
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);

    host::TestMainLoop loop;
    auto sequence = std::make_shared<StartupSequence>(StartupPhase::splashScreen, opener);
    sequence->splashShown();
    ASSERT_TRUE(loop.runUntilSettled());
    EXPECT_EQ(sequence->phase(), StartupPhase::game);
    EXPECT_TRUE(sequence->database().has_value());
    // Still 1: the sequence took the result of the opening already begun and did not open again.
    EXPECT_EQ(*opened, 1);
}

TEST(StartupSequence, AnOpeningAheadThatFailsFailsWhereTheDatabaseIsAskedFor) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    // openAhead itself must not throw; the exception waits for whoever calls the opener.
    auto opener = openAhead([]() -> platform::AppDatabase { throw std::runtime_error("disk gone"); });
    EXPECT_THROW(opener(), std::runtime_error);
}

TEST(StartupSequence, SkippingTheIntroStartsAtTheSplash) {
    host::TestMainLoop loop;
    CountingOpener opener;
    StartupSequence skipped(StartupPhase::splashScreen, opener.opener());
    EXPECT_EQ(skipped.phase(), StartupPhase::splashScreen);
    // Nobody starts in the game phase: the database is always opened first.
    StartupSequence tooFar(StartupPhase::game, opener.opener());
    EXPECT_EQ(tooFar.phase(), StartupPhase::splashScreen);
}

// The logo's timings on the manual clock: done at 2.1 s, or 0.35 s after a click.
TEST(IntroLogoView, FinishesAtItsTimeOrSoonAfterAClick) {
    struct Case {
        std::optional<double> clickAt;
        double finishedBy;
    };
    // The click at 0.5 plus 0.35 gives 0.85; without a click the logo runs its full 2.1.
    for (const Case& c : {Case{std::nullopt, 2.1}, Case{0.5, 0.85}}) {
        host::TestMainLoop loop;
        int finished = 0;
        host::ui::ViewHost ui(IntroLogoView([&] { ++finished; }), {800, 600});
        ui.render();
        double time = 0;
        const double step = 0.05;
        bool clicked = false;
        while (time < 3.0) {
            if (c.clickAt && !clicked && time >= *c.clickAt) {
                clicked = true;
                click(ui);
            }
            loop.advance(step);
            time += step;
            ui.render();
            if (finished)
                break;
        }
        // At least once, not exactly once: the click and the logo's timer may both report, and the
        // sequence ignores the repeat.
        EXPECT_GE(finished, 1);
        // The end is noticed only after a whole step of 0.05, and the click too waits for a step,
        // so a little over two steps is allowed.
        EXPECT_NEAR(time, c.finishedBy, 0.11);
    }
}

// The intro cannot be skipped before it has once played to its end; afterwards a click ends it.
TEST(IntroTitleView, FirstPlayingCannotBeSkippedLaterOnesCan) {
    host::TestMainLoop loop;
    const host::testing::TemporaryFolder folder("playden-intro");
    auto defaults = std::make_shared<host::KeyValueStore>(folder / "defaults.json");
    int finished = 0;
    {
        // The first view is gone before the second is made; only `defaults` links the two
        // playings.
        host::ui::ViewHost ui(IntroTitleView(defaults, [&] { ++finished; }), {800, 600});
        ui.render();
        click(ui);
        EXPECT_EQ(finished, 0);
        loop.advance(introDurationSeconds + 0.1);
        EXPECT_EQ(finished, 1);
        // The full playing stores this, and it is what makes the next intro skippable.
        EXPECT_EQ(defaults->boolValue("firstTimePlaying"), false);
    }
    host::ui::ViewHost ui(IntroTitleView(defaults, [&] { ++finished; }), {800, 600});
    ui.render();
    click(ui);
    // The clock has not moved since the second view appeared, so only the click can have raised
    // the count from 1 to 2.
    EXPECT_EQ(finished, 2);
}

} // namespace
} // namespace app
