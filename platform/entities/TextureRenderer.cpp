/*
 * Keeps one texture resource for as long as the renderer lives: the constructor checks the size
 * and fills the resource with white, and each draw of a valid image replaces the content of that
 * same resource.
 */
#include "platform/entities/TextureRenderer.hpp"

#include "platform/foundation/FatalError.hpp"

#include <limits>

namespace platform {

TextureRenderer::TextureRenderer(std::int64_t width, std::int64_t height) : width_(width), height_(height) {
    constexpr std::int64_t maxSide = 16384;
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        fatalError("Could not create drawable queue");
    // The texture starts as one opaque pixel.
    host::RgbaBitmap white{1, 1, {255, 255, 255, 255}};
    textureResource_ = host::TextureResource::make(std::move(white), host::TextureSemantic::color);
    if (!textureResource_)
        fatalError("DrawableTextureManager could not be instantiated");
}

void TextureRenderer::draw(const host::RgbaBitmap& image) {
    if (!image.isValid())
        return;
    textureResource_->replace(image);
}

} // namespace platform
