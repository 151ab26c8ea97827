#include "app/ScreenSettling.hpp"

namespace app {
namespace {

// A view next due sooner than this moves: it asks for the next frames one after another. One
// due later (a caret's blink, a reminder) only waits.
constexpr double movingWithinSeconds = 0.1;

} // namespace

std::string FrameStillness::reasons() const {
    std::string text;
    const auto add = [&text](bool present, const char* reason) {
        if (present)
            text += (text.empty() ? "" : ", ") + std::string(reason);
    };
    add(firstScreenMissing, "the first screen is not there yet");
    add(loading, "a loading screen is up");
    add(layerChanging, "the interface changes");
    add(viewsMoving, "the table moves");
    return text;
}

FrameStillness stillnessOf(const host::ui::ViewHost& ui, const FrameChanges& changes, bool firstScreenShown) {
    FrameStillness frame;
    frame.firstScreenMissing = !firstScreenShown;
    // The loader stays up over a table that cannot open, saying so: that screen is still.
    frame.loading = ui.find("loader.curtain") != nullptr ||
                    (ui.find("loader") != nullptr && ui.find("loader.cannotOpen") == nullptr);
    // Redrawn, though it wants no more frames: what a job brought (a badge, a card) shows now.
    frame.layerChanging = changes.layerRedrawn || ui.needsFrame();
    // A view that cannot tell when it is next due moves while it changes.
    frame.viewsMoving = changes.hasViews &&
                        (changes.viewsDue ? *changes.viewsDue < movingWithinSeconds : changes.viewsChanged);
    return frame;
}

SettleWatch::SettleWatch(double quietSeconds, int quietFrames)
    : quietSeconds_(quietSeconds), quietFrames_(quietFrames) {}

bool SettleWatch::settledAfter(const FrameStillness& frame, double nowSeconds) {
    if (auto motion = frame.reasons(); !motion.empty()) {
        lastMotion_ = std::move(motion);
        stillSince_.reset();
        stillFrames_ = 0;
        return false;
    }
    if (!stillSince_)
        stillSince_ = nowSeconds;
    ++stillFrames_;
    return stillFrames_ >= quietFrames_ && nowSeconds - *stillSince_ >= quietSeconds_;
}

} // namespace app
