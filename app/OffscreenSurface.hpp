#pragma once

#include "app/FrameSurface.hpp"

#include "host/render/OffscreenPicture.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace app {

// The frame loop's surface where no display is wanted (SDL's off-screen video driver): frames
// are drawn into an off-screen picture that nobody sees, and no input ever comes. The program
// runs as it does in a window - its sessions, its saves, its end on a signal - which is how
// tests and scripted runs without a display use it.
class OffscreenSurface final : public FrameSurface {
public:
    OffscreenSurface(std::unique_ptr<host::OffscreenPicture> picture, int widthPoints, int heightPoints);

    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override;
    void wake() override;
    void sleep(double seconds) override;
    void present(FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override;
    void setTextInput(bool) override {}
    void releaseUnused(bool viewsShown) override;
    bool prepareViews(FrameComposer& composer, host::ui::ViewHost& ui) override;
    bool hasWorkAhead() const override { return picture_->renderer().hasWaitingPrograms(); }
    void workAhead() override;
    host::ResizeEvent size() const override { return {widthPoints_, heightPoints_, 1.0f}; }
    double refreshSeconds() const override { return 1.0 / 60.0; }
    bool presentWaitsForRefresh() const override { return false; }
    // The picture drawn into (a benchmark reads frames back and waits for them to be done).
    host::OffscreenPicture& picture() { return *picture_; }

private:
    std::unique_ptr<host::OffscreenPicture> picture_;
    int widthPoints_;
    int heightPoints_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wakePending_ = false;
};

} // namespace app
