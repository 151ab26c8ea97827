#pragma once

#include "host/graphics/Canvas.hpp"
#include "uicomponents/UIAssets.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tools::uigallery {

// The drawing names every picture of the gallery is made with.
using host::Canvas;
using host::Path;
using host::Rect;
using host::Rgba;

// One drawn picture: its size in points, how to draw it, and how many pixels a point takes.
struct ImageArt {
    double width, height;
    std::function<void(host::Canvas&)> draw;
    double scale = 2;
};
using ImageArtCatalogue = std::map<std::string, ImageArt>;

// A gradient from `top` at y0 down to `bottom` at y1.
host::LinearGradient vertical(host::Rgba top, host::Rgba bottom, double y0, double y1);

// `text` in `font`, centred on (cx, cy).
void centredText(host::Canvas& c, const std::string& text, const host::Font& font, double cx, double cy,
                 const host::Paint& paint);

// A game's box in the game list, at the game list's proportions (half boxes upright, wide ones
// on their side, both with clear sides): a rounded lid `width` wide (filled with a gradient from
// `body`'s first colour at the top to its second, when it has one), what `inside` draws in
// `width` by `height` clipped to the lid (along a half box's foot, across a wide box's middle), a
// light band of `sheen` along the top with a dark seam under it, and a pale rim.
struct GameBox {
    double width = 270, height = 200;
    std::optional<std::pair<host::Rgba, host::Rgba>> body = std::nullopt;
    float sheen = 0.16f;
    bool seam = true;
};
ImageArt gameBoxArt(GameBox box, std::function<void(host::Canvas&)> inside);

// Draws the picture at its scale into the PNG `file`, making its folder. False (with a message)
// when the file cannot be written.
bool writeImageArt(const std::filesystem::path& file, const ImageArt& art);

// Draws every asset's art under `bundle` as "<name>@2x.png" (at scale 2) or "<name>.png" (at any
// other). False (with a message) when an asset has no art or a file cannot be written.
bool writeImageArt(const std::filesystem::path& bundle, const std::vector<ui::ImageAsset>& assets,
                   const ImageArtCatalogue& art);

} // namespace tools::uigallery
