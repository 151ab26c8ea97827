#include "host/render/GpuCache.hpp"

#include "host/log/Log.hpp"
#include "host/scene/MipChain.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

const Logger& textureLogger() {
    static const Logger log("host.render", "textures");
    return log;
}

void deleteMesh(const GpuCache::Mesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(6, mesh.buffers);
}

// Normals for meshes that carry none: each vertex gets the area-weighted sum of its faces.
std::vector<Vec3> computeNormals(const MeshResource::Data& d) {
    std::vector<Vec3> normals(d.positions.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const Vec3& a = d.positions[d.indices[i]];
        const Vec3& b = d.positions[d.indices[i + 1]];
        const Vec3& c = d.positions[d.indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            normals[d.indices[i + static_cast<std::size_t>(k)]] += n;
    }
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : Vec3(0, 1, 0);
    }
    return normals;
}

template <typename T> std::size_t upload(GLuint buffer, GLenum target, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
    glBufferData(target, bytes, data.empty() ? nullptr : data.data(), GL_STATIC_DRAW);
    return static_cast<std::size_t>(bytes);
}

// A live texture this large (a yacht score sheet, 2.6 MiB, replaced now and then) is compared
// with what the driver holds rather than with a copy of its own; a smaller one, replaced often
// (the word game's page, 1.1 MiB, with a blinking caret), keeps its copy: reading it back at
// every blink would cost more processor time than the copy costs memory.
constexpr std::size_t comparedWithDriverFromBytes = GpuCache::comparedWithDriverBytes;

// Whether a texture may be uploaded without the levels its parts do not read: one read from a
// file (its file is read again when a part needs more), one drawn in code and never replaced,
// and a large live one (its picture stays with its resource); not a small live one, replaced
// often, whose replacements upload only the rectangle that changed.
bool mayLeaveOutUnread(const TextureResource& resource) {
    return resource.canReleasePixels() || resource.generation() == 0 ||
           static_cast<std::size_t>(resource.width()) * static_cast<std::size_t>(resource.height()) * 4 >=
               comparedWithDriverFromBytes;
}

std::size_t mipChainBytes(int width, int height) {
    // A full chain adds a third to the base level.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 * 4 / 3;
}

// `smaller`: the chain below the bitmap (`count` levels), made where it was decoded or where it
// is uploaded; without one the driver makes it.
void uploadBitmap(GLuint id, const RgbaBitmap& bitmap, bool srgb, float anisotropy,
                  TextureWrap wrap = TextureWrap::repeat, const RgbaBitmap* smaller = nullptr,
                  std::size_t count = 0, float mipBias = 0.0f) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const GLint format = srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (smaller != nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), format, smaller[i].width,
                         smaller[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, smaller[i].pixels.data());
        }
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, mipBias);
    const GLint mode = wrap == TextureWrap::clampToEdge ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    if (anisotropy > 1.0f &&
        (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") || epoxy_gl_version() >= 46)) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
}

// The levels below a live texture's full-size picture, made again from its new content. Made
// here rather than by the driver (glGenerateMipmap) for the same reason as a first upload's.
void replaceSmallerLevels(GLuint id, const RgbaBitmap& bitmap, bool srgb) {
    const std::vector<RgbaBitmap> levels = makeMipLevels(bitmap, srgb);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), 0, 0, levels[i].width, levels[i].height,
                        GL_RGBA, GL_UNSIGNED_BYTE, levels[i].pixels.data());
    }
}

} // namespace

