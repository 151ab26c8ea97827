#pragma once

#include "app/FrameComposer.hpp"

#include "host/ui/ViewHost.hpp"

#include <optional>
#include <string>

namespace app {

// What one frame showed of the screen's motion: a picture of the screen is taken only once
// none of it has been true for a while.
struct FrameStillness {
    bool firstScreenMissing = false; // the start-up has not reached its first screen yet
    bool loading = false;            // a loading screen stands over a table still on its way
    bool layerChanging = false;      // the 2D tree was redrawn or has more to draw (an entrance)
    bool viewsMoving = false;        // a 3D view moves: a table fading in, the camera on its way

    // What keeps the screen from being still, in words for a log line; empty when nothing does.
    std::string reasons() const;
};

// What `ui` shows after a frame whose pass over it changed `changes`.
FrameStillness stillnessOf(const host::ui::ViewHost& ui, const FrameChanges& changes, bool firstScreenShown);

// Watches the frames of a picture-taking run for the moment the screen has settled: every
// frame still for `quietSeconds` and at least `quietFrames` frames. Both are needed: a slow
// machine draws few frames in that time, and something may start a moment after the last thing
// ended (the camera's move after the table has faded in, a screen's entrance after its load).
class SettleWatch {
public:
    SettleWatch(double quietSeconds, int quietFrames);

    // Takes the frame drawn at `nowSeconds`; true once the screen has settled.
    bool settledAfter(const FrameStillness& frame, double nowSeconds);
    // What moved in the last frame that was not still (for the line a run that never settles
    // logs); empty while no frame moved.
    const std::string& lastMotion() const { return lastMotion_; }

private:
    double quietSeconds_;
    int quietFrames_;
    std::optional<double> stillSince_;
    int stillFrames_ = 0;
    std::string lastMotion_;
};

} // namespace app
