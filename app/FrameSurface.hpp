#pragma once

#include "host/events/InputEvent.hpp"
#include "host/ui/ViewHost.hpp"

#include <optional>
#include <vector>

namespace app {

class FrameComposer;

// Where the frame loop gets its events and shows its frames: the window, or a stand-in in
// tests that moves a manual clock instead of waiting.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;

    // Waits at most `timeoutSeconds` (not at all for 0) for an event or a wake(), then
    // returns every event that is pending, in order.
    virtual std::vector<host::InputEvent> waitEvents(double timeoutSeconds) = 0;
    // Ends a waitEvents early. Safe from any thread.
    virtual void wake() = 0;
    // Sleeps `seconds` whatever happens meanwhile (keeps frames to the display's rate).
    virtual void sleep(double seconds) = 0;
    // Draws the frame the composer holds and shows it.
    virtual void present(FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) = 0;
    virtual void setTextInput(bool on) = 0;
    // True once after what the surface showed was lost (a window uncovered): draw again.
    virtual bool takeLostPicture() { return false; }
    // The last frame showed a 3D view drawn smaller while it moved: draw one more frame once
    // it is still, which draws it sharp, even though nothing changed.
    virtual bool owesSharpFrame() const { return false; }
    // When parts of the last frame that animate with time (water) are next due to be drawn
    // again, on the loop's clock: the loop draws a frame then although nothing changed. None
    // when nothing shown animates.
    virtual std::optional<double> animationDue() const { return std::nullopt; }
    // Parts that animate with time hold a steady look and are due for nothing while `resting`
    // (see host::Renderer::setAnimationsResting); the loop rests them once nobody has touched
    // anything for a while.
    virtual void restAnimations(bool resting) { (void)resting; }
    // Frees what the surface's renderer still holds for pictures nobody shows any more (a table
    // that was left): the loop asks once things are quiet, since a still screen draws no frame
    // that would do it. With no 3D view on screen the shader programs go as well.
    virtual void releaseUnused(bool viewsShown) { (void)viewsShown; }
    // Makes ready a piece of what the views' next frame needs before it is drawn (the
    // programs of a table that is about to show, see FrameComposer::prepare); true while more
    // remain, and the loop then draws nothing yet.
    virtual bool prepareViews(FrameComposer& composer, host::ui::ViewHost& ui) {
        (void)composer;
        (void)ui;
        return false;
    }
    // Work that makes later frames cheaper (a material program built for what its materials
    // use) is waiting; workAhead() does one piece of it, in a pass that draws nothing.
    virtual bool hasWorkAhead() const { return false; }
    virtual void workAhead() {}
    // The size the 2D tree starts with.
    virtual host::ResizeEvent size() const = 0;
    // The display's frame interval, in seconds.
    virtual double refreshSeconds() const = 0;
    // True when showing a frame waits for the display's refresh (vsync), so that the loop
    // need not sleep to keep to the display's rate.
    virtual bool presentWaitsForRefresh() const = 0;
};

} // namespace app
