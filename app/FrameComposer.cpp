#include "app/FrameComposer.hpp"

#include <algorithm>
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

// Whether the 2D layer is at least `alpha` opaque at every point of a grid over the rectangle.
// Sampled, since it only tells where a frame may do less; nothing is left undrawn on its word.
bool layerAtLeast(const host::ImageSurface& layer, const host::PixelRect& rect, std::uint8_t alpha) {
    if (rect.isEmpty() || !(rect.clipped(layer.width(), layer.height()) == rect))
        return false;
    constexpr int steps = 24;
    const std::uint8_t* pixels = layer.data();
    for (int j = 0; j < steps; ++j) {
        const int y = rect.y + (rect.height - 1) * j / (steps - 1);
        for (int i = 0; i < steps; ++i) {
            const int x = rect.x + (rect.width - 1) * i / (steps - 1);
            // Premultiplied BGRA: alpha is the fourth byte.
            if (pixels[static_cast<std::ptrdiff_t>(y) * layer.stride() + x * 4 + 3] < alpha)
                return false;
        }
    }
    return true;
}

// The layer hides the rectangle (a loading screen over the table): preparing a view there
// costs nothing a player sees.
bool layerHides(const host::ImageSurface& layer, const host::PixelRect& rect) {
    return layerAtLeast(layer, rect, 255);
}

bool hasParts(const host::Entity& entity) {
    if (entity.isModelEntity())
        return true;
    return std::ranges::any_of(entity.children(), [](const auto& child) { return hasParts(*child); });
}

bool hasParts(const host::Scene& scene) {
    return std::ranges::any_of(scene.anchors(), [](const auto& anchor) { return hasParts(*anchor); });
}

} // namespace

FrameChanges FrameComposer::advance(host::ui::ViewHost& ui, double deltaSeconds, bool advanceViews) {
    FrameChanges changes;
    // The 2D tree first: it decides where the viewports are this frame.
    const host::ui::FrameResult frame = ui.render();
    changes.layerRedrawn = frame.didDraw();
    pendingLayerRects_.insert(pendingLayerRects_.end(), frame.redrawn.begin(), frame.redrawn.end());
    if (std::exchange(wholeFrameChanged_, false))
        changes.layerRedrawn = true;

    const double scale = ui.pixelScale();
    const int windowWidthPx = static_cast<int>(std::ceil(ui.size().width * scale));
    const int windowHeightPx = static_cast<int>(std::ceil(ui.size().height * scale));
    std::set<const host::ui::SceneViewport*> present;
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport)
            continue;
        present.insert(placement.viewport.get());
        changes.hasViews = true;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(windowWidthPx, windowHeightPx);
        if (rect.isEmpty() || !advanceViews)
            continue;
        placement.viewport->setViewSize(static_cast<float>(placement.rect.width),
                                        static_cast<float>(placement.rect.height), static_cast<float>(scale));
        placement.viewport->frame(deltaSeconds);
        lookAt(*placement.viewport, rect, changes);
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
    std::erase_if(prepared_,
                  [&](const host::ui::SceneViewport* viewport) { return !present.contains(viewport); });
    return changes;
}

FrameChanges FrameComposer::look(const host::ui::ViewHost& ui) {
    FrameChanges changes;
    const double scale = ui.pixelScale();
    const int windowWidthPx = static_cast<int>(std::ceil(ui.size().width * scale));
    const int windowHeightPx = static_cast<int>(std::ceil(ui.size().height * scale));
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport)
            continue;
        changes.hasViews = true;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(windowWidthPx, windowHeightPx);
        if (!rect.isEmpty())
            lookAt(*placement.viewport, rect, changes);
    }
    return changes;
}

void FrameComposer::lookAt(const host::ui::SceneViewport& viewport, const host::PixelRect& rect,
                           FrameChanges& changes) {
    changes.viewsDue = host::earliestDue(changes.viewsDue, viewport.secondsUntilDue());
    auto scene = viewport.scene();
    auto camera = viewport.camera();
    if (!scene || !camera)
        return;
    auto [tracker, added] = trackers_.try_emplace(&viewport);
    (void)added;
    if (tracker->second.changed(*scene, *camera, viewport.background(), rect.width, rect.height)) {
        changes.viewsChanged = true;
    }
}

bool FrameComposer::prepare(host::Renderer& renderer, host::ui::ViewHost& ui) {
    const double scale = ui.pixelScale();
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport)
            continue;
        // Under a loading screen whatever the table gains is prepared as it comes; once it
        // shows, only its first frame waits for it.
        const bool hidden = layerHides(ui.layer(), toPixels(placement.rect, scale));
        if (prepared_.contains(placement.viewport.get()) && !hidden)
            continue;
        auto scene = placement.viewport->scene();
        // A scene without parts yet (its table still loading) has nothing to prepare.
        if (!scene || !hasParts(*scene))
            continue;
        if (renderer.prepareScene(*scene, placement.viewport->background()))
            return true;
        prepared_.insert(placement.viewport.get());
    }
    return false;
}

void FrameComposer::render(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
                           double timeSeconds) {
    const double scale = ui.pixelScale();
    // Whatever a surface did not prepare between frames is prepared before this one draws.
    while (prepare(renderer, ui)) {
    }
    renderer.beginFrame(widthPx, heightPx);
    const host::ImageSurface& layer = ui.layer();
    // A layer redrawn all over that lies, or lay, over the whole frame (a loading screen fading
    // out, and gone) has every pixel composed again: the views' sharpening waits rather than
    // add a band to it.
    const host::PixelRect frameRect{0, 0, widthPx, heightPx};
    const bool layerRedrawnWhole =
        uploadWholeLayer_ || std::ranges::any_of(pendingLayerRects_, [&](const auto& rect) {
            const host::PixelRect r = toPixels(rect, scale);
            return r.x <= 0 && r.y <= 0 && r.x + r.width >= widthPx && r.y + r.height >= heightPx;
        });
    const bool layerCoversFrame = layerAtLeast(layer, frameRect, 1);
    if (layerRedrawnWhole && (layerCoversFrame || layerCoveredFrame_))
        renderer.holdSharpening();
    layerCoveredFrame_ = layerCoversFrame;
    for (const auto& placement : ui.viewports()) {
        if (!placement.viewport)
            continue;
        const host::PixelRect rect = toPixels(placement.rect, scale).clipped(widthPx, heightPx);
        if (rect.isEmpty())
            continue;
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

    host::OverlayLayer overlay;
    overlay.width = layer.width();
    overlay.height = layer.height();
    overlay.stride = layer.stride();
    overlay.pixels = layer.data();
    if (uploadWholeLayer_) {
        overlay.dirtyRects.push_back({0, 0, layer.width(), layer.height()});
        uploadWholeLayer_ = false;
    } else {
        for (const auto& rect : pendingLayerRects_)
            overlay.dirtyRects.push_back(toPixels(rect, scale));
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
    for (auto& [viewport, tracker] : trackers_)
        tracker.invalidate();
}

} // namespace app
