#include "app/FrameLoop.hpp"

#include "host/async/MainLoopWake.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace app {
namespace {

// The longest single wait: nothing is due, but a loop that never wakes is harder to reason
// about than one that looks round once in a while.
constexpr double longestWaitSeconds = 10.0;

} // namespace

// Lets other threads wake the loop while it exists, and never after.
struct FrameLoop::Waker {
    std::mutex mutex;
    FrameSurface* surface = nullptr;
    void wake() {
        std::lock_guard lock(mutex);
        if (surface != nullptr)
            surface->wake();
    }
};

FrameLoop::FrameLoop(FrameSurface& surface, host::MainLoop& mainLoop, host::ui::ViewHost& ui)
    : surface_(surface), mainLoop_(mainLoop), ui_(ui), waker_(std::make_shared<Waker>()) {
    const host::ResizeEvent size = surface_.size();
    ui_.resize({static_cast<double>(size.width), static_cast<double>(size.height)}, size.pixelScale);
    waker_->surface = &surface_;
    host::setWakeHandler(mainLoop_, [waker = waker_] { waker->wake(); });
    lastStep_ = mainLoop_.now();
    lastTouch_ = lastStep_;
}

FrameLoop::~FrameLoop() {
    host::setWakeHandler(mainLoop_, nullptr);
    std::lock_guard lock(waker_->mutex);
    waker_->surface = nullptr;
}

void FrameLoop::reportStatistics(double periodSeconds, std::function<void(const std::string&)> report) {
    statistics_.emplace(periodSeconds, std::move(report));
}

void FrameLoop::run() {
    while (running_)
        runPass();
}

bool FrameLoop::runPass() {
    const auto [events, waited] = waitForEvents();
    const double start = passStart_;
    const PassStart woke = catchUpAsleepViews(start, events);

    const bool input = handleEvents(events);
    if (surface_.takeLostPicture())
        composer_.invalidateLayer();
    const bool jobsRan = runJobs(woke.asleep);
    if (input) {
        releaseOwed_ = true;
        lastInput_ = start;
        lastTouch_ = start;
    }

    const double now = mainLoop_.now();
    surface_.restAnimations(now - lastTouch_ >= restAnimationsAfterSeconds);
    const FrameChanges looked = lookAfterJobs(now, woke.asleep);
    // A catch-up this pass was the views' still step.
    const bool stillStep = hadViews_ && now >= nextStillStep_ && !(woke.catchUp && !jobsRan);
    FrameChanges changes = advanceViews(now, input || viewsActive(now) || stillStep);
    changes.layerRedrawn = changes.layerRedrawn || woke.caughtUp.layerRedrawn;
    changes.viewsChanged = changes.viewsChanged || woke.caughtUp.viewsChanged || looked.viewsChanged;

    const bool draw = drawOrTidy(now, start, changes);
    const double end = mainLoop_.now();
    wait_ = waitAfterPass(end, draw);
    if (statistics_)
        statistics_->pass(start, end, waited, draw);
    return draw;
}

std::pair<std::vector<host::InputEvent>, double> FrameLoop::waitForEvents() {
    // A frame drawn lets the next one start one display refresh later at the soonest, even
    // when events keep coming (a fast mouse), unless showing it waited for the display.
    double wait = wait_;
    if (const double early = nextFrameAt_ - mainLoop_.now(); early > 0) {
        surface_.sleep(early);
        wait = std::max(0.0, wait - early);
    }
    const double before = mainLoop_.now();
    auto events = surface_.waitEvents(wait);
    passStart_ = mainLoop_.now();
    return {std::move(events), passStart_ - before};
}

FrameLoop::PassStart FrameLoop::catchUpAsleepViews(double start,
                                                   const std::vector<host::InputEvent>& events) {
    // Views asleep until a deadline take the time that passed before whatever woke the loop
    // acts on them: what it starts then starts fresh.
    // They are credited with at most the time they asked to sleep: a stall beyond it throws
    // nothing forward. Jobs coming often (a clock timer) catch them up no more often than jobs
    // are looked at.
    // Views due for nothing are credited with none of it: whatever wakes them starts from now.
    PassStart pass;
    const auto timer = mainLoop_.nextTimerDue();
    const bool jobsWaiting = mainLoop_.hasReadyWork() || (timer && *timer <= start);
    const bool woken =
        !events.empty() || start >= nextStillStep_ || (jobsWaiting && start - lastStep_ >= jobLookSeconds);
    pass.asleep = hadViews_ && viewsAsleep_ && viewsRunning_ && !viewsActive(start);
    if (pass.asleep && asleepForGood_)
        lastStep_ = std::max(lastStep_, start);
    pass.catchUp = woken && pass.asleep && !asleepForGood_ && start > lastStep_;
    if (pass.catchUp)
        pass.caughtUp = stepViews(start, std::min(start - lastStep_, asleepFor_));
    return pass;
}

