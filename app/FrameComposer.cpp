#include "app/FrameComposer.hpp"

#include <cmath>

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

void FrameComposer::draw(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
                         double deltaSeconds, double timeSeconds) {
    // The 2D tree first: it decides where the viewports are this frame.
    const host::ui::FrameResult frame = ui.render();
    const double scale = ui.pixelScale();

    renderer.beginFrame(widthPx, heightPx);
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport) continue;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(widthPx, heightPx);
        if (rect.isEmpty()) continue;
        placement.viewport->setViewSize(static_cast<float>(placement.rect.width),
                                        static_cast<float>(placement.rect.height), static_cast<float>(scale));
        placement.viewport->frame(deltaSeconds);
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
        for (const auto& rect : frame.redrawn) overlay.dirtyRects.push_back(toPixels(rect, scale));
    }
    renderer.compositeOverlay(overlay);
    renderer.endFrame();
}

} // namespace app
