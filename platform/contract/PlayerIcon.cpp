/*
 * Turns photo bytes or a bot's colour into a drawable picture, and encodes bitmaps for storage.
 * Absent and undecodable photos both end in the one shared default symbol.
 */
#include "platform/contract/PlayerIcon.hpp"

#include "host/image/Jpeg.hpp"
#include "localizations/QFStringKeys.hpp"

namespace platform {

namespace {
// A game-service photo at the small size is far below these bounds.
constexpr host::JpegLimits photoLimits{512 * 1024, 1024, 1024};
} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PlayerIconImage& defaultPlayerIcon() {
    static const PlayerIconImage symbol{PlayerIconImage::Symbol{"person.fill"}};
    return symbol;
}

PlayerIconImage image(const GameCenterIconData& icon) {
    if (!icon.rawBitData)
        return defaultPlayerIcon();
    auto bitmap = host::decodeJpeg(*icon.rawBitData, photoLimits);
    if (!bitmap)
        return defaultPlayerIcon();
    return PlayerIconImage{PlayerIconImage::Photo{std::move(*bitmap), loc::QFString::Menu::PlayerIcon()}};
}

PlayerIconImage icon(AIColor color) {
    // Asset owns its name, so the view from the colour table is copied into a string.
    return PlayerIconImage{PlayerIconImage::Asset{std::string(iconAssetName(color))}};
}

std::optional<ByteBuffer> jpegIconData(const host::Bitmap& bitmap) {
    return host::encodeJpeg(bitmap, 0.2);
}

} // namespace platform
