#include "host/scene/TextureResource.hpp"

#include "host/scene/LoadedTextureFiles.hpp"
#include "host/scene/MipChain.hpp"

#include <png.h>
#include <stb_image.h>

#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <map>
#include <utility>

namespace host {
namespace {

std::atomic<std::uint64_t> decodedFiles{0};

// The textures read from files that something still holds, and the files being decoded right
// now, so that two threads asking for one file decode it once.
class LoadedTextures {
public:
    using Key = std::pair<std::string, TextureSemantic>;

    static LoadedTextures& shared() {
        static LoadedTextures* instance = new LoadedTextures; // outlives every static holder of a texture
        return *instance;
    }

    template <class Decode>
    std::shared_ptr<TextureResource> get(const Key& key, std::string* error, Decode decode) {
        std::unique_lock lock(mutex_);
        for (;;) {
            auto found = live_.find(key);
            if (found != live_.end()) {
                if (auto texture = found->second.lock())
                    return texture;
                live_.erase(found);
            }
            if (!decoding_.contains(key))
                break;
            decoded_.wait(lock);
        }
        decoding_.insert_or_assign(key, true);
        lock.unlock();
        std::shared_ptr<TextureResource> texture;
        try {
            texture = decode();
        } catch (...) {
            finish(key, nullptr);
            throw;
        }
        finish(key, texture);
        if (!texture && error && error->empty())
            *error = "cannot read image " + key.first;
        return texture;
    }

    void forget(const Key& key, const TextureResource* texture) {
        std::lock_guard lock(mutex_);
        auto found = live_.find(key);
        if (found == live_.end())
            return;
        auto held = found->second.lock();
        if (!held || held.get() == texture)
            live_.erase(found);
    }

    // The textures alive, with the files they were read from.
    std::vector<std::pair<std::string, std::shared_ptr<TextureResource>>> alive() {
        std::lock_guard lock(mutex_);
        std::vector<std::pair<std::string, std::shared_ptr<TextureResource>>> textures;
        for (const auto& [key, held] : live_) {
            if (auto texture = held.lock())
                textures.emplace_back(key.first, std::move(texture));
        }
        return textures;
    }

private:
    void finish(const Key& key, const std::shared_ptr<TextureResource>& texture) {
        {
            std::lock_guard lock(mutex_);
            decoding_.erase(key);
            if (texture)
                live_.insert_or_assign(key, texture);
        }
        decoded_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<Key, std::weak_ptr<TextureResource>> live_;
    std::map<Key, bool> decoding_;
};

} // namespace

namespace {

// An 8-bit PNG in sRGB (every picture the forge writes) decoded by libpng straight into the
// bitmap: about twice as fast as the general decoder, and with no second copy of the pixels.
// Nothing for anything else (another format, 16-bit or linear values, a colour space libpng
// would convert), which the general decoder reads as before.
std::optional<RgbaBitmap> decodeSrgbPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return std::nullopt;
    const bool plain = (image.format & PNG_FORMAT_FLAG_LINEAR) == 0 &&
                       (image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) == 0 && image.width > 0 &&
                       image.height > 0;
    if (!plain) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaBitmap bitmap;
    bitmap.width = static_cast<int>(image.width);
    bitmap.height = static_cast<int>(image.height);
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0 || !bitmap.isValid()) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

std::optional<RgbaBitmap> decodeImageFile(const std::string& path, std::string* error) {
    if (auto png = decodeSrgbPng(path))
        return png;
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        if (error)
            *error = "cannot read image " + path + ": " +
                     (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return std::nullopt;
    }
    RgbaBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return bitmap;
}

std::shared_ptr<TextureResource> TextureResource::make(RgbaBitmap bitmap, TextureSemantic semantic,
                                                       TextureWrap wrap, float mipBias) {
    if (!bitmap.isValid())
        return nullptr;
    return std::shared_ptr<TextureResource>(new TextureResource(std::move(bitmap), semantic, wrap, mipBias));
}

std::shared_ptr<TextureResource> TextureResource::load(const std::string& path, TextureSemantic semantic,
                                                       std::string* error) {
    return LoadedTextures::shared().get({path, semantic}, error, [&]() -> std::shared_ptr<TextureResource> {
        auto bitmap = decodeImageFile(path, error);
        if (!bitmap)
            return nullptr;
        ++decodedFiles;
        // The smaller levels are made here, on the loading thread, rather than by the driver on
        // the main thread when the texture is first drawn (PLAYDEN_DRIVER_MIPMAPS set: by the
        // driver, to compare).
        static const bool byDriver = std::getenv("PLAYDEN_DRIVER_MIPMAPS") != nullptr;
        std::vector<RgbaBitmap> levels;
        if (!byDriver)
            levels = makeMipLevels(*bitmap, sampledAsSrgb(semantic));
        // A picture larger than any view can show is uploaded from a smaller level of its chain:
        // its full size would only wait here for nothing.
        const bool shownSmaller =
            !levels.empty() && levelsAboveShownSize(bitmap->width, bitmap->height, largestShownSide()) > 0;
        auto texture = make(std::move(*bitmap), semantic);
        if (!texture)
            return texture;
        texture->sourcePath_ = path;
        if (!byDriver)
            PreparedMipChains::keep(texture, std::move(levels));
        if (shownSmaller)
            texture->releasePixels();
        return texture;
    });
}

std::uint64_t TextureResource::filesDecoded() {
    return decodedFiles.load();
}

std::vector<LoadedTextureFile> loadedTextureFiles() {
    std::vector<LoadedTextureFile> files;
    for (const auto& [path, texture] : LoadedTextures::shared().alive()) {
        files.push_back({path, texture->width(), texture->height(), texture->holdsPixels()});
    }
    return files;
}

const RgbaBitmap& TextureResource::bitmap() const {
    std::lock_guard lock(pixelsMutex_);
    if (bitmap_.pixels.empty() && sourcePath_) {
        // Read back what was released; a file changed meanwhile to another size is not used.
        if (auto again = decodeImageFile(*sourcePath_);
            again && again->width == width_ && again->height == height_) {
            bitmap_ = std::move(*again);
        } else {
            bitmap_.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4,
                                  0);
        }
    }
    return bitmap_;
}

bool TextureResource::replace(RgbaBitmap bitmap) {
    if (!bitmap.isValid())
        return false;
    std::optional<std::string> source;
    {
        std::lock_guard lock(pixelsMutex_);
        bitmap_ = std::move(bitmap);
        width_ = bitmap_.width;
        height_ = bitmap_.height;
        source = std::exchange(sourcePath_, std::nullopt);
    }
    if (source)
        LoadedTextures::shared().forget({*source, semantic_}, this);
    ++generation_;
    return true;
}

bool TextureResource::canReleasePixels() const {
    std::lock_guard lock(pixelsMutex_);
    return sourcePath_.has_value();
}

void TextureResource::releasePixels() {
    std::lock_guard lock(pixelsMutex_);
    if (!sourcePath_)
        return;
    bitmap_.pixels.clear();
    bitmap_.pixels.shrink_to_fit();
}

bool TextureResource::holdsPixels() const {
    std::lock_guard lock(pixelsMutex_);
    return !bitmap_.pixels.empty();
}

} // namespace host
