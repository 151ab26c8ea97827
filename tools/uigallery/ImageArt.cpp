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

ImageArt gameBoxArt(GameBox box, std::function<void(host::Canvas&)> inside) {
    return {box.width, box.height, [box, inside = std::move(inside)](host::Canvas& c) {
                const double w = box.width, h = box.height;
                const auto lid = host::Path::roundedRect({0, 0, w, h}, 14, true);
                if (box.body)
                    c.fill(lid, vertical(box.body->first, box.body->second, 0, h));
                c.save();
                c.clip(lid);
                inside(c);
                c.fillRect({0, 0, w, 10}, host::Rgba::white(box.sheen));
                if (box.seam)
                    c.fillRect({0, 10, w, 2}, host::Rgba::black(0.18f));
                c.restore();
                c.stroke(host::Path::roundedRect({0.75, 0.75, w - 1.5, h - 1.5}, 14, true),
                         host::Rgba::white(0.22f), {.lineWidth = 1.5});
            }};
}

bool writeImageArt(const std::filesystem::path& file, const ImageArt& art) {
    host::ImageSurface image(static_cast<int>(art.width * art.scale),
                             static_cast<int>(art.height * art.scale));
    host::Canvas canvas(image, art.scale);
    art.draw(canvas);
    std::filesystem::create_directories(file.parent_path());
    if (!image.writePng(file)) {
        std::fprintf(stderr, "could not write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool writeImageArt(const std::filesystem::path& bundle, const std::vector<ui::ImageAsset>& assets,
                   const ImageArtCatalogue& art) {
    for (const ui::ImageAsset& asset : assets) {
        const auto it = art.find(std::string(asset.name));
        if (it == art.end()) {
            std::fprintf(stderr, "no art for %s\n", std::string(asset.name).c_str());
            return false;
        }
        const char* ending = it->second.scale == 2 ? "@2x.png" : ".png";
        if (!writeImageArt(bundle / (std::string(asset.name) + ending), it->second))
            return false;
    }
    return true;
}

} // namespace tools::uigallery
