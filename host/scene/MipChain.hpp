#pragma once

#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace host {

// Colour textures are sampled as sRGB (and their chains averaged as light), normal and raw ones
// linearly.
bool sampledAsSrgb(TextureSemantic semantic);

// The levels below a texture's full-size picture, each half the one before (sizes rounded down,
// never below 1) down to 1x1, as a GL mip chain has them. Colour is averaged as light (in linear
// values), as a driver making the chain of an sRGB texture does; other data as the bytes are.
std::vector<RgbaBitmap> makeMipLevels(const RgbaBitmap& base, bool srgb);

// Mip chains made where a texture file was decoded (a worker), waiting for the renderer to
// upload them instead of having the driver compute them on the main thread. A chain stands
// for the texture's content of one generation; it goes with its first upload, or once its
// texture is gone (at the next `keep` or `forgetTexturesGone`). Safe on any thread.
class PreparedMipChains {
public:
    static void keep(const std::shared_ptr<TextureResource>& texture, std::vector<RgbaBitmap> levels);
    // The chain made for the texture's current content, handed over once; nothing when none
    // was made or the content was replaced since.
    static std::optional<std::vector<RgbaBitmap>> take(const TextureResource& texture);
    // How many chains wait for textures that still exist.
    static std::size_t waiting();
    // The bytes of every chain held, also those of textures gone that were never uploaded.
    static std::size_t bytesHeld();
    // Lets go of the chains of textures gone (a table left before it was drawn).
    static void forgetTexturesGone();
};

} // namespace host
