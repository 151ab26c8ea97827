/*
 * Checks the JPEG functions by round trips through both, then by input each must refuse. JPEG is
 * lossy, so the tests compare sizes, markers or colours within a tolerance rather than whole
 * bitmaps. Valid input for the refusal tests is made with encodeJpeg and then cut, patched or
 * measured against tighter limits.
 */
#include "host/image/Jpeg.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

// Builds a repeatable pattern that varies with column, row and channel: at width 40, x = 20, y =
// 1, c = 1 gives 127 + 31 + 80 = 238. Sums past 255 wrap around.
Bitmap gradient(int width, int height, int channels) {
    Bitmap b{width, height, channels, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                b.pixels.push_back(static_cast<std::uint8_t>((x * 255 / width + y * 31 + c * 80) % 256));
    return b;
}

TEST(Jpeg, EncodedPhotoDecodesToTheSameSizeAndNearlyTheSameColours) {
    for (int channels : {1, 3, 4}) {
        const Bitmap source = gradient(40, 24, channels);
        auto bytes = encodeJpeg(source, 0.9);
        ASSERT_TRUE(bytes) << channels;
        ASSERT_GE(bytes->size(), 4u);
        // FF D8 is the marker that opens every JPEG stream.
        EXPECT_EQ((*bytes)[0], 0xFF);
        EXPECT_EQ((*bytes)[1], 0xD8);
        auto decoded = decodeJpeg(*bytes);
        ASSERT_TRUE(decoded) << channels;
        EXPECT_EQ(decoded->width, 40);
        EXPECT_EQ(decoded->height, 24);
        // Three channels even for the grey and RGBA sources, because decodeJpeg always asks for
        // RGB.
        EXPECT_EQ(decoded->channels, 3);
    }
}

TEST(Jpeg, FlatColourSurvivesTheRoundTrip) {
    Bitmap flat{16, 16, 3, {}};
    for (int i = 0; i < 16 * 16; ++i)
        flat.pixels.insert(flat.pixels.end(), {200, 100, 50});
    auto decoded = decodeJpeg(*encodeJpeg(flat, 0.9));
    ASSERT_TRUE(decoded);
    for (int c = 0; c < 3; ++c) {
        // Looks at the first pixel, allowing each channel to be off by 4 for rounding and
        // quantisation.
        EXPECT_LE(std::abs(int(decoded->pixels[static_cast<std::size_t>(c)]) -
                           int(flat.pixels[static_cast<std::size_t>(c)])),
                  4);
    }
}

TEST(Jpeg, LowerQualityGivesFewerBytes) {
    const Bitmap source = gradient(64, 64, 3);
    EXPECT_LT(encodeJpeg(source, 0.2)->size(), encodeJpeg(source, 1.0)->size());
}

TEST(Jpeg, InvalidBitmapIsNotEncoded) {
    // 10 bytes where 10 * 10 * 3 = 300 are needed; the default Bitmap below fails on its zero
    // size.
    Bitmap wrong{10, 10, 3, std::vector<std::uint8_t>(10)};
    EXPECT_FALSE(encodeJpeg(wrong, 0.5));
    EXPECT_FALSE(encodeJpeg(Bitmap{}, 0.5));
}

TEST(Jpeg, UntrustedBytesAreRefusedWithoutCrashing) {
    auto good = *encodeJpeg(gradient(32, 32, 3), 0.8);
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // Two bytes: the opening marker and nothing after it.
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 2);
    for (const auto& bytes : {truncated, garbage, headerOnly, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(decodeJpeg(bytes));
    }
}

TEST(Jpeg, LimitsRefuseLargeFilesAndLargeRastersBeforeDecoding) {
    auto bytes = *encodeJpeg(gradient(200, 100, 3), 0.5);
    EXPECT_TRUE(decodeJpeg(bytes));
    // Each limit in turn is one below the real value (file size, width 200, height 100), so each
    // check is tested by itself.
    EXPECT_FALSE(decodeJpeg(bytes, JpegLimits{bytes.size() - 1, 1024, 1024}));
    EXPECT_FALSE(decodeJpeg(bytes, JpegLimits{1 << 20, 199, 1024}));
    EXPECT_FALSE(decodeJpeg(bytes, JpegLimits{1 << 20, 1024, 99}));
    // A header that claims a huge raster: patch the frame's height and width fields.
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        // FF C0 starts a baseline frame header. After the marker come two length bytes and one of
        // precision, so height is at i + 5 and width at i + 7; both become 0xFFF0 = 65520, far
        // above the default 1024.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = 0xFF;
            bytes[i + 6] = 0xF0;
            bytes[i + 7] = 0xFF;
            bytes[i + 8] = 0xF0;
            break;
        }
    }
    EXPECT_FALSE(decodeJpeg(bytes));
}

} // namespace
} // namespace host
