#include "app/FrameLoop.hpp"

#include <algorithm>
#include <chrono>

namespace app {
namespace {

// A frame after a stall (a dragged window, a breakpoint) advances animations by at most this
// much, so nothing jumps across the table.
constexpr double longestFrameSeconds = 0.1;

double secondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FrameLoop::FrameLoop(host::Window& window, host::Renderer& renderer, host::MainLoop& mainLoop, host::ui::ViewHost& ui)
    : window_(window), renderer_(renderer), mainLoop_(mainLoop), ui_(ui) {
    ui_.resize({static_cast<double>(window_.widthPoints()), static_cast<double>(window_.heightPoints())},
               window_.pixelScale());
}

void FrameLoop::run() {
    double last = secondsSinceStart();
    while (running_) {
        handleEvents();
        mainLoop_.runOnce();
        const double now = secondsSinceStart();
        const double delta = std::clamp(now - last, 0.0, longestFrameSeconds);
        last = now;
        drawFrame(delta);
        if (afterFrame) afterFrame();
        // swap() waits for the display's refresh, which paces the loop.
    }
}

void FrameLoop::handleEvents() {
    for (const host::InputEvent& event : window_.pollEvents()) {
        if (const auto* resize = std::get_if<host::ResizeEvent>(&event)) {
            ui_.resize({static_cast<double>(resize->width), static_cast<double>(resize->height)},
                       resize->pixelScale);
            composer_.invalidateLayer();
            continue;
        }
        if (const auto* lifecycle = std::get_if<host::LifecycleEvent>(&event)) {
            if (lifecycle->kind == host::LifecycleEvent::Kind::closeRequested) {
                if (!onCloseRequested || onCloseRequested()) running_ = false;
            } else if (onLifecycle) {
                onLifecycle(lifecycle->kind);
            }
            continue;
        }
        router_.route(ui_, event);
    }
    if (ui_.wantsTextInput() != textInputOn_) {
        textInputOn_ = ui_.wantsTextInput();
        if (textInputOn_) window_.startTextInput();
        else window_.stopTextInput();
    }
}

void FrameLoop::drawFrame(double deltaSeconds) {
    const auto [widthPx, heightPx] = window_.drawableSize();
    composer_.draw(renderer_, ui_, widthPx, heightPx, deltaSeconds, secondsSinceStart());
    window_.swap();
}

} // namespace app
