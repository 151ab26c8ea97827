// Player icons arrive from peers as JPEG bytes and are decoded for the seat badges.
#include "fuzz/FuzzSupport.hpp"
#include "platform/contract/PlayerIcon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    platform::GameCenterIconData icon;
    icon.rawBitData = platform::ByteBuffer(data, data + size);
    const auto picture = platform::image(icon);
    if (const auto* photo = std::get_if<platform::PlayerIconImage::Photo>(&picture.value))
        (void)platform::jpegIconData(photo->bitmap);
    return 0;
}
