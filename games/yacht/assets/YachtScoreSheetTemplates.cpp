/*
 * Prepares the surfaces the score pad's page is drawn from: half-size layers of the empty page and
 * frame pictures cut to a common outline. The page is mandatory, so one channel that fails
 * abandons the whole set, whereas a frame channel that fails just leaves its surface empty. The
 * result is handed out as a pointer to const, so all holders can share it.
 */
#include "games/yacht/assets/YachtScoreSheetTemplates.hpp"

#include "host/graphics/Canvas.hpp"
#include "platform/foundation/Logging.hpp"

namespace yacht {

std::shared_ptr<const YachtScoreSheetTemplates> YachtScoreSheetTemplates::make(const Pictures& page,
                                                                               const Pictures& frame) {
    auto templates = std::make_shared<YachtScoreSheetTemplates>();
    // Both lists must follow the order of Pictures, because one index selects the source and the
    // target: index 2, for example, is the relief picture and the normal surface.
    host::ImageSurface* layers[] = {&templates->baseColor, &templates->metallic, &templates->normal,
                                    &templates->roughness, &templates->emissive};
    host::ImageSurface* frames[] = {&templates->frameBaseColor, &templates->frameMetallic,
                                    &templates->frameNormal, &templates->frameRoughness,
                                    &templates->frameEmissive};
    for (std::size_t channel = 0; channel < 5; ++channel) {
        // A missing picture and one that cannot be halved end up the same way, as an empty
        // optional.
        auto made = page[channel] ? layer(*page[channel]) : std::nullopt;
        if (!made) {
            platform::logMessage("The score pad's empty page could not be made from channel " +
                                     std::to_string(channel),
                                 platform::LogCategory::deinit);
            return nullptr;
        }
        *layers[channel] = std::move(*made);
        // The frame's colour picture gives the outline for all five channels, so without it no
        // frame channel is cut.
        if (frame[channel] && frame[0]) {
            if (auto cut = frameChannel(*frame[channel], *frame[0]))
                *frames[channel] = std::move(*cut);
        }
    }
    return templates;
}

std::optional<host::ImageSurface> YachtScoreSheetTemplates::layer(const host::RgbaBitmap& picture) {
    if (!picture.isValid())
        return std::nullopt;
    // Integer division rounds down: 1025 becomes 512, and a side of 1 becomes 0, which the
    // validity check on the surface has to catch.
    const int width = picture.width / 2, height = picture.height / 2;
    host::ImageSurface half(width, height);
    if (!half.isValid())
        return std::nullopt;
    host::Canvas canvas(half);
    canvas.drawImage(host::ImageSurface::fromRgba(picture),
                     {0, 0, static_cast<double>(width), static_cast<double>(height)});
    return half;
}

std::optional<host::ImageSurface> YachtScoreSheetTemplates::frameChannel(const host::RgbaBitmap& picture,
                                                                         const host::RgbaBitmap& shape) {
    if (!picture.isValid() || !shape.isValid())
        return std::nullopt;
    // The channel's picture at the shape's size, then the shape's coverage as its alpha.
    host::ImageSurface sized(shape.width, shape.height);
    if (!sized.isValid())
        return std::nullopt;
    {
        // The inner block ends the canvas before the pixels are read back below.
        host::Canvas canvas(sized);
        canvas.drawImage(host::ImageSurface::fromRgba(picture),
                         {0, 0, static_cast<double>(shape.width), static_cast<double>(shape.height)});
    }
    host::RgbaBitmap cut = sized.toRgbaBitmap();
    // Visits the alpha byte of each four-byte pixel. Both bitmaps have the shape's size, so one
    // index fits both. An opaque 255 under a shape alpha of 128 gives 255 * 128 / 255 = 128, and a
    // shape alpha of 0 clears the pixel.
    for (std::size_t i = 3; i < cut.pixels.size(); i += 4) {
        cut.pixels[i] = static_cast<std::uint8_t>(cut.pixels[i] * shape.pixels[i] / 255);
    }
    return host::ImageSurface::fromRgba(cut);
}

} // namespace yacht
