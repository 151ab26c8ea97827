#pragma once

#include "host/graphics/Canvas.hpp"
#include "uicomponents/UIAssets.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tools::uigallery {

// One drawn picture: its size in points and how to draw it.
struct ImageArt {
    double width, height;
    std::function<void(host::Canvas&)> draw;
};
using ImageArtCatalogue = std::map<std::string, ImageArt>;

// A gradient from `top` at y0 down to `bottom` at y1.
host::LinearGradient vertical(host::Rgba top, host::Rgba bottom, double y0, double y1);

// `text` in `font`, centred on (cx, cy).
void centredText(host::Canvas& c, const std::string& text, const host::Font& font, double cx, double cy,
                 const host::Paint& paint);

// Draws every asset's art at twice its size as "<name>@2x.png" under `bundle`. False (with a
// message) when an asset has no art or a file cannot be written.
bool writeImageArt(const std::filesystem::path& bundle, const std::vector<ui::ImageAsset>& assets,
                   const ImageArtCatalogue& art);

} // namespace tools::uigallery
