#pragma once

#include "host/render/OffscreenContext.hpp"
#include "host/render/OverlayLayer.hpp"
#include "host/render/Renderer.hpp"

#include <memory>
#include <string>

namespace host {

// Pictures without a window: a scene from a camera, with an optional 2D layer over it, as
// RGBA pixels. It runs the very passes a window frame runs, on an EGL surfaceless context.
// Used by tests, benchmarks and the application's screenshot option.
//
//   std::string error;
//   auto pictures = OffscreenPicture::create(&error);
//   if (!pictures) { log(error); return; }        // no EGL device: an error, never a crash
//   RgbaBitmap image = pictures->render(scene, *camera, background, 1280, 800);
//   writePng(image, "table.png");
class OffscreenPicture {
public:
    static std::unique_ptr<OffscreenPicture> create(std::string* error = nullptr,
                                                    RendererOptions options = {});
    ~OffscreenPicture();

    RgbaBitmap render(const Scene& scene, const Entity& camera, const SceneBackground& background,
                      int widthPx, int heightPx, double timeSeconds = 0.0,
                      const OverlayLayer* overlay = nullptr);

    // For drawing a frame by hand (several views, backdrop blurs) before `renderer().readPixels()`.
    Renderer& renderer() { return *renderer_; }
    OffscreenContext& context() { return *context_; }

private:
    OffscreenPicture() = default;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace host
