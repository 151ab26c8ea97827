#pragma once

#include "host/graphics/ImageSurface.hpp"
#include "host/scene/TextureResource.hpp"

#include <array>
#include <memory>
#include <optional>

namespace yacht {

// What the score pad's page is drawn on: the empty page in its five channels (colour, metal,
// relief, roughness, glow), each a layer at half its catalogue picture's size, and the golden
// frame that rings a seat's picture, in the same five channels. Made once per match when the
// assets load and never changed: every drawing of the page starts from fresh copies.
struct YachtScoreSheetTemplates {
    host::ImageSurface baseColor, metallic, normal, roughness, emissive;
    host::ImageSurface frameBaseColor, frameMetallic, frameNormal, frameRoughness, frameEmissive;

    // Pictures in the order colour, metal, relief, roughness, glow: the empty page's and the
    // frame's. Nothing (logged) when a page picture cannot be made a layer; a frame that cannot
    // be cut is left empty (the page then draws a plain ring).
    using Pictures = std::array<const host::RgbaBitmap*, 5>;
    static std::shared_ptr<const YachtScoreSheetTemplates> make(const Pictures& page, const Pictures& frame);

    // A layer at half the picture's size (each side halved and rounded down) with the picture
    // drawn into it. Nothing when the picture is empty or too small to halve.
    static std::optional<host::ImageSurface> layer(const host::RgbaBitmap& picture);
    // The frame's picture of a channel, cut to the shape of the frame's colour picture (the other
    // channels' pictures are opaque squares). Nothing when either picture is empty.
    static std::optional<host::ImageSurface> frameChannel(const host::RgbaBitmap& picture,
                                                          const host::RgbaBitmap& shape);
};

} // namespace yacht
