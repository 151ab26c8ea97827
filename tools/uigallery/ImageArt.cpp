#include "tools/uigallery/ImageArt.hpp"

#include "host/graphics/TextLayout.hpp"

#include <cstdio>

namespace tools::uigallery {

host::LinearGradient vertical(host::Rgba top, host::Rgba bottom, double y0, double y1) {
    return {host::evenStops({top, bottom}), {0, y0}, {0, y1}};
}

void centredText(host::Canvas& c, const std::string& text, const host::Font& font, double cx, double cy,
                 const host::Paint& paint) {
    host::TextAttributes a;
    a.font = font;
    host::TextLayout layout(host::AttributedText::plain(text, a), host::TextLayoutOptions{});
    c.drawText(layout, {cx - layout.size().width / 2, cy - layout.size().height / 2}, paint);
}

bool writeImageArt(const std::filesystem::path& bundle, const std::vector<ui::ImageAsset>& assets,
                   const ImageArtCatalogue& art) {
    for (const ui::ImageAsset& asset : assets) {
        const auto it = art.find(std::string(asset.name));
        if (it == art.end()) {
            std::fprintf(stderr, "no art for %s\n", std::string(asset.name).c_str());
            return false;
        }
        const double scale = 2;
        host::ImageSurface image(static_cast<int>(it->second.width * scale),
                                 static_cast<int>(it->second.height * scale));
        host::Canvas canvas(image, scale);
        it->second.draw(canvas);
        const auto file = bundle / (std::string(asset.name) + "@2x.png");
        std::filesystem::create_directories(file.parent_path());
        if (!image.writePng(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

} // namespace tools::uigallery
