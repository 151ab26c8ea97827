#include "host/render/GlStartAhead.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace host {

namespace {

// One frame with what a first screen composes: a 2D layer (partly opaque, or the renderer would
// skip it). A first screen's glass panels lie over no table, and a panel over nothing is not
// blurred, so the blur is left to be compiled behind a table's loading screen. The frame's
// pixels are never shown, and nothing of it carries over: the layer is smaller than the frame,
// so the next layer of the frame's size goes up whole, as it would to a new renderer, and the
// next frame is composed whole.
void drawFrameOutOfSight(Renderer& renderer, GlStartAhead::FrameSize size) {
    if (size.width <= 0 || size.height <= 0)
        return;
    constexpr int layerSide = 16;
    std::vector<std::uint8_t> pixels(layerSide * layerSide * 4, 0);
    // An opaque grey quarter of the layer.
    for (int y = 0; y < layerSide / 2; ++y) {
        for (int x = 0; x < layerSide / 2; ++x) {
            std::uint8_t* pixel = pixels.data() + (y * layerSide + x) * 4;
            std::fill_n(pixel, 3, std::uint8_t{128});
            pixel[3] = 255;
        }
    }
    OverlayLayer layer{layerSide, layerSide, layerSide * 4, pixels.data(), {{0, 0, layerSide, layerSide}}};
    renderer.beginFrame(size.width, size.height);
    renderer.compositeOverlay(layer);
    renderer.finish();
    renderer.invalidate();
}

} // namespace

GlStartAhead GlStartAhead::offscreenPicture(RendererOptions options, std::optional<FrameSize> firstFrame) {
    return GlStartAhead(std::async(std::launch::async, [options, firstFrame] {
        Result result;
        result.picture = OffscreenPicture::create(&result.error, options);
        if (result.picture && firstFrame)
            drawFrameOutOfSight(result.picture->renderer(), *firstFrame);
        // Handed over: the taker's thread makes the context current.
        if (result.picture)
            result.picture->context().release();
        return result;
    }));
}

GlStartAhead GlStartAhead::driverOnly() {
    return GlStartAhead(std::async(std::launch::async, [] {
        OffscreenContext::loadDriver();
        return Result{nullptr, "only the driver was loaded ahead"};
    }));
}

GlStartAhead::~GlStartAhead() {
    if (work_.valid())
        work_.wait();
}

std::unique_ptr<OffscreenPicture> GlStartAhead::takePicture(std::string* error) {
    if (!work_.valid()) {
        if (error != nullptr)
            *error = "the picture made ahead was already taken";
        return nullptr;
    }
    Result result = work_.get();
    if (result.picture && !result.picture->context().makeCurrent()) {
        if (error != nullptr)
            *error = "the off-screen context made ahead cannot be made current on this thread";
        return nullptr;
    }
    if (!result.picture && error != nullptr)
        *error = result.error;
    return std::move(result.picture);
}

bool GlStartAhead::isDone() const {
    return !work_.valid() || work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void GlStartAhead::waitForDriver() {
    if (work_.valid())
        work_.wait();
}

} // namespace host
