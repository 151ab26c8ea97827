/*
 * Paints one or two lines of text into an off-screen bitmap and puts it as a texture on a flat
 * plane. The constructor builds the plane with a blending, still untextured material and fixes the
 * pixel size; each changed text is then drawn at that size and replaces the texture in the
 * entity's own material.
 */
#include "games/cards/visuals/CardTableLabel.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/scene/MeshResource.hpp"

#include <algorithm>

namespace cards {

// Pixel sizes are cut to whole numbers: 0.125 m at 4000 pixels per metre gives 500.
CardTableLabel::CardTableLabel(std::string name, float width, float height, float pixelsPerMetre)
    : textureWidth_(static_cast<int>(width * pixelsPerMetre)),
      textureHeight_(static_cast<int>(height * pixelsPerMetre)), pixelsPerMetre_(pixelsPerMetre) {
    host::UnlitMaterial material;
    material.blending = host::Blending::transparent(1.0f);
    entity_ = host::ModelEntity::make(
        std::move(name),
        host::ModelComponent{host::MeshResource::generateHorizontalPlane(width, height), {material}});
}

void CardTableLabel::setText(const std::string& title, const std::string& detail) {
    const std::string shown = title + "\n" + detail;
    // The joined text holds at least the newline, so the first call draws even when both strings
    // are empty.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    const double w = textureWidth_, h = textureHeight_;
    host::ImageSurface surface(textureWidth_, textureHeight_);
    {
        // The inner block ends the canvas's life before the surface's pixels are read below.
        host::Canvas canvas(surface);
        canvas.fill(host::Path::roundedRect({0, 0, w, h}, h * 0.18), host::Rgba::hex(0x1A1612, 0.78f));
        // A line wider than the card (less its rounded corners) shrinks until it fits.
        const double room = w - h * 0.36;
        const auto line = [room](const std::string& text, double& size, host::FontWeight weight) {
            host::TextAttributes attributes;
            attributes.font = host::Font::system(size, weight);
            host::TextLayout layout(host::AttributedText::plain(text, attributes));
            // Glyph widths do not scale quite evenly, so a few tries may be needed.
            for (int tries = 0; tries < 4 && layout.size().width > room && room > 0; ++tries) {
                // With w = 400 and h = 100, room is 364; a title 500 wide at size 36 drops to 36 *
                // 0.98 * 364 / 500, about 25.7. The size is a reference, so titleSize_ keeps the
                // shrunk value.
                size *= 0.98 * room / layout.size().width;
                attributes.font = host::Font::system(size, weight);
                layout = host::TextLayout(host::AttributedText::plain(text, attributes));
            }
            return layout;
        };
        // A lone line fills most of the plate, as large as it can be read from the seat.
        titleSize_ = detail.empty() ? h * 0.66 : h * 0.36;
        const host::TextLayout titleText = line(title, titleSize_, host::FontWeight::bold);
        double detailSize = h * 0.3;
        const host::TextLayout detailText = line(detail, detailSize, host::FontWeight::semibold);
        const double gap = detail.empty() ? 0.0 : h * 0.04;
        const double total =
            titleText.size().height + (detail.empty() ? 0.0 : detailText.size().height + gap);
        // For h = 100, a title 44 high, a detail 36 high and a gap of 4 make 84, so the title
        // starts at 8 and the detail at 56.
        const double top = (h - total) / 2;
        canvas.drawText(titleText, {std::max(0.0, (w - titleText.size().width) / 2), top},
                        host::Rgba::hex(0xFFF8EC));
        if (!detail.empty()) {
            canvas.drawText(
                detailText,
                {std::max(0.0, (w - detailText.size().width) / 2), top + titleText.size().height + gap},
                host::Rgba::hex(0xF2C230));
        }
    }
    // Taken by reference so that the entity's own material changes; std::get relies on the
    // constructor having put an UnlitMaterial first.
    auto& material = std::get<host::UnlitMaterial>(entity_->model()->materials.front());
    material.color.texture = host::MaterialTexture{host::TextureResource::make(surface.toRgbaBitmap())};
}

} // namespace cards
