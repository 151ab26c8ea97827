/*
 * Runs the frame loop against a picture in memory: waiting happens on a condition variable that
 * wake() signals from another thread, and the calls that draw, prepare, build programs or free
 * them first make the picture's context current, since the renderer works in it.
 */
#include "app/OffscreenSurface.hpp"

#include "app/FrameComposer.hpp"

#include <chrono>
#include <thread>

namespace app {

OffscreenSurface::OffscreenSurface(std::unique_ptr<host::OffscreenPicture> picture, int widthPoints,
                                   int heightPoints)
    : picture_(std::move(picture)), widthPoints_(widthPoints), heightPoints_(heightPoints) {}

std::vector<host::InputEvent> OffscreenSurface::waitEvents(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    // A wake() that came before the wait is remembered in the flag, so the call then returns at
    // once, as it does for a timeout of zero or less.
    if (timeoutSeconds > 0 && !wakePending_) {
        woken_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] { return wakePending_; });
    }
    // Several wakes before one wait count as a single one.
    wakePending_ = false;
    return {};
}

void OffscreenSurface::wake() {
    {
        // Set under the mutex, so that the change cannot fall between the waiter's check of the
        // flag and its going to sleep, where the notification would be lost.
        std::lock_guard lock(mutex_);
        wakePending_ = true;
    }
    woken_.notify_one();
}

void OffscreenSurface::sleep(double seconds) {
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void OffscreenSurface::present(FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) {
    picture_->context().makeCurrent();
    composer.render(picture_->renderer(), ui, widthPoints_, heightPoints_, timeSeconds);
}

bool OffscreenSurface::prepareViews(FrameComposer& composer, host::ui::ViewHost& ui) {
    picture_->context().makeCurrent();
    return composer.prepare(picture_->renderer(), ui);
}

void OffscreenSurface::workAhead() {
    picture_->context().makeCurrent();
    picture_->renderer().buildWaitingProgram();
}

void OffscreenSurface::releaseUnused(bool viewsShown) {
    picture_->context().makeCurrent();
    picture_->renderer().collectGarbage();
    // Programs are kept while views are shown.
    if (!viewsShown)
        picture_->renderer().releaseUnusedPrograms();
}

} // namespace app
