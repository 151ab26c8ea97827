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

// How many levels of a picture's mip chain lie above what a view whose longest side is
// `largestViewSide` pixels can show: those whose next smaller level still covers that side
// (none when the side is not known, 0).
int levelsAboveShownSize(int width, int height, int largestViewSide);

// The longest side, in pixels, that any view of this process has drawn textures for (0 before
// the first). A texture file decoded later keeps only the levels such a view can show: the
// full-size picture, which a renderer would skip, is dropped where it was decoded and read
// again from its file only if something asks for it. Safe on any thread.
void noteLargestShownSide(int pixels);
int largestShownSide();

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