bool FrameLoop::runJobs(bool asleep) {
    // A job may have changed a view (a move from the network, a finished load): the views
    // look again soon, however often jobs run.
    // Views due for nothing are only looked at: a job (a clock of the sound, a network
    // heartbeat) seldom changes them, and one that does makes them due or look different.
    if (mainLoop_.runOnce() == 0)
        return false;
    if (asleep && asleepForGood_) {
        lookOwed_ = true;
    } else {
        nextStillStep_ = std::min(nextStillStep_, lastStep_ + jobLookSeconds);
    }
    releaseOwed_ = true;
    return true;
}

FrameChanges FrameLoop::lookAfterJobs(double now, bool asleep) {
    FrameChanges looked;
    if (lookOwed_ && !(asleep && asleepForGood_))
        lookOwed_ = false;
    if (!lookOwed_ || now < lastLook_ + jobLookSeconds)
        return looked;
    lookOwed_ = false;
    lastLook_ = now;
    looked = composer_.look(ui_);
    const bool due = !looked.viewsDue || !std::isinf(*looked.viewsDue);
    if (looked.viewsChanged) {
        lastViewChange_ = now;
        changeAtItsTime_ = false;
    }
    if (looked.viewsChanged || due)
        nextStillStep_ = now;
    return looked;
}

FrameChanges FrameLoop::advanceViews(double now, bool advance) {
    // The views advance at once after input, at the display's rate while they move, and every
    // so often while still (or when next due); each time by the real time since they last
    // advanced.
    if (advance) {
        double step = std::clamp(now - lastStep_, 0.0, longestStepSeconds);
        // Views that were not running start with one display frame, not the time since
        // others last ran.
        if (!viewsRunning_)
            step = std::min(step, surface_.refreshSeconds());
        return stepViews(now, step);
    }
    FrameChanges changes = composer_.advance(ui_, 0, false);
    hadViews_ = changes.hasViews;
    viewsRunning_ = hadViews_ && viewsRunning_;
    if (changes.viewsChanged) {
        lastViewChange_ = now;
        changeAtItsTime_ = false;
    }
    return changes;
}

bool FrameLoop::drawOrTidy(double now, double start, const FrameChanges& changes) {
    // A view drawn smaller while it moved is drawn sharp once it has stopped for a moment (a
    // pause between two steps of an animation is not worth a whole sharp frame).
    const bool sharpen = surface_.owesSharpFrame() && now - lastViewChange_ >= sharpAfterSeconds;
    // Parts that animate with time are drawn again when due, though nothing else changed.
    const std::optional<double> animationDue = surface_.animationDue();
    const bool animate = animationDue && now >= *animationDue;
    bool draw = changes.any() || sharpen || frameOwed_ || animate;
    // A table about to show first has its programs built, a piece per pass, while the screen
    // keeps the last frame (its loading screen). The time that takes does not count for its
    // views, so that its opening starts with its first frame rather than where that time left it.
    bool preparing = false;
    if (draw) {
        const double before = mainLoop_.now();
        preparing = surface_.prepareViews(composer_, ui_);
        lastStep_ += mainLoop_.now() - before;
    }
    if (preparing) {
        draw = false;
        frameOwed_ = true;
    }
    if (draw) {
        frameOwed_ = false;
        surface_.present(composer_, ui_, now);
        ++framesDrawn_;
        if (afterFrame)
            afterFrame();
        nextFrameAt_ = surface_.presentWaitsForRefresh() ? 0 : start + surface_.refreshSeconds();
        releaseOwed_ = true;
    } else if (preparing) {
        // This pass built its piece; the frame follows once the views are ready.
    } else if (releaseOwed_ && now >= lastRelease_ + releaseEverySeconds) {
        surface_.releaseUnused(hadViews_);
        releaseOwed_ = false;
        lastRelease_ = now;
    } else if (stillForWorkAhead(now)) {
        surface_.workAhead();
    }
    return draw;
}

