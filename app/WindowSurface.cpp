#include "app/WindowSurface.hpp"

#include "app/FrameComposer.hpp"

#include "host/log/Log.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {
namespace {

// The driver frees a texture's levels and a program's compiled code in blocks the allocator
// would otherwise keep for reuse.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

const host::Logger& logger() {
    static const host::Logger instance("app", "frame");
    return instance;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Swaps that wait for the display take most of a refresh interval when frames are quick;
// these many quick frames decide whether they do.
constexpr int swapsToJudge = 30;

std::string hertz(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f Hz", 1.0 / seconds);
    return text;
}

} // namespace

WindowSurface::WindowSurface(host::Window& window, host::Renderer& renderer)
    : window_(window), renderer_(renderer), refreshSeconds_(window.refreshSeconds()),
      swapWaits_(window.vsyncAccepted()) {
    if (swapWaits_) {
        logger().info("frames wait for the display's refresh (" + hertz(refreshSeconds_) + ")");
    } else {
        logger().info("the driver cannot wait for the display's refresh: frames are kept to " +
                      hertz(refreshSeconds_) + " by sleeping");
        presentPartsWherePossible();
    }
}

void WindowSurface::presentPartsWherePossible() {
    if (presentsParts_ || !window_.canPresentParts())
        return;
    presentsParts_ = true;
    renderer_.setWindowKeepsFrame(true);
    logger().info("frames show only what changed");
}

std::vector<host::InputEvent> WindowSurface::waitEvents(double timeoutSeconds) {
    return window_.waitEvents(timeoutSeconds);
}

void WindowSurface::sleep(double seconds) {
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void WindowSurface::releaseUnused(bool viewsShown) {
    // The window's context is current on this thread for the whole run.
    std::size_t freed = renderer_.collectGarbage();
    if (!viewsShown)
        freed += renderer_.releaseUnusedPrograms();
    if (freed > 0)
        returnFreedMemory();
}

bool WindowSurface::takeLostPicture() {
    if (!window_.takeExposed())
        return false;
    // The display server lost the window's pixels (uncovered, mapped again): the next frame is
    // composed whole, views included, and shown whole, not only what changed since the last.
    renderer_.invalidate();
    if (presentsParts_)
        renderer_.setWindowKeepsFrame(true);
    return true;
}

void WindowSurface::present(FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) {
    const auto [widthPx, heightPx] = window_.drawableSize();
    composer.render(renderer_, ui, widthPx, heightPx, timeSeconds);
    if (presentsParts_) {
        window_.presentParts(renderer_.lastFrameChanges());
        return;
    }
    const double before = secondsNow();
    window_.swap();
    judgeSwaps(secondsNow() - before);
}

void WindowSurface::judgeSwaps(double swapSeconds) {
    if (!swapWaits_ || swapsJudged_ >= swapsToJudge)
        return;
    swapSecondsSum_ += swapSeconds;
    if (++swapsJudged_ < swapsToJudge)
        return;
    // A frame that takes longer than the refresh finds the next one near, so only a swap
    // time far below any waiting counts against the driver.
    if (swapSecondsSum_ / swapsToJudge < refreshSeconds_ * 0.1) {
        swapWaits_ = false;
        logger().info(
            "swaps return at once although the driver accepted to wait for the display: frames are kept to " +
            hertz(refreshSeconds_) + " by sleeping");
        presentPartsWherePossible();
    }
}

void WindowSurface::setTextInput(bool on) {
    if (on)
        window_.startTextInput();
    else
        window_.stopTextInput();
}

host::ResizeEvent WindowSurface::size() const {
    return {window_.widthPoints(), window_.heightPoints(), window_.pixelScale()};
}

bool WindowSurface::prepareViews(FrameComposer& composer, host::ui::ViewHost& ui) {
    return composer.prepare(renderer_, ui);
}

} // namespace app
