#include "app/FrameLoop.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/UI.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace app {
namespace {

constexpr double displayFrame = 1.0 / 60;

// Stands in for the window: waiting moves the manual clock, showing a frame may take time.
class TestSurface final : public FrameSurface {
public:
    explicit TestSurface(host::TestMainLoop& loop) : loop_(loop) {}

    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        waits.push_back(timeoutSeconds);
        std::vector<host::InputEvent> events(pending.begin(), pending.end());
        pending.clear();
        if (events.empty() && !woken_.exchange(false) && timeoutSeconds > 0)
            loop_.clock().advance(timeoutSeconds);
        return events;
    }
    void wake() override {
        woken_ = true;
        ++wakes;
    }
    void sleep(double seconds) override { loop_.clock().advance(seconds); }
    void present(FrameComposer&, host::ui::ViewHost& ui, double) override {
        if (onPresent)
            onPresent(ui);
        ++presented;
        lastPresentAt = loop_.now();
        owesSharp = reducedPresents > 0;
        restingFrameOwed = false;
        if (reducedPresents > 0)
            --reducedPresents;
        loop_.clock().advance(drawSeconds);
    }
    bool owesSharpFrame() const override { return owesSharp; }
    std::optional<double> animationDue() const override {
        if (!animationInterval || presented == 0)
            return std::nullopt;
        if (resting)
            return restingFrameOwed ? std::optional(lastPresentAt) : std::nullopt;
        return lastPresentAt + *animationInterval;
    }
    // As the renderer does: resting, the animated parts owe the one frame that steadies them.
    void restAnimations(bool rest) override {
        restingFrameOwed = restingFrameOwed || (rest && !resting);
        resting = rest;
    }
    void releaseUnused(bool viewsShown) override {
        released.push_back(loop_.now());
        releasedWithViews.push_back(viewsShown);
    }
    bool prepareViews(FrameComposer&, host::ui::ViewHost&) override {
        if (piecesToPrepare == 0)
            return false;
        --piecesToPrepare;
        preparedAt.push_back(loop_.now());
        loop_.clock().advance(prepareSeconds);
        return piecesToPrepare > 0;
    }
    bool hasWorkAhead() const override { return workWaiting > 0; }
    void workAhead() override {
        --workWaiting;
        workedAt.push_back(loop_.now());
        loop_.clock().advance(workSeconds);
    }
    void setTextInput(bool) override {}
    host::ResizeEvent size() const override { return {320, 200, 1}; }
    double refreshSeconds() const override { return displayFrame; }
    bool presentWaitsForRefresh() const override { return false; }

    std::deque<host::InputEvent> pending;
    std::function<void(host::ui::ViewHost&)> onPresent; // looks at each frame shown
    std::vector<double> waits;
    double drawSeconds = 0;
    int presented = 0;
    // The next presents draw the views smaller, as a software renderer does while they move.
    int reducedPresents = 0;
    bool owesSharp = false;
    // What the last frame showed animates with time, due again this long after it was drawn.
    std::optional<double> animationInterval;
    double lastPresentAt = 0;
    bool resting = false;
    bool restingFrameOwed = false;
    std::atomic<int> wakes{0};
    std::vector<double> released; // when the loop asked to free what nobody shows
    std::vector<bool> releasedWithViews;
    int piecesToPrepare = 0; // pieces of work the views' next frame needs first
    double prepareSeconds = 0;
    std::vector<double> preparedAt;
    int workWaiting = 0; // pieces of work that would make later frames cheaper
    double workSeconds = 0;
    std::vector<double> workedAt;

private:
    host::TestMainLoop& loop_;
    std::atomic<bool> woken_{false};
};

