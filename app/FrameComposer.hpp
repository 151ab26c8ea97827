#pragma once

#include "host/scene/FrameDue.hpp"
#include "host/render/Renderer.hpp"
#include "host/scene/SceneChangeTracker.hpp"
#include "host/ui/ViewHost.hpp"

#include <map>
#include <set>

namespace app {

// What one pass over the 2D tree and the 3D views changed.
struct FrameChanges {
    bool layerRedrawn = false; // the 2D tree redrew part of its layer
    bool viewsChanged = false; // a 3D view would look different (or a view came or went)
    bool hasViews = false;     // the 2D tree shows at least one 3D view
    // When the views advanced next need a step though nothing happens to them.
    host::FrameDue viewsDue = host::notDue;
    bool any() const { return layerRedrawn || viewsChanged; }
};

// One frame as the player sees it: every 3D viewport the 2D tree laid out is advanced and
// drawn into its rectangle, glass panels blur what lies under them, and the 2D layer goes on
// top. The same code draws into the window and off-screen (screenshots, tests).
// The window's loop calls advance() and draws only when something changed; off-screen
// pictures call draw(), which does both.
class FrameComposer {
public:
    // Renders the 2D tree (it decides where the viewports are), then, when `advanceViews`,
    // advances every viewport by `deltaSeconds` and compares what it would show with what
    // was last drawn.
    FrameChanges advance(host::ui::ViewHost& ui, double deltaSeconds, bool advanceViews = true);
    // Asks the viewports of the last advance when they are next due and whether they would look
    // different, without advancing them (after a job that may have changed a sleeping table).
    FrameChanges look(const host::ui::ViewHost& ui);
    // Draws the views and the layer as they are into the renderer's current target of
    // widthPx × heightPx pixels.
    void render(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
                double timeSeconds);
    // Makes ready what drawing a view's table will need before its first frame shows it
    // (see Renderer::prepareScene): a piece per call, for each view whose scene has parts and
    // was not prepared yet. True while more remain (draw no frame until then). A view is
    // prepared once: what its scene gains later is built as it is drawn.
    bool prepare(host::Renderer& renderer, host::ui::ViewHost& ui);
    // advance() then render().
    void draw(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
              double deltaSeconds, double timeSeconds);

    // The next frame uploads the whole 2D layer and counts as changed (after the window or
    // the renderer changed).
    void invalidateLayer();

private:
    void lookAt(const host::ui::SceneViewport& viewport, const host::PixelRect& rect, FrameChanges& changes);

    bool uploadWholeLayer_ = true;
    bool wholeFrameChanged_ = true;
    // The 2D layer lay over the whole frame in the last frame drawn (a loading screen).
    bool layerCoveredFrame_ = false;
    // The layer's rectangles redrawn since the last render, in window points.
    std::vector<host::ui::Rect> pendingLayerRects_;
    std::map<const host::ui::SceneViewport*, host::SceneChangeTracker> trackers_;
    // Views whose table was prepared (by address, as long as the view is on screen).
    std::set<const host::ui::SceneViewport*> prepared_;
};

} // namespace app