std::optional<PixelRect> changedRect(const RgbaBitmap& before, const RgbaBitmap& after) {
    if (before.width != after.width || before.height != after.height)
        return PixelRect{0, 0, after.width, after.height};
    const std::size_t row = static_cast<std::size_t>(after.width) * 4;
    int top = -1, bottom = -1;
    int left = after.width, right = -1;
    for (int y = 0; y < after.height; ++y) {
        const std::uint8_t* a = before.pixels.data() + static_cast<std::size_t>(y) * row;
        const std::uint8_t* b = after.pixels.data() + static_cast<std::size_t>(y) * row;
        if (std::memcmp(a, b, row) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (x < left && std::memcmp(a + x * 4, b + x * 4, 4) == 0)
            ++x;
        left = std::min(left, x);
        int last = after.width - 1;
        while (last > right && std::memcmp(a + last * 4, b + last * 4, 4) == 0)
            --last;
        right = std::max(right, last);
    }
    if (top < 0)
        return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

bool isSrgbTexture(TextureSemantic semantic) {
    return sampledAsSrgb(semantic);
}

GpuCache::~GpuCache() {
    for (auto& [key, entry] : meshes_)
        deleteMesh(entry.value);
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.value.id);
    for (auto& [key, texture] : ownTextures_)
        glDeleteTextures(1, &texture.id);
}

const GpuCache::Mesh& GpuCache::mesh(const std::shared_ptr<const MeshResource>& resource) {
    auto it = meshes_.find(resource.get());
    if (it != meshes_.end()) {
        if (!it->second.resource.expired())
            return it->second.value;
        deleteMesh(it->second.value); // a dead resource's address, reused by a new one
        meshes_.erase(it);
    }
    const MeshResource::Data& d = resource->data();
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(6, mesh.buffers);
    glBindVertexArray(mesh.vertexArray);

    mesh.bytes += upload(mesh.buffers[0], GL_ARRAY_BUFFER, d.positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

    mesh.bytes += upload(mesh.buffers[1], GL_ARRAY_BUFFER, d.normals.empty() ? computeNormals(d) : d.normals);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

    if (!d.uvs.empty()) {
        mesh.bytes += upload(mesh.buffers[2], GL_ARRAY_BUFFER, d.uvs);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glVertexAttrib2f(2, 0.0f, 0.0f);
    }
    if (resource->isSkinned()) {
        mesh.skinned = true;
        mesh.bytes += upload(mesh.buffers[3], GL_ARRAY_BUFFER, d.jointIndices);
        glEnableVertexAttribArray(3);
        glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, 0, nullptr);
        mesh.bytes += upload(mesh.buffers[4], GL_ARRAY_BUFFER, d.jointWeights);
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    mesh.bytes += upload(mesh.buffers[5], GL_ELEMENT_ARRAY_BUFFER, d.indices);
    glBindVertexArray(0);

    auto [inserted, ok] = meshes_.emplace(resource.get(), Entry<const MeshResource, Mesh>{resource, mesh});
    (void)ok;
    return inserted->second.value;
}

void GpuCache::setLargestView(int widthPx, int heightPx) {
    largestSide_ = std::max(widthPx, heightPx);
    noteLargestShownSide(largestSide_); // files decoded from now on keep no larger picture
}

std::uint32_t GpuCache::texture(const std::shared_ptr<TextureResource>& resource, Detail detail) {
    auto it = textures_.find(resource.get());
    if (it != textures_.end() && it->second.resource.expired()) {
        glDeleteTextures(1, &it->second.value.id);
        textures_.erase(it);
        it = textures_.end();
    }
    if (it == textures_.end()) {
        Texture texture;
        glGenTextures(1, &texture.id);
        texture.generation = resource->generation() + 1; // forces the first upload below
        it = textures_.emplace(resource.get(), Entry<TextureResource, Texture>{resource, texture}).first;
    }
    Texture& texture = it->second.value;
    // A picture that can be read again from its file is uploaded no larger than views can
    // show; one its parts told of, without the levels none of them reads.
    int skipped = 0;
    if (detail == Detail::shown) {
        if (resource->canReleasePixels())
            skipped = levelsAboveShownSize(resource->width(), resource->height(), largestSide_);
        const auto unread = levelsUnread_.find(resource.get());
        if (unread != levelsUnread_.end() && unread->second.resource.lock() == resource &&
            unread->second.value.width == resource->width() &&
            unread->second.value.height == resource->height() && mayLeaveOutUnread(*resource))
            skipped = std::max(skipped, unread->second.value.levels);
    }
    // Views grown larger than those a shrunk texture was made for (a window made full screen),
    // or a part come nearer, get it at the size they show.
    const bool grown = detail == Detail::shown && texture.skipped > skipped;
    if (texture.generation != resource->generation() || grown) {
        const bool sameSize = texture.liveWidth == resource->width() &&
                              texture.liveHeight == resource->height() && skipped == 0 && !grown;
        const bool srgb = isSrgbTexture(resource->semantic());
        if (sameSize && texture.liveWidth > 0) {
            const std::size_t changed = uploadChanges(texture, resource->bitmap());
            if (changed > 0)
                replaceSmallerLevels(texture.id, resource->bitmap(), srgb);
            uploadedBytes_ += changed;
        } else {
            // The full-size pixels are read only when they are uploaded or the chain is made
            // here: a file decoded for smaller views may have dropped them already.
            // A chain not made beforehand (a picture drawn in code, a live texture) is made
            // here too: on a software rasteriser the driver's own chain costs several times
            // the processor time (it draws each level), and a live score sheet's took 70-390
            // ms of a table's first frame.
            auto levels = PreparedMipChains::take(*resource);
            if (!levels || levels->size() < static_cast<std::size_t>(skipped))
                levels = makeMipLevels(resource->bitmap(), srgb);
            const std::size_t first = static_cast<std::size_t>(skipped);
            const RgbaBitmap& base = skipped > 0 ? (*levels)[first - 1] : resource->bitmap();
            uploadBitmap(texture.id, base, srgb, anisotropy_, resource->wrap(),
                         levels ? levels->data() + first : nullptr, levels ? levels->size() - first : 0,
                         resource->mipBias());
            uploadedBytes_ += base.pixels.size();
            textureLogger().debug("uploaded a " + std::to_string(base.width) + "x" +
                                  std::to_string(base.height) + " texture with its smaller levels");
            texture.bytes = mipChainBytes(base.width, base.height);
            texture.skipped = skipped;
            // A replaced texture is a live one: it will likely be replaced again. Uploaded
            // smaller, its replacements are uploaded whole.
            const bool live = resource->generation() > 0 && skipped == 0;
            texture.liveWidth = live ? base.width : 0;
            texture.liveHeight = live ? base.height : 0;
            texture.shown = live && base.pixels.size() < comparedWithDriverFromBytes ? base : RgbaBitmap{};
        }
        texture.generation = resource->generation();
        // The driver holds the pixels now; a texture read from a file can read it again if needed.
        resource->releasePixels();
    }
    return texture.id;
}

namespace {

// The full-size level of an uploaded texture as the driver holds it, read back only to be
// compared: the driver's copy is the one copy of a live texture's last content.
RgbaBitmap uploadedPixels(std::uint32_t id, int width, int height) {
    RgbaBitmap bitmap{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace

bool GpuCache::hasTexture(const std::shared_ptr<TextureResource>& resource) const {
    const auto it = textures_.find(resource.get());
    return it != textures_.end() && it->second.resource.lock() == resource;
}

std::size_t GpuCache::uploadChanges(Texture& texture, const RgbaBitmap& bitmap) {
    const std::optional<PixelRect> changed =
        texture.shown.pixels.empty()
            ? changedRect(uploadedPixels(texture.id, texture.liveWidth, texture.liveHeight), bitmap)
            : changedRect(texture.shown, bitmap);
    if (!changed)
        return 0;
    const PixelRect& r = *changed;
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width);
    const std::size_t start = static_cast<std::size_t>(r.y) * row + static_cast<std::size_t>(r.x) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data() + start);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (!texture.shown.pixels.empty()) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            const std::size_t offset = static_cast<std::size_t>(y) * row + static_cast<std::size_t>(r.x) * 4;
            std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(offset),
                        static_cast<std::size_t>(r.width) * 4,
                        texture.shown.pixels.begin() + static_cast<std::ptrdiff_t>(offset));
        }
    }
    return static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
}

