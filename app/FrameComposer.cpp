#include "app/FrameComposer.hpp"

#include <cmath>
#include <set>
#include <utility>

namespace app {
namespace {

// Window points to pixels, rounded outwards so that nothing at an edge is left stale.
host::PixelRect toPixels(const host::ui::Rect& rect, double scale) {
    const double left = std::floor(rect.x * scale), top = std::floor(rect.y * scale);
    const double right = std::ceil((rect.x + rect.width) * scale);
    const double bottom = std::ceil((rect.y + rect.height) * scale);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// A glass panel's blur: strong enough to turn the table into colour, as frosted glass does.
constexpr float glassBlurRadiusPoints = 20.0f;

} // namespace

FrameChanges FrameComposer::advance(host::ui::ViewHost& ui, double deltaSeconds, bool advanceViews) {
    FrameChanges changes;
    // The 2D tree first: it decides where the viewports are this frame.
    const host::ui::FrameResult frame = ui.render();
    changes.layerRedrawn = frame.didDraw();
    pendingLayerRects_.insert(pendingLayerRects_.end(), frame.redrawn.begin(), frame.redrawn.end());
    if (std::exchange(wholeFrameChanged_, false)) changes.layerRedrawn = true;

    const double scale = ui.pixelScale();
    const int windowWidthPx = static_cast<int>(std::ceil(ui.size().width * scale));
    const int windowHeightPx = static_cast<int>(std::ceil(ui.size().height * scale));
    std::set<const host::ui::SceneViewport*> present;
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport) continue;
        present.insert(placement.viewport.get());
        changes.hasViews = true;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(windowWidthPx, windowHeightPx);
        if (rect.isEmpty() || !advanceViews) continue;
        placement.viewport->setViewSize(static_cast<float>(placement.rect.width),
                                        static_cast<float>(placement.rect.height), static_cast<float>(scale));
        placement.viewport->frame(deltaSeconds);
        changes.viewsDue = host::earliestDue(changes.viewsDue, placement.viewport->secondsUntilDue());
        auto scene = placement.viewport->scene();
        auto camera = placement.viewport->camera();
        if (!scene || !camera) continue;
        auto [tracker, added] = trackers_.try_emplace(placement.viewport.get());
        (void)added;
        if (tracker->second.changed(*scene, *camera, placement.viewport->background(), rect.width, rect.height)) {
            changes.viewsChanged = true;
        }
    }
    // A view that left the screen takes its picture with it.
    for (auto it = trackers_.begin(); it != trackers_.end();) {
        if (present.contains(it->first)) {
            ++it;
        } else {
            it = trackers_.erase(it);
            changes.viewsChanged = true;
        }
    }
    return changes;
}

void FrameComposer::render(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
                           double timeSeconds) {
    const double scale = ui.pixelScale();
    renderer.beginFrame(widthPx, heightPx);
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport) continue;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(widthPx, heightPx);
        if (rect.isEmpty()) continue;
        auto scene = placement.viewport->scene();
        auto camera = placement.viewport->camera();
        if (scene && camera) {
            renderer.drawScene(*scene, *camera, placement.viewport->background(), rect, timeSeconds);
        }
    }
    for (const auto& glass : ui.glassRegions()) {
        const host::PixelRect rect = toPixels(glass.rect, scale).clipped(widthPx, heightPx);
        if (!rect.isEmpty()) {
            renderer.blurBackdrop(rect, glassBlurRadiusPoints * static_cast<float>(scale),
                                  static_cast<float>(glass.radius * scale));
        }
    }

    const host::ImageSurface& layer = ui.layer();
    host::OverlayLayer overlay;
    overlay.width = layer.width();
    overlay.height = layer.height();
    overlay.stride = layer.stride();
    overlay.pixels = layer.data();
    if (uploadWholeLayer_) {
        overlay.dirtyRects.push_back({0, 0, layer.width(), layer.height()});
        uploadWholeLayer_ = false;
    } else {
        for (const auto& rect : pendingLayerRects_) overlay.dirtyRects.push_back(toPixels(rect, scale));
    }
    pendingLayerRects_.clear();
    renderer.compositeOverlay(overlay);
    renderer.endFrame();
}

void FrameComposer::draw(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
                         double deltaSeconds, double timeSeconds) {
    advance(ui, deltaSeconds);
    render(renderer, ui, widthPx, heightPx, timeSeconds);
}

void FrameComposer::invalidateLayer() {
    uploadWholeLayer_ = true;
    wholeFrameChanged_ = true;
    for (auto& [viewport, tracker] : trackers_) tracker.invalidate();
}

} // namespace app