// A 3D view with one box. Each advance hands its step to `onStep`, which may move the box.
class TestViewport final : public host::ui::SceneViewport {
public:
    TestViewport() {
        box->set(host::ModelComponent{host::MeshResource::generateBox(0.1f), {host::SimpleMaterial{}}});
        auto anchor = host::Entity::make("anchor");
        anchor->addChild(box);
        anchor->addChild(camera_);
        camera_->look({0, 0, 0}, {0, 0, 2}, {0, 1, 0}, nullptr);
        scene_->addAnchor(anchor);
    }
    std::shared_ptr<host::Scene> scene() const override { return scene_; }
    std::shared_ptr<host::Entity> camera() const override { return camera_; }
    host::SceneBackground background() const override { return {}; }
    void setViewSize(float, float, float) override {}
    void frame(double deltaSeconds) override {
        steps.push_back(deltaSeconds);
        if (onStep)
            onStep(deltaSeconds);
    }
    host::FrameDue secondsUntilDue() const override { return due; }

    std::shared_ptr<host::ModelEntity> box = host::ModelEntity::make("box");
    std::vector<double> steps;
    std::function<void(double)> onStep;
    host::FrameDue due; // what the view answers after a step; unknown unless a test sets it

private:
    std::shared_ptr<host::Scene> scene_ = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> camera_ = host::PerspectiveCamera::makeEntity();
};

host::PointerEvent hover() {
    host::PointerEvent event;
    event.phase = host::PointerEvent::Phase::moved;
    event.x = 5;
    event.y = 5;
    return event;
}

struct FrameLoopFixture : ::testing::Test {
    host::TestMainLoop loop;
    TestSurface surface{loop};
    std::shared_ptr<TestViewport> viewport = std::make_shared<TestViewport>();

    std::unique_ptr<host::ui::ViewHost> still() {
        return std::make_unique<host::ui::ViewHost>(host::ui::Color(host::Rgba::hex(0x336699)));
    }
    std::unique_ptr<host::ui::ViewHost> table() {
        return std::make_unique<host::ui::ViewHost>(host::ui::SceneView(viewport));
    }
    // Passes until `seconds` of the loop's clock went by; returns the frames drawn meanwhile.
    int runFor(FrameLoop& frames, double seconds) {
        const std::size_t before = frames.framesDrawn();
        const double end = loop.now() + seconds;
        while (loop.now() < end)
            frames.runPass();
        return static_cast<int>(frames.framesDrawn() - before);
    }
    // Passes until one draws a frame: the seconds of the clock that took, or infinity when none
    // did within a second.
    double secondsUntilDrawn(FrameLoop& frames) {
        const double start = loop.now();
        while (loop.now() - start < 1) {
            if (frames.runPass())
                return loop.now() - start;
        }
        return std::numeric_limits<double>::infinity();
    }
    // A timer every 10 ms from now on, as a silent audio clock keeps.
    void keepAClockTicking() {
        clockStep = [this] {
            loop.loop().postAfter(0.01, clockStep);
        };
        clockStep();
    }
    std::function<void()> clockStep;

    // Moves the box one metre over one second of the steps it is given.
    void moveForOneSecond() {
        viewport->onStep = [this, elapsed = 0.0](double step) mutable {
            elapsed = std::min(1.0, elapsed + step);
            viewport->box->setPosition({static_cast<float>(elapsed), 0, 0});
        };
    }
};

TEST_F(FrameLoopFixture, AStillScreenDrawsNoFrameAndSleepsUntilSomethingHappens) {
    auto ui = still();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    EXPECT_EQ(runFor(frames, 10), 0);
    // Nothing is due: the loop does not come round at the display's rate.
    EXPECT_GE(frames.nextWaitSeconds(), 1.0);
    EXPECT_LE(surface.waits.size(), 8u);
}

TEST_F(FrameLoopFixture, AStillTableDrawsNoFrameAndAdvancesItsViewsLessOftenTheLongerItIsStill) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    EXPECT_EQ(runFor(frames, 10), 0);
    const std::size_t stepsBefore = viewport->steps.size();
    EXPECT_EQ(runFor(frames, 10), 0);
    EXPECT_LE(viewport->steps.size() - stepsBefore, 10 / FrameLoop::longStillStepSeconds + 1);
}

