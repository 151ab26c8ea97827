#include "host/render/OffscreenPicture.hpp"

namespace host {

std::unique_ptr<OffscreenPicture> OffscreenPicture::create(std::string* error, RendererOptions options) {
    std::unique_ptr<OffscreenPicture> picture(new OffscreenPicture());
    picture->context_ = OffscreenContext::create(error);
    if (!picture->context_)
        return nullptr;
    picture->renderer_ = Renderer::create(Renderer::Output::offscreen, options, error);
    if (!picture->renderer_)
        return nullptr;
    return picture;
}

OffscreenPicture::~OffscreenPicture() {
    // The renderer frees its GL objects as it goes, so its own context must be current, whichever
    // context another picture made current since (a picture kept for a whole test program goes last).
    if (context_ && renderer_)
        context_->makeCurrent();
    renderer_.reset();
}

RgbaBitmap OffscreenPicture::render(const Scene& scene, const Entity& camera,
                                    const SceneBackground& background, int widthPx, int heightPx,
                                    double timeSeconds, const OverlayLayer* overlay) {
    context_->makeCurrent();
    renderer_->beginFrame(widthPx, heightPx);
    renderer_->drawScene(scene, camera, background, PixelRect{0, 0, widthPx, heightPx}, timeSeconds);
    if (overlay != nullptr)
        renderer_->compositeOverlay(*overlay);
    renderer_->endFrame();
    return renderer_->readPixels();
}

} // namespace host