FrameChanges FrameLoop::stepViews(double now, double step) {
    const FrameChanges changes = composer_.advance(ui_, step, true);
    ++viewSteps_;
    lastStep_ = now;
    hadViews_ = changes.hasViews;
    viewsRunning_ = hadViews_;
    // Views that tell when they are next due sleep until then (at least one display frame
    // away); the others are advanced every so often, less often the longer they are still.
    viewsAsleep_ = changes.viewsDue.has_value();
    asleepForGood_ = viewsAsleep_ && std::isinf(*changes.viewsDue);
    if (changes.viewsChanged) {
        lastViewChange_ = now;
        // A change after which the views are next due later than the next frame (a caret that
        // blinked, a pulse that stepped) keeps no display-rate loop running: nothing moves
        // until then.
        changeAtItsTime_ = viewsAsleep_ && *changes.viewsDue > surface_.refreshSeconds();
    }
    if (viewsAsleep_) {
        const double sleep = std::max(*changes.viewsDue, surface_.refreshSeconds());
        nextStillStep_ = now + sleep;
        asleepFor_ = std::isinf(sleep) ? longestStepSeconds : sleep;
    } else {
        nextStillStep_ =
            now + (now - lastViewChange_ < longStillAfterSeconds ? stillStepSeconds : longStillStepSeconds);
    }
    return changes;
}

bool FrameLoop::viewsActive(double now) const {
    return hadViews_ && !changeAtItsTime_ && now - lastViewChange_ < quietSeconds;
}

bool FrameLoop::stillForWorkAhead(double now) const {
    // Input may have started something that shows only at the views' next step.
    const bool quiet = !viewsActive(now) && now - lastInput_ >= quietSeconds;
    return quiet && surface_.hasWorkAhead() && !ui_.needsFrame() && !surface_.owesSharpFrame();
}

double FrameLoop::waitAfterPass(double now, bool drew) const {
    if (!running_ || mainLoop_.hasReadyWork() || frameOwed_)
        return 0;
    if (ui_.needsFrame() || viewsActive(now) || surface_.owesSharpFrame()) {
        // Moving: one pass per display refresh. A swap that waits for the display has
        // already spent the interval; otherwise sleep what is left of it.
        if (drew && surface_.presentWaitsForRefresh())
            return 0;
        return std::max(0.0, passStart_ + surface_.refreshSeconds() - now);
    }
    if (stillForWorkAhead(now))
        return 0;
    double wait = longestWaitSeconds;
    if (hadViews_)
        wait = std::min(wait, nextStillStep_ - now);
    if (const auto due = mainLoop_.nextTimerDue())
        wait = std::min(wait, *due - now);
    // Never sooner than the display's next frame, where they are due every frame.
    if (const auto due = surface_.animationDue())
        wait = std::min(wait, std::max(*due - now, passStart_ + surface_.refreshSeconds() - now));
    if (releaseOwed_)
        wait = std::min(wait, lastRelease_ + releaseEverySeconds - now);
    if (lookOwed_)
        wait = std::min(wait, lastLook_ + jobLookSeconds - now);
    return std::max(0.0, wait);
}

bool FrameLoop::handleEvents(const std::vector<host::InputEvent>& events) {
    for (const host::InputEvent& event : events) {
        if (const auto* resize = std::get_if<host::ResizeEvent>(&event)) {
            ui_.resize({static_cast<double>(resize->width), static_cast<double>(resize->height)},
                       resize->pixelScale);
            composer_.invalidateLayer();
            continue;
        }
        if (const auto* lifecycle = std::get_if<host::LifecycleEvent>(&event)) {
            if (lifecycle->kind == host::LifecycleEvent::Kind::closeRequested) {
                if (!onCloseRequested || onCloseRequested())
                    running_ = false;
            } else if (onLifecycle) {
                onLifecycle(lifecycle->kind);
            }
            continue;
        }
        router_.route(ui_, event);
    }
    if (ui_.wantsTextInput() != textInputOn_) {
        textInputOn_ = ui_.wantsTextInput();
        surface_.setTextInput(textInputOn_);
    }
    return !events.empty();
}

} // namespace app