TEST_F(FrameLoopFixture, AMovingViewDrawsAtTheDisplayRateUntilItStops) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    moveForOneSecond();
    surface.pending.push_back(hover());
    const int moving = runFor(frames, 1);
    EXPECT_GE(moving, 50);
    EXPECT_LE(moving, 62);
    EXPECT_FLOAT_EQ(viewport->box->position().x, 1.0f);
    // Stopped: nothing more is drawn.
    EXPECT_LE(runFor(frames, 1), 1);
    EXPECT_EQ(runFor(frames, 10), 0);
}

TEST_F(FrameLoopFixture, EventsComingFasterThanTheDisplayDoNotDrawFasterThanIt) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    // Every event moves the box, and events keep coming.
    viewport->onStep = [this](double) {
        auto position = viewport->box->position();
        viewport->box->setPosition({position.x + 0.01f, 0, 0});
    };
    const double start = loop.now();
    int drawn = 0;
    for (int i = 0; i < 100; ++i) {
        surface.pending.push_back(hover());
        drawn += frames.runPass() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 100);
    EXPECT_GE(loop.now() - start, 99 * displayFrame - 1e-9);
}

TEST_F(FrameLoopFixture, ASlowFrameAdvancesTheViewsByTheRealInterval) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    moveForOneSecond();
    surface.drawSeconds = 0.45;
    surface.pending.push_back(hover());
    int frameCount = 0;
    while (viewport->box->position().x < 1.0f && frameCount < 20)
        frameCount += frames.runPass() ? 1 : 0;
    // A one-second move at 0.45 s a frame ends within the third frame after it starts.
    EXPECT_LE(frameCount, 4);
}

TEST_F(FrameLoopFixture, AStallAdvancesTheViewsByAtMostTheLongestStep) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    moveForOneSecond();
    surface.drawSeconds = 30;
    surface.pending.push_back(hover());
    while (!frames.runPass()) {
    }
    frames.runPass();
    EXPECT_LE(viewport->steps.back(), FrameLoop::longestStepSeconds);
    EXPECT_GT(viewport->steps.back(), 0.5);
}

TEST_F(FrameLoopFixture, StillViewsKeepAdvancingSoThatAWaitCountedInStepsEnds) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    // The box jumps once two seconds of steps have passed, and nothing changes before.
    viewport->onStep = [this, waited = 0.0](double step) mutable {
        waited += step;
        if (waited >= 2.0)
            viewport->box->setPosition({0.5f, 0, 0});
    };
    runFor(frames, 2.2);
    EXPECT_FLOAT_EQ(viewport->box->position().x, 0.5f);
}

TEST_F(FrameLoopFixture, AStillTableThatIsDueForNothingIsNotSteppedAtAll) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    viewport->due = host::notDue;
    runFor(frames, 1);
    const std::size_t stepsBefore = viewport->steps.size();
    const std::size_t wakesBefore = surface.waits.size();
    EXPECT_EQ(runFor(frames, 60), 0);
    EXPECT_EQ(viewport->steps.size(), stepsBefore);
    EXPECT_LE(surface.waits.size() - wakesBefore, 8u) << "the loop sleeps, it does not come round";
}

