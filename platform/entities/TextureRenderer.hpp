#pragma once

#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <memory>

namespace platform {

// A live texture that 2D images are drawn into: entities using `textureResource` show each new
// image without a new texture being made. Shows white until the first draw.
class TextureRenderer {
public:
    // The size is what the drawn images are expected to have; a size that cannot hold a texture
    // ends the program.
    TextureRenderer(std::int64_t width, std::int64_t height);

    const std::shared_ptr<host::TextureResource>& textureResource() const { return textureResource_; }
    std::int64_t width() const { return width_; }
    std::int64_t height() const { return height_; }

    // Replaces the texture's content with the image. An image that cannot be copied leaves the
    // previous content; nothing is reported.
    void draw(const host::RgbaBitmap& image);

private:
    std::int64_t width_;
    std::int64_t height_;
    std::shared_ptr<host::TextureResource> textureResource_;
};

} // namespace platform
