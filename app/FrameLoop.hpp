#pragma once

#include "app/FrameComposer.hpp"
#include "app/InputRouter.hpp"

#include "host/async/MainLoop.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Window.hpp"
#include "host/ui/ViewHost.hpp"

#include <functional>

namespace app {

// The application's frame: window events (2D tree first, then the 3D view), one pump of the
// main loop on the real clock, the viewports' update, the 3D pass, the 2D layer, swap.
// The display's refresh paces the loop; the 2D layer itself redraws only what changed.
class FrameLoop {
public:
    FrameLoop(host::Window& window, host::Renderer& renderer, host::MainLoop& mainLoop, host::ui::ViewHost& ui);

    // Runs until the window is closed or `stop` is called.
    void run();
    void stop() { running_ = false; }

    // Asked when the user closes the window; true lets it close. The application tears a
    // running match down here exactly as the Home button does.
    std::function<bool()> onCloseRequested;
    // Told of life-cycle changes (minimised, restored).
    std::function<void(host::LifecycleEvent::Kind)> onLifecycle;
    // Called after every frame drawn.
    std::function<void()> afterFrame;

private:
    void handleEvents();
    void drawFrame(double deltaSeconds);

    host::Window& window_;
    host::Renderer& renderer_;
    host::MainLoop& mainLoop_;
    host::ui::ViewHost& ui_;
    InputRouter router_;
    FrameComposer composer_;
    bool running_ = true;
    bool textInputOn_ = false;
};

} // namespace app
