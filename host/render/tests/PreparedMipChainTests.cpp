// Mip chains made where a texture file is decoded: what the driver reads back is what it would
// have made itself, and nothing of the chain stays on our side once it is uploaded.
#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/GpuCache.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MipChain.hpp"

#include <epoxy/gl.h>

#include <filesystem>
#include <unistd.h>

namespace host::testing {
namespace {

// A picture with detail at every scale (so that each level differs from the next), sides that
// are odd at some level.
RgbaBitmap detailed(int width, int height) {
    RgbaBitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &bitmap.pixels[static_cast<std::size_t>(y * width + x) * 4];
            p[0] = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
            p[1] = static_cast<std::uint8_t>(((x ^ y) & 4) != 0 ? 230 : 20);
            p[2] = static_cast<std::uint8_t>((x * y * 7) % 256);
            p[3] = static_cast<std::uint8_t>(128 + (x % 3) * 60);
        }
    }
    return bitmap;
}

RgbaBitmap readLevel(std::uint32_t id, int level) {
    glBindTexture(GL_TEXTURE_2D, id);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    RgbaBitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (width > 0 && height > 0)
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

int largestDifference(const RgbaBitmap& a, const RgbaBitmap& b) {
    if (a.width != b.width || a.height != b.height)
        return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

class PreparedMipChain : public ::testing::TestWithParam<TextureSemantic> {
protected:
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("playden-mipchain-" + std::to_string(::getpid()) + ".png");
};

TEST_P(PreparedMipChain, TheUploadedChainIsTheOneTheDriverWouldHaveMadeAndIsNotKeptAfterwards) {
    const TextureSemantic semantic = GetParam();
    const RgbaBitmap picture = detailed(45, 22);
    ASSERT_TRUE(writePng(picture, path.string()));
    const std::size_t waitingBefore = PreparedMipChains::waiting();
    auto fromFile = TextureResource::load(path.string(), semantic);
    auto byDriver = TextureResource::make(picture, semantic);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_EQ(PreparedMipChains::waiting(), waitingBefore + 1) << "the file's chain is made where it is decoded";

    pictures().context().makeCurrent();
    {
        GpuCache cache;
        const std::uint32_t prepared = cache.texture(fromFile);
        const std::uint32_t driven = cache.texture(byDriver);
        EXPECT_EQ(PreparedMipChains::waiting(), waitingBefore) << "the chain goes with its upload";
        EXPECT_FALSE(fromFile->holdsPixels());
        const int levels = 6; // 45x22 down to 1x1
        for (int level = 0; level < levels; ++level) {
            const RgbaBitmap ours = readLevel(prepared, level);
            const RgbaBitmap driver = readLevel(driven, level);
            EXPECT_GT(ours.width, 0) << "level " << level;
            // Rounding, and the driver's fixed-point weights where a side is odd, may differ by a
            // step or two (of 255).
            EXPECT_LE(largestDifference(ours, driver), 2)
                << "level " << level << " " << ours.width << "x" << ours.height;
        }
        EXPECT_EQ(readLevel(prepared, levels - 1).width, 1);
        EXPECT_EQ(readLevel(prepared, levels - 1).height, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ColourAndData, PreparedMipChain,
                         ::testing::Values(TextureSemantic::color, TextureSemantic::normal,
                                           TextureSemantic::raw));

// The levels uploaded are the ones prepared, not ones the driver made: a chain unlike its
// picture shows as it was given.
TEST(PreparedMipChainUpload, TheRendererUploadsTheLevelsItIsGiven) {
    auto texture = TextureResource::make(solidBitmap(8, 8, 255, 0, 0));
    PreparedMipChains::keep(texture, {solidBitmap(4, 4, 0, 255, 0), solidBitmap(2, 2, 0, 255, 0),
                                      solidBitmap(1, 1, 0, 255, 0)});
    pictures().context().makeCurrent();
    GpuCache cache;
    const std::uint32_t id = cache.texture(texture);
    EXPECT_EQ(readLevel(id, 0), solidBitmap(8, 8, 255, 0, 0));
    for (int level = 1; level <= 3; ++level) {
        const RgbaBitmap read = readLevel(id, level);
        EXPECT_EQ(read, solidBitmap(8 >> level, 8 >> level, 0, 255, 0)) << "level " << level;
    }
}

TEST(MipLevels, ColourIsAveragedAsLightAndDataAsItIs) {
    // Black and white side by side: half the light is a brighter byte than the bytes' mean.
    RgbaBitmap stripes{2, 1, {0, 0, 0, 0, 255, 255, 255, 255}};
    const auto colour = makeMipLevels(stripes, true);
    const auto data = makeMipLevels(stripes, false);
    ASSERT_EQ(colour.size(), 1u);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_NEAR(colour[0].pixels[0], 188, 1);
    EXPECT_NEAR(colour[0].pixels[3], 128, 1) << "alpha is not a colour";
    EXPECT_NEAR(data[0].pixels[0], 128, 1);
}

TEST(MipLevels, TexturesNotReadFromFilesAndReplacedOnesHaveNoPreparedChain) {
    const std::size_t waitingBefore = PreparedMipChains::waiting();
    auto made = TextureResource::make(solidBitmap(4, 4, 1, 2, 3));
    EXPECT_FALSE(PreparedMipChains::take(*made).has_value());
    PreparedMipChains::keep(made, makeMipLevels(made->bitmap(), true));
    made->replace(solidBitmap(4, 4, 9, 9, 9));
    EXPECT_FALSE(PreparedMipChains::take(*made).has_value()) << "a chain of the old content is not uploaded";
    EXPECT_EQ(PreparedMipChains::waiting(), waitingBefore);
}

} // namespace
} // namespace host::testing
