#pragma once

#include "host/render/Renderer.hpp"
#include "host/ui/ViewHost.hpp"

namespace app {

// One frame as the player sees it: every 3D viewport the 2D tree laid out is advanced and
// drawn into its rectangle, glass panels blur what lies under them, and the 2D layer goes on
// top. The same code draws into the window and off-screen (screenshots, tests).
class FrameComposer {
public:
    // Advances the viewports by `deltaSeconds`, renders the 2D tree and draws everything into
    // the renderer's current target of widthPx × heightPx pixels.
    void draw(host::Renderer& renderer, host::ui::ViewHost& ui, int widthPx, int heightPx,
              double deltaSeconds, double timeSeconds);

    // The next frame uploads the whole 2D layer (after the window or the renderer changed).
    void invalidateLayer() { uploadWholeLayer_ = true; }

private:
    bool uploadWholeLayer_ = true;
};

} // namespace app