// A game's pause counted in step time (three seconds before a bot's move shows) is stepped
// when it ends, not before, and is credited with the whole time it slept.
TEST_F(FrameLoopFixture, AStillTableIsSteppedWhenItsPauseEndsAndThePauseTakesItsRealTime) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    viewport->due = host::notDue;
    runFor(frames, 1);
    std::optional<double> pauseLeft;
    std::vector<double> stepTimes;
    double movedAt = 0;
    viewport->onStep = [&](double step) {
        stepTimes.push_back(loop.now());
        if (!pauseLeft)
            return;
        *pauseLeft -= step;
        if (*pauseLeft <= 1e-9) {
            pauseLeft.reset();
            movedAt = loop.now();
            viewport->box->setPosition({0.4f, 0, 0});
        }
        viewport->due = pauseLeft ? host::FrameDue(*pauseLeft) : host::FrameDue(host::notDue);
    };
    double pauseStart = 0;
    // The pause starts in a job, as a bot's answer arrives; the table says at once what is left.
    loop.loop().postAfter(2, [&] {
        pauseStart = loop.now();
        pauseLeft = 3.0;
        viewport->due = *pauseLeft;
    });
    surface.pending.push_back(hover()); // the timer is set while a pass handles an event
    frames.runPass();
    EXPECT_EQ(runFor(frames, 6), 1) << "only the end of the pause changes the picture";
    ASSERT_GT(movedAt, 0);
    EXPECT_NEAR(movedAt - pauseStart, 3.0, FrameLoop::jobLookSeconds + displayFrame);
    const auto duringPause = std::count_if(stepTimes.begin(), stepTimes.end(), [&](double t) {
        return t > pauseStart + FrameLoop::jobLookSeconds + 1e-9 && t < movedAt;
    });
    EXPECT_EQ(duringPause, 0) << "nothing is stepped while the pause runs";
}

// A caret that blinks (or a pulse that steps) changes the table now and then and says when it
// changes next: each change is drawn at its time and the loop sleeps until the next one, rather
// than running at the display's rate after each as it does while something moves.
TEST_F(FrameLoopFixture, AViewThatChangesAtItsOwnTimesIsDrawnThenAndTheLoopSleepsInBetween) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    constexpr double period = 0.8;
    viewport->due = period;
    double sinceBlink = 0;
    int blinks = 0;
    viewport->onStep = [&](double step) {
        sinceBlink += step;
        if (sinceBlink >= period - 1e-9) {
            sinceBlink = 0;
            ++blinks;
            viewport->box->setPosition({blinks % 2 == 0 ? 0.0f : 0.2f, 0, 0});
        }
        viewport->due = std::max(period - sinceBlink, 0.0);
    };
    runFor(frames, 1);
    const int blinksBefore = blinks;
    const std::size_t passesBefore = surface.waits.size();
    const int drawn = runFor(frames, 8);
    const int blinked = blinks - blinksBefore;
    EXPECT_GE(blinked, 9);
    EXPECT_EQ(drawn, blinked) << "each blink is drawn once";
    EXPECT_LE(surface.waits.size() - passesBefore, static_cast<std::size_t>(3 * blinked))
        << "the loop comes round for each blink, not at the display's rate after it";
}

TEST_F(FrameLoopFixture, AnAnimationStartedByAJobWakesAStillTableAndStartsFromItsFirstFrame) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    viewport->due = host::notDue;
    runFor(frames, 3);
    std::vector<double> animationSteps;
    // A move from the network arrives after long stillness and slides the box for a second.
    loop.loop().postAfter(5, [&] {
        viewport->due = 0.0;
        viewport->onStep = [&, elapsed = 0.0](double step) mutable {
            animationSteps.push_back(step);
            elapsed = std::min(1.0, elapsed + step);
            viewport->box->setPosition({static_cast<float>(elapsed), 0, 0});
            if (elapsed >= 1.0)
                viewport->due = host::notDue;
        };
    });
    surface.pending.push_back(hover());
    frames.runPass();
    const int drawn = runFor(frames, 7);
    ASSERT_FALSE(animationSteps.empty());
    EXPECT_LE(animationSteps.front(), FrameLoop::jobLookSeconds + 1e-9)
        << "the time the table slept is not thrown into the animation";
    EXPECT_FLOAT_EQ(viewport->box->position().x, 1.0f);
    EXPECT_GE(drawn, 40) << "the animation is drawn at the display's rate";
    const std::size_t stepsAfter = viewport->steps.size();
    EXPECT_EQ(runFor(frames, 20), 0);
    EXPECT_EQ(viewport->steps.size(), stepsAfter) << "still again, the table sleeps again";
}

