#pragma once

#include "host/render/PixelRect.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace host {

// Colour textures are sampled as sRGB, normal and raw ones linearly.
bool isSrgbTexture(TextureSemantic semantic);

// The smallest rectangle (rows downwards, as the bitmaps lie) holding every pixel that differs
// between two bitmaps; the whole of `after` when their sizes differ, none when they are equal.
std::optional<PixelRect> changedRect(const RgbaBitmap& before, const RgbaBitmap& after);

// GL objects made from scene resources, keyed by the resource. A texture is uploaded again
// when its resource's generation changes; the GL objects of a resource that no longer exists
// are deleted by `collectGarbage`, so GPU memory drops when a game's scene is released.
// Use with the GL context current.
class GpuCache {
public:
    struct Mesh {
        std::uint32_t vertexArray = 0;
        std::uint32_t buffers[6] = {};
        bool skinned = false;
        std::size_t bytes = 0;
    };

    struct Texture {
        std::uint32_t id = 0;
        std::uint64_t generation = 0;
        std::size_t bytes = 0;
        // How many of the picture's largest levels were left out when it was uploaded.
        int skipped = 0;
        // The size of a texture whose content is replaced while shown (a page being typed on),
        // as last uploaded whole: the next replacement of that size uploads only what differs
        // from what was shown (0: not such a texture).
        int liveWidth = 0;
        int liveHeight = 0;
        // What was shown, kept for a small live texture (replaced often: compared without reading
        // back); a large one is compared with what the driver holds, so it has no second copy.
        RgbaBitmap shown;
    };

    struct Usage {
        std::size_t meshes = 0;
        std::size_t textures = 0;
        std::size_t bytes = 0; // estimated: vertex data plus texture levels
    };

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const Mesh& mesh(const std::shared_ptr<const MeshResource>& resource);
    // How much of a texture's picture is uploaded: at most what a view can show (below), or
    // all of it (a picture sampled at its full size whatever its size on screen, as the sky).
    enum class Detail { shown, whole };
    // Mipmapped; colour textures are sampled as sRGB, normal and raw ones linearly. A picture
    // read from a file whose next smaller level still covers the longest side a view can show
    // is uploaded from that level down: its full size would never be drawn, only filtered down.
    std::uint32_t texture(const std::shared_ptr<TextureResource>& resource, Detail detail = Detail::shown);
    // Whether the resource has a texture here, whatever the content it last uploaded (a
    // replaced picture is uploaded again at its next use, but it was shown before).
    bool hasTexture(const std::shared_ptr<TextureResource>& resource) const;
    // Uploads a bitmap once under a key of the renderer's own (default textures).
    std::uint32_t ownTexture(int key, const RgbaBitmap& bitmap, bool srgb);

    // The anisotropic filtering of textures uploaded from now on (1: none).
    void setAnisotropy(float anisotropy) { anisotropy_ = anisotropy; }
    // The width and height in pixels of the largest view drawn from now on (0: not known,
    // textures are uploaded whole). A texture uploaded smaller for smaller views is uploaded
    // again at its next use by larger ones; smaller views keep it as it is.
    void setLargestView(int widthPx, int heightPx);

    // Tells how many of a texture's largest levels one of the parts using it never reads where
    // it lies now (see levelsBeyondShownSize). Its next upload leaves out the levels no part
    // told of reads; a part that needs more of it than was uploaded (it came nearer) has it
    // uploaded again. A texture nobody told of is uploaded at the size views can show.
    // Pictures replaced often (smaller than `comparedWithDriverBytes`, a page being typed on)
    // stay whole: they upload only what changed.
    void noteLevelsUnread(const std::shared_ptr<TextureResource>& resource, int levels);

    // Deletes the GL objects of resources nobody holds any more; returns how many went.
    std::size_t collectGarbage();
    Usage usage() const;
    // A replaced picture this large is compared with what the driver holds rather than with a
    // copy of its own, and may be uploaded smaller than its picture.
    static constexpr std::size_t comparedWithDriverBytes = 2 * 1024 * 1024;

    // Bytes of texture pixels uploaded since the count was last taken (then zero again).
    std::size_t takeUploadedBytes() { return std::exchange(uploadedBytes_, 0); }

private:
    // Uploads what differs between the texture's shown pixels and `bitmap` (same size) and
    // keeps it as shown; returns the bytes uploaded.
    std::size_t uploadChanges(Texture& texture, const RgbaBitmap& bitmap);
    template <typename R, typename V> struct Entry {
        std::weak_ptr<R> resource;
        V value;
    };
    // Keys are the resources' addresses; the weak pointer tells a dead resource (whose address
    // may be reused) from a live one.
    std::map<const void*, Entry<const MeshResource, Mesh>> meshes_;
    std::map<const void*, Entry<TextureResource, Texture>> textures_;
    std::map<int, Texture> ownTextures_;
    // Per texture, the fewest levels beyond what any part told of shows (noteLevelsUnread),
    // for the picture's size when told.
    struct Unread {
        int levels = 0;
        int width = 0;
        int height = 0;
    };
    std::map<const void*, Entry<TextureResource, Unread>> levelsUnread_;
    float anisotropy_ = 4.0f;
    int largestSide_ = 0;
    std::size_t uploadedBytes_ = 0;
};

} // namespace host
