#pragma once

#include "app/FrameSurface.hpp"

#include "host/render/Renderer.hpp"
#include "host/render/Window.hpp"

namespace app {

// The window as the frame loop's surface: SDL's event wait, the renderer's frame, the swap.
// It watches whether swaps really wait for the display (some drivers accept a swap interval
// and ignore it) and says once how the loop is paced. Where swaps do not wait and the window
// can show parts of its framebuffer, a frame shows only what changed rather than swapping:
// a caret's blink or a pulsing number then costs its own pixels, not the whole window's.
class WindowSurface final : public FrameSurface {
public:
    WindowSurface(host::Window& window, host::Renderer& renderer);

    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override;
    void wake() override { host::Window::wake(); }
    void sleep(double seconds) override;
    void present(FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override;
    void setTextInput(bool on) override;
    host::ResizeEvent size() const override;
    double refreshSeconds() const override { return refreshSeconds_; }
    bool presentWaitsForRefresh() const override { return swapWaits_; }
    bool takeLostPicture() override;
    bool owesSharpFrame() const override { return renderer_.owesSharpFrame(); }
    std::optional<double> animationDue() const override { return renderer_.animationDue(); }
    void restAnimations(bool resting) override { renderer_.setAnimationsResting(resting); }
    void releaseUnused(bool viewsShown) override;
    bool prepareViews(FrameComposer& composer, host::ui::ViewHost& ui) override;
    bool hasWorkAhead() const override { return renderer_.hasWaitingPrograms(); }
    void workAhead() override { renderer_.buildWaitingProgram(); }

private:
    void judgeSwaps(double swapSeconds);
    // Shows the frame's changes only from now on (see the class's comment).
    void presentPartsWherePossible();

    host::Window& window_;
    host::Renderer& renderer_;
    double refreshSeconds_;
    bool swapWaits_;
    bool presentsParts_ = false;
    int swapsJudged_ = 0;
    double swapSecondsSum_ = 0;
};

} // namespace app