TEST_F(FrameLoopFixture, AViewDrawnSmallerWhileItMovedGetsOneSharpFrameOnceStill) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    surface.reducedPresents = 1;
    viewport->box->setPosition({0.3f, 0, 0});
    const int before = surface.presented;
    frames.runPass();
    EXPECT_EQ(surface.presented - before, 1); // the change, drawn smaller
    EXPECT_EQ(runFor(frames, FrameLoop::sharpAfterSeconds * 0.5), 0);
    EXPECT_EQ(runFor(frames, 1), 1); // then the same drawn sharp, once still for a moment
    EXPECT_FALSE(surface.owesSharp);
    EXPECT_EQ(runFor(frames, 3), 0);
}

// Water over a still table: drawn again each time it is due, never faster than the display,
// and not at all once nothing on screen animates.
TEST_F(FrameLoopFixture, PartsThatAnimateWithTimeAreDrawnWhenDueAndNoMoreOften) {
    struct Case {
        double interval;
        int least, most; // frames in two seconds
    };
    for (const Case c : {Case{0.1, 19, 21}, Case{0.0, 110, 121}}) {
        auto ui = table();
        FrameLoop frames(surface, loop.loop(), *ui);
        viewport->due = host::notDue;
        surface.animationInterval.reset();
        runFor(frames, 3);
        EXPECT_EQ(runFor(frames, 2), 0) << "nothing animates: still";
        surface.animationInterval = c.interval;
        surface.pending.push_back(hover()); // a frame that shows the animated parts
        frames.runPass();
        const int drawn = runFor(frames, 2);
        EXPECT_GE(drawn, c.least) << "every " << c.interval << " s";
        EXPECT_LE(drawn, c.most) << "every " << c.interval << " s";
        surface.animationInterval.reset();
        runFor(frames, 1);
        EXPECT_EQ(runFor(frames, 5), 0) << "the animated parts gone, still again";
    }
}

// A pulsing glow on a table nobody touches: drawn while input is recent, resting (one frame to
// steady it, then none) after the rest delay, and pulsing again from the next input.
TEST_F(FrameLoopFixture, PartsThatAnimateWithTimeRestWhileNoInputComes) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    viewport->due = host::notDue;
    surface.animationInterval = 0.1;
    surface.pending.push_back(hover());
    frames.runPass();
    const double touched = loop.now();
    const int moving = runFor(frames, FrameLoop::restAnimationsAfterSeconds - 1);
    EXPECT_GE(moving, 85) << "every 0.1 s while input is recent";
    EXPECT_FALSE(surface.resting);
    runFor(frames, touched + FrameLoop::restAnimationsAfterSeconds + 0.2 - loop.now());
    EXPECT_TRUE(surface.resting);
    EXPECT_FALSE(surface.restingFrameOwed) << "the steady look was drawn";
    const std::size_t passes = surface.waits.size();
    EXPECT_EQ(runFor(frames, 60), 0) << "resting: nothing is drawn";
    EXPECT_LT(surface.waits.size() - passes, 30u) << "and the loop sleeps";

    surface.pending.push_back(hover());
    frames.runPass();
    EXPECT_FALSE(surface.resting);
    EXPECT_GE(runFor(frames, 2), 18) << "input brings the pulses back";
}

TEST_F(FrameLoopFixture, ATimerDueLaterWakesTheLoopAtItsTime) {
    auto ui = still();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    // Set while a pass handles an event, as the application's own timers are.
    bool ran = false;
    const double start = loop.now();
    loop.loop().postAfter(3, [&] { ran = true; });
    surface.pending.push_back(hover());
    frames.runPass();
    EXPECT_NEAR(frames.nextWaitSeconds(), 3, 1e-9);
    frames.runPass();
    EXPECT_TRUE(ran);
    EXPECT_NEAR(loop.now(), start + 3, 1e-9);
}

TEST_F(FrameLoopFixture, APostFromAnotherThreadWakesTheLoop) {
    auto ui = still();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    bool ran = false;
    std::thread worker([&] { loop.loop().post([&] { ran = true; }); });
    worker.join();
    EXPECT_EQ(surface.wakes.load(), 1);
    const double before = loop.now();
    frames.runPass();
    EXPECT_TRUE(ran);
    EXPECT_EQ(loop.now(), before); // woken, not timed out
}