std::uint32_t GpuCache::ownTexture(int key, const RgbaBitmap& bitmap, bool srgb) {
    auto it = ownTextures_.find(key);
    if (it != ownTextures_.end())
        return it->second.id;
    Texture texture;
    glGenTextures(1, &texture.id);
    uploadBitmap(texture.id, bitmap, srgb, anisotropy_);
    texture.bytes = mipChainBytes(bitmap.width, bitmap.height);
    ownTextures_.emplace(key, texture);
    return texture.id;
}

void GpuCache::noteLevelsUnread(const std::shared_ptr<TextureResource>& resource, int levels) {
    const Unread told{levels, resource->width(), resource->height()};
    auto [it, added] =
        levelsUnread_.try_emplace(resource.get(), Entry<TextureResource, Unread>{resource, told});
    if (added)
        return;
    // A dead texture's address reused, or a picture replaced by one of another size: what was
    // told of the old one no longer holds.
    Unread& known = it->second.value;
    if (it->second.resource.lock() != resource || known.width != told.width || known.height != told.height)
        it->second = {resource, told};
    else
        known.levels = std::min(known.levels, levels);
}

std::size_t GpuCache::collectGarbage() {
    std::erase_if(levelsUnread_, [](const auto& item) { return item.second.resource.expired(); });
    std::size_t deleted = std::erase_if(meshes_, [](auto& item) {
        if (!item.second.resource.expired())
            return false;
        deleteMesh(item.second.value);
        return true;
    });
    deleted += std::erase_if(textures_, [](auto& item) {
        if (!item.second.resource.expired())
            return false;
        glDeleteTextures(1, &item.second.value.id);
        return true;
    });
    return deleted;
}

GpuCache::Usage GpuCache::usage() const {
    Usage usage;
    usage.meshes = meshes_.size();
    usage.textures = textures_.size();
    for (const auto& [key, entry] : meshes_)
        usage.bytes += entry.value.bytes;
    for (const auto& [key, entry] : textures_)
        usage.bytes += entry.value.bytes;
    return usage;
}

} // namespace host
