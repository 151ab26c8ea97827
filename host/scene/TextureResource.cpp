#include "host/scene/TextureResource.hpp"

#include <stb_image.h>

namespace host {

std::shared_ptr<TextureResource> TextureResource::make(RgbaBitmap bitmap, TextureSemantic semantic, TextureWrap wrap) {
    if (!bitmap.isValid()) return nullptr;
    return std::shared_ptr<TextureResource>(new TextureResource(std::move(bitmap), semantic, wrap));
}

std::shared_ptr<TextureResource> TextureResource::load(const std::string& path, TextureSemantic semantic,
                                                       std::string* error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        if (error) *error = "cannot read image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    RgbaBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return make(std::move(bitmap), semantic);
}

bool TextureResource::replace(RgbaBitmap bitmap) {
    if (!bitmap.isValid()) return false;
    bitmap_ = std::move(bitmap);
    ++generation_;
    return true;
}

} // namespace host