TEST_F(FrameLoopFixture, AViewChangedByAJobFromAnotherThreadIsDrawnSoon) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    std::thread worker([&] { loop.loop().post([&] { viewport->box->setPosition({0.2f, 0, 0}); }); });
    worker.join();
    EXPECT_LE(secondsUntilDrawn(frames), FrameLoop::jobLookSeconds + 1e-9);
}

TEST_F(FrameLoopFixture, JobsRunningOftenDoNotAdvanceStillViewsAsOften) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 6);
    keepAClockTicking();
    surface.pending.push_back(hover());
    const std::size_t stepsBefore = viewport->steps.size();
    EXPECT_EQ(runFor(frames, 1), 0);
    EXPECT_LE(viewport->steps.size() - stepsBefore, 1 / FrameLoop::jobLookSeconds + 2);
}

// A still table due for nothing is not advanced by jobs that leave it as it is (a silent sound
// clock, a heartbeat); a job that changes what it shows is drawn soon, without a step.
TEST_F(FrameLoopFixture, JobsThatLeaveATableDueForNothingAsItIsDoNotAdvanceIt) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    viewport->due = host::notDue;
    runFor(frames, 2);
    keepAClockTicking();
    const std::size_t stepsBefore = viewport->steps.size();
    EXPECT_EQ(runFor(frames, 10), 0);
    EXPECT_EQ(viewport->steps.size(), stepsBefore);

    loop.loop().post([&] { viewport->box->setPosition({0.3f, 0, 0}); });
    EXPECT_LE(secondsUntilDrawn(frames), FrameLoop::jobLookSeconds + 1e-9);
}

// A table left on a still screen: no frame follows that would free what it held on the GPU, so
// the loop asks the surface to, soon after the work that let go of it, and not again while
// nothing happens.
TEST_F(FrameLoopFixture, WhatALeftTableHeldIsFreedSoonOnAStillScreenAndNotAskedForAgain) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 2);
    ui->setRoot(host::ui::Color(host::Rgba::hex(0x336699))); // Home: the table goes
    runFor(frames, 1);
    const std::size_t afterLeaving = surface.released.size();
    ASSERT_GE(afterLeaving, 1u);
    EXPECT_FALSE(surface.releasedWithViews.back()) << "no table is shown: its shaders may go too";
    EXPECT_EQ(runFor(frames, 20), 0);
    EXPECT_EQ(surface.released.size(), afterLeaving) << "nothing happened that could have let go of anything";

    // A job that drops the last of a table (its loader, its sounds) is followed by a release
    // within the interval, even though the screen stays still.
    // (Set while a pass handles an event, as the application's own timers are.)
    const double ran = loop.now() + 0.5;
    loop.loop().postAfter(0.5, [] {});
    surface.pending.push_back(hover());
    EXPECT_EQ(runFor(frames, 3), 0);
    ASSERT_GT(surface.released.size(), afterLeaving);
    EXPECT_GE(surface.released.back(), ran);
    EXPECT_LE(surface.released.back() - ran, FrameLoop::releaseEverySeconds + 1e-9);
}

TEST_F(FrameLoopFixture, WorkThatMakesLaterFramesCheaperWaitsUntilTheTableIsStillThenRunsPieceAfterPiece) {
    auto ui = table();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    surface.workWaiting = 3;
    surface.workSeconds = 0.2;
    moveForOneSecond();
    surface.pending.push_back(hover());
    double lastFrame = 0;
    frames.afterFrame = [&] {
        lastFrame = loop.now();
    };
    EXPECT_GE(runFor(frames, 1), 50) << "the animation draws at the display's rate meanwhile";
    EXPECT_TRUE(surface.workedAt.empty()) << "no piece while the view moves";
    runFor(frames, 2);
    ASSERT_EQ(surface.workedAt.size(), 3u);
    EXPECT_GE(surface.workedAt.front(), lastFrame + FrameLoop::quietSeconds - 1e-9);
    for (std::size_t i = 1; i < surface.workedAt.size(); ++i) {
        EXPECT_NEAR(surface.workedAt[i] - surface.workedAt[i - 1], surface.workSeconds, 1e-9)
            << "no wait between pieces";
    }
    // Done: the still table sleeps again, coming round no more often than its still steps.
    const std::size_t passesBefore = surface.waits.size();
    EXPECT_EQ(runFor(frames, 10), 0);
    EXPECT_LE(surface.waits.size() - passesBefore, 10 / FrameLoop::stillStepSeconds + 2);
}

