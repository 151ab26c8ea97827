#pragma once
// An off-screen frame that the application's frame loop waits on and draws into as it would a
// window's on a 60 Hz display: waits take real time, no input comes, and presenting does not
// wait for the display. What a benchmark records of each frame is its own.
#include "app/FrameSurface.hpp"
#include "host/render/Renderer.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace bench {

class OffscreenFrameSurface : public app::FrameSurface {
public:
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        sleep(std::min(timeoutSeconds, 0.05));
        return {};
    }
    void wake() override {}
    void sleep(double seconds) override {
        if (seconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    void setTextInput(bool) override {}
    host::ResizeEvent size() const override { return {widthPx_, heightPx_, 1}; }
    double refreshSeconds() const override { return 1.0 / 60; }
    bool presentWaitsForRefresh() const override { return false; }
    void releaseUnused(bool viewsShown) override {
        renderer().collectGarbage();
        if (!viewsShown)
            renderer().releaseUnusedPrograms();
    }

protected:
    OffscreenFrameSurface(int widthPx, int heightPx) : widthPx_(widthPx), heightPx_(heightPx) {}
    // The renderer to draw with, its context current.
    virtual host::Renderer& renderer() = 0;

    int widthPx_;
    int heightPx_;
};

} // namespace bench
