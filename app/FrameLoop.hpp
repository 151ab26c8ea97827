#pragma once

#include "app/FrameComposer.hpp"
#include "app/FrameStatistics.hpp"
#include "app/FrameSurface.hpp"
#include "app/InputRouter.hpp"

#include "host/async/MainLoop.hpp"
#include "host/ui/ViewHost.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace app {

// The application's frame: window events (2D tree first, then the 3D view), one pump of the
// main loop, the viewports' update by the real time that passed, and a frame drawn only
// when something on screen changed.
//
// When nothing moves the loop sleeps in the surface's event wait until an event, the next
// main-loop timer, or a post from another thread (which wakes it). While a 3D view changes
// it runs at the display's rate (a view drawn smaller while it moved gets one sharp frame once
// it stops), unless the views say after the change that they are next due later than the next
// frame (a blinking caret): then it sleeps until then. Once the views have been still for a moment, views
// that tell when they are next due (every part of them answers) are stepped only then; the others go on being
// advanced a few times a second without drawing, so that whatever counts frame time to wait (a pause between
// two steps of a game's timeline) still ends on time. Views asleep until a deadline first catch up with the
// time that passed when something wakes the loop, so an animation started then begins at its first frame.
// Views due for nothing are not advanced by the jobs that run meanwhile: after jobs they are asked (at most
// every `jobLookSeconds`) whether they became due or would look different, and only then advanced, from that
// moment.
class FrameLoop {
public:
    // A 3D view that changed keeps the loop at the display's rate this long after.
    static constexpr double quietSeconds = 0.5;
    // A view drawn smaller while it moved is drawn sharp once it has been still this long.
    static constexpr double sharpAfterSeconds = 0.15;
    // How often still views are advanced, and how often once they have been still a while
    // (what waits that long is a reminder or a time-out, where a quarter second is nothing).
    static constexpr double stillStepSeconds = 0.1;
    static constexpr double longStillStepSeconds = 0.25;
    static constexpr double longStillAfterSeconds = 5.0;
    // Views look for changes made by main-loop jobs at most this often: jobs may run far more
    // often than anything on the table changes (a worker's results, a sound that ended), and a
    // move from a bot or the network seen 50 ms later is not seen late.
    static constexpr double jobLookSeconds = 0.05;
    // The longest step a view is advanced by at once. A stall (a dragged window, a stopped
    // process) would otherwise throw every animation to its end in one frame; a slow frame
    // of a software renderer stays well below it, so animations keep real time there.
    static constexpr double longestStepSeconds = 1.0;
    // Work that makes later frames cheaper (see FrameSurface::workAhead) is done a piece per
    // pass once the views and the input have been still for `quietSeconds`, and such passes
    // follow each other while it lasts: a piece delays input at most by its own length, and
    // no animation waits for one.
    //
    // What the surface holds for pictures nobody shows any more (a table that was left) is
    // given back in a pass that draws nothing, at most this often and only after work that may
    // have let go of some (a frame, a job, input).
    static constexpr double releaseEverySeconds = 1.0;
    // Parts that animate with time (a pulsing glow on what may move, a band of light along the
    // turn strip) rest at a steady look once no input has come for this long, and nothing is
    // drawn for them until the next input. They are there to catch the eye of someone looking
    // at the table, who moves the pointer within a few seconds of taking in a new position; a
    // table untouched for longer is most likely not watched, and on a software renderer their
    // frames cost a quarter of a core. Their look at rest keeps the glow, so nothing they show
    // is lost.
    static constexpr double restAnimationsAfterSeconds = 10.0;

    FrameLoop(FrameSurface& surface, host::MainLoop& mainLoop, host::ui::ViewHost& ui);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs until the window is closed or `stop` is called.
    void run();
    // One pass: wait as long as nothing needs the loop, take the events, pump the main loop,
    // advance and (when something changed) draw. True when it drew a frame.
    bool runPass();
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    // How long the next pass will wait for events, in seconds.
    double nextWaitSeconds() const { return wait_; }
    std::size_t framesDrawn() const { return framesDrawn_; }
    // How many times the views have been advanced (a still table asleep advances none).
    std::size_t viewSteps() const { return viewSteps_; }

    // Prints a line about the frames every `periodSeconds` (the --frame-stats option).
    void reportStatistics(double periodSeconds, std::function<void(const std::string&)> report);

    // Asked when the user closes the window; true lets it close. The application tears a
    // running match down here exactly as the Home button does.
    std::function<bool()> onCloseRequested;
    // Told of life-cycle changes (minimised, restored).
    std::function<void(host::LifecycleEvent::Kind)> onLifecycle;
    // Called after every frame drawn.
    std::function<void()> afterFrame;

private:
    struct Waker;
    // How a pass began: whether the views were asleep, and what catching them up changed.
    struct PassStart {
        bool asleep = false;
        bool catchUp = false;
        FrameChanges caughtUp;
    };
    // The steps of a pass, in order (see runPass).
    std::pair<std::vector<host::InputEvent>, double> waitForEvents();
    PassStart catchUpAsleepViews(double start, const std::vector<host::InputEvent>& events);
    bool runJobs(bool asleep);
    FrameChanges lookAfterJobs(double now, bool asleep);
    FrameChanges advanceViews(double now, bool advance);
    bool drawOrTidy(double now, double start, const FrameChanges& changes);
    bool handleEvents(const std::vector<host::InputEvent>& events);
    FrameChanges stepViews(double now, double step);
    bool viewsActive(double now) const;
    bool stillForWorkAhead(double now) const;
    double waitAfterPass(double now, bool drew) const;

    FrameSurface& surface_;
    host::MainLoop& mainLoop_;
    host::ui::ViewHost& ui_;
    InputRouter router_;
    FrameComposer composer_;
    std::shared_ptr<Waker> waker_;
    std::optional<FrameStatistics> statistics_;
    bool running_ = true;
    bool textInputOn_ = false;
    double wait_ = 0;
    double passStart_ = 0;
    double nextFrameAt_ = 0;
    double lastStep_ = 0;
    double nextStillStep_ = 0;
    double lastViewChange_ = -1e9;
    // The last change left the views due only later than the next frame (see stepViews).
    bool changeAtItsTime_ = false;
    bool hadViews_ = false;
    bool viewsRunning_ = false;
    // The views' last step said when they are next due: they sleep until then.
    bool viewsAsleep_ = false;
    double asleepFor_ = 0;
    // ...and they are due for nothing: only input, or a job that makes them due or changes
    // what they show (see FrameComposer::look), wakes them.
    bool asleepForGood_ = false;
    bool lookOwed_ = false;
    double lastLook_ = -1e9;
    bool releaseOwed_ = false;
    // A frame was due but its views were being prepared (see FrameSurface::prepareViews).
    bool frameOwed_ = false;
    double lastInput_ = -1e9;
    // Input, or the loop's start: what keeps parts that animate with time moving.
    double lastTouch_ = 0;
    double lastRelease_ = -1e9;
    std::size_t framesDrawn_ = 0;
    std::size_t viewSteps_ = 0;
};

} // namespace app