TEST_F(FrameLoopFixture, ATableIsPreparedPieceByPieceBeforeItsFirstFrameAndItsOpeningStartsWithThatFrame) {
    auto ui = table();
    surface.piecesToPrepare = 4;
    surface.prepareSeconds = 0.3;
    moveForOneSecond(); // the table's opening: a one-second move from its first step
    float shownAt = -1;
    FrameLoop frames(surface, loop.loop(), *ui);
    frames.afterFrame = [&] {
        if (shownAt < 0)
            shownAt = viewport->box->position().x;
    };
    while (surface.presented == 0 && loop.now() < 10)
        frames.runPass();
    ASSERT_EQ(surface.preparedAt.size(), 4u) << "every piece before the first frame";
    EXPECT_EQ(surface.piecesToPrepare, 0);
    for (std::size_t i = 1; i < surface.preparedAt.size(); ++i) {
        EXPECT_NEAR(surface.preparedAt[i] - surface.preparedAt[i - 1], surface.prepareSeconds, 1e-9)
            << "no wait between pieces";
    }
    EXPECT_LT(shownAt, 0.05f) << "the first frame shows the opening's start, not 1.2 s into it";
    // The opening then plays in real time: done about a second after the first frame.
    runFor(frames, 0.8);
    EXPECT_LT(viewport->box->position().x, 1.0f);
    runFor(frames, 0.4);
    EXPECT_FLOAT_EQ(viewport->box->position().x, 1.0f);
}

TEST_F(FrameLoopFixture, AChangeOfTheTwoDimensionalTreeDrawsAFrame) {
    auto ui = still();
    FrameLoop frames(surface, loop.loop(), *ui);
    runFor(frames, 1);
    ui->setRoot(host::ui::Color(host::Rgba::hex(0x996633)).frame(50, 50));
    EXPECT_TRUE(frames.runPass());
    EXPECT_EQ(runFor(frames, 5), 0);
}

// A click's answer is drawn by the click's own pass, and a job posted as that answer appears runs
// only after its frame: "Play" shows a cheap first frame before the job that brings the heavy rest.
TEST_F(FrameLoopFixture, AJobPostedAsAClicksAnswerAppearsRunsAfterTheFrameThatShowsIt) {
    using namespace host::ui;
    auto& mainLoop = loop.loop();
    auto ui = std::make_unique<ViewHost>(Component("Clicked", [&mainLoop](Context& context) {
        auto step = context.state(0);
        if (step.get() == 0)
            return View(Button("Play", [step] { step.set(1); }).frame(320, 200));
        if (step.get() == 1) {
            return View(Text("quick").accessibilityIdentifier("quick").onAppear(
                [step, &mainLoop] { mainLoop.post([step] { step.set(2); }); }));
        }
        return View(Text("heavy").accessibilityIdentifier("heavy"));
    }));
    FrameLoop frames(surface, mainLoop, *ui);
    runFor(frames, 1);
    std::vector<std::string> shown;
    surface.onPresent = [&shown](ViewHost& host) {
        shown.push_back(host.find("quick") ? "quick" : host.find("heavy") ? "heavy" : "other");
    };
    host::PointerEvent press;
    press.x = 160;
    press.y = 100;
    host::PointerEvent release = press;
    release.phase = host::PointerEvent::Phase::up;
    surface.pending = {press, release};
    EXPECT_TRUE(frames.runPass());
    runFor(frames, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"quick", "heavy"}));
}

} // namespace
} // namespace app
