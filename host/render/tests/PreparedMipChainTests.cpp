// Mip chains made where a texture file is decoded: what the driver reads back is what it would
// have made itself, and nothing of the chain stays on our side once it is uploaded.
#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/GpuCache.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MipChain.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <epoxy/gl.h>

#include <algorithm>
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

class PreparedMipChain : public ::testing::TestWithParam<TextureSemantic> {
protected:
    host::testing::TemporaryFolder folder{"playden-mipchain"};
    std::filesystem::path path = folder / "picture.png";
};

// The chain the driver makes itself for `picture` (glGenerateMipmap), as a reference.
std::uint32_t uploadedWithDriverChain(const RgbaBitmap& picture, TextureSemantic semantic) {
    std::uint32_t id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint format = isSrgbTexture(semantic) ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

TEST_P(PreparedMipChain, TheUploadedChainIsTheOneTheDriverWouldHaveMadeAndIsNotKeptAfterwards) {
    const TextureSemantic semantic = GetParam();
    const RgbaBitmap picture = detailed(45, 22);
    ASSERT_TRUE(writePng(picture, path.string()));
    const std::size_t waitingBefore = PreparedMipChains::waiting();
    auto fromFile = TextureResource::load(path.string(), semantic);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_EQ(PreparedMipChains::waiting(), waitingBefore + 1)
        << "the file's chain is made where it is decoded";
    // Pictures with no chain made beforehand: one drawn in code, and a live one replaced after
    // its first upload (a score sheet) whose new content goes up whole at a new size.
    auto madeInCode = TextureResource::make(picture, semantic);
    auto live = TextureResource::make(detailed(8, 8), semantic);
    // And a live one whose new content differs in a corner only: its full-size picture is
    // changed there, its smaller levels are made again whole.
    RgbaBitmap before = picture;
    for (int y = 0; y < 9; ++y)
        std::fill_n(before.pixels.begin() + (y * picture.width) * 4, 10 * 4, std::uint8_t{7});
    auto changedInPart = TextureResource::make(before, semantic);

    pictures().context().makeCurrent();
    {
        GpuCache cache;
        const std::uint32_t prepared = cache.texture(fromFile);
        EXPECT_EQ(PreparedMipChains::waiting(), waitingBefore) << "the chain goes with its upload";
        EXPECT_FALSE(fromFile->holdsPixels());
        const std::uint32_t inCode = cache.texture(madeInCode);
        (void)cache.texture(live);
        ASSERT_TRUE(live->replace(picture));
        const std::uint32_t replaced = cache.texture(live);
        (void)cache.texture(changedInPart);
        ASSERT_TRUE(changedInPart->replace(before));
        (void)cache.texture(changedInPart); // now live, and uploaded as such
        ASSERT_TRUE(changedInPart->replace(picture));
        const std::uint32_t partly = cache.texture(changedInPart);
        const std::uint32_t driven = uploadedWithDriverChain(picture, semantic);
        const int levels = 6; // 45x22 down to 1x1
        const std::pair<const char*, std::uint32_t> cases[] = {{"read from a file", prepared},
                                                               {"drawn in code", inCode},
                                                               {"live, replaced", replaced},
                                                               {"live, changed in part", partly}};
        for (const auto& [what, id] : cases) {
            for (int level = 0; level < levels; ++level) {
                const RgbaBitmap ours = readLevel(id, level);
                const RgbaBitmap driver = readLevel(driven, level);
                EXPECT_GT(ours.width, 0) << what << ", level " << level;
                // Rounding, and the driver's fixed-point weights where a side is odd, may differ by
                // a step or two (of 255).
                EXPECT_LE(largestDifference(ours, driver), 2)
                    << what << ", level " << level << " " << ours.width << "x" << ours.height;
            }
            EXPECT_EQ(readLevel(id, levels - 1).width, 1) << what;
            EXPECT_EQ(readLevel(id, levels - 1).height, 1) << what;
        }
        glDeleteTextures(1, &driven);
    }
}

INSTANTIATE_TEST_SUITE_P(ColourAndData, PreparedMipChain,
                         ::testing::Values(TextureSemantic::color, TextureSemantic::normal,
                                           TextureSemantic::raw));

// The levels uploaded are the ones prepared, not ones the driver made: a chain unlike its
// picture shows as it was given.
TEST(PreparedMipChainUpload, TheRendererUploadsTheLevelsItIsGiven) {
    auto texture = TextureResource::make(solidBitmap(8, 8, 255, 0, 0));
    PreparedMipChains::keep(
        texture, {solidBitmap(4, 4, 0, 255, 0), solidBitmap(2, 2, 0, 255, 0), solidBitmap(1, 1, 0, 255, 0)});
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

TEST(ShownSize, TheLevelsAboveAViewAreThoseWhoseNextLevelStillCoversIt) {
    struct Case {
        int width, height, largestViewSide, levelsAbove;
    };
    const Case cases[] = {
        {2048, 1280, 896, 1},  // a card sheet in a software window's layer: 1024x640 covers it
        {2048, 1280, 1280, 0}, // ...and in a whole 1280x800 frame: 1024 would not
        {1360, 1992, 896, 1},  // odd sides halve as GL halves them: 680x996
        {1024, 1024, 896, 0},  // a board: its next level is smaller than the layer
        {4096, 4096, 896, 2},  {64, 32, 20, 1},    {2, 2, 1, 1},
        {1, 1, 1, 0},          {4096, 4096, 0, 0}, // no view known yet: whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelsAboveShownSize(c.width, c.height, c.largestViewSide), c.levelsAbove)
            << c.width << "x" << c.height << " for " << c.largestViewSide;
    }
}

class ShownSizeUpload : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writePng(picture, path.string()));
        pictures().context().makeCurrent();
    }
    const RgbaBitmap picture = detailed(45, 22);
    host::testing::TemporaryFolder folder{"playden-shown-size"};
    std::filesystem::path path = folder / "picture.png";
};

// A picture read from a file is uploaded from the first level that still covers the largest
// view: the levels above it would only ever be filtered down. Its chain is the one it would
// have had whole, from there on; nothing else is shrunk.
TEST_F(ShownSizeUpload, AFileTextureLargerThanAnyViewIsUploadedFromTheLevelThatCoversIt) {
    const std::vector<RgbaBitmap> chain = makeMipLevels(picture, true); // 22x11, 11x5, 5x2, 2x1, 1x1
    auto fromFile = TextureResource::load(path.string(), TextureSemantic::color);
    auto made = TextureResource::make(picture, TextureSemantic::color);
    ASSERT_NE(fromFile, nullptr);
    GpuCache cache;
    cache.setLargestView(10, 8);
    const std::uint32_t shrunk = cache.texture(fromFile);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(largestDifference(readLevel(shrunk, level), chain[static_cast<std::size_t>(level) + 1]), 0)
            << "level " << level;
    }
    EXPECT_EQ(cache.usage().bytes, 11u * 5u * 4u * 4u / 3u) << "the estimate counts what was uploaded";
    EXPECT_EQ(readLevel(cache.texture(made), 0), picture)
        << "a picture made in memory may be replaced: whole";
    EXPECT_EQ(readLevel(cache.texture(fromFile, GpuCache::Detail::whole), 0).width, 11) << "already uploaded";

    auto sky = TextureResource::load(path.string(), TextureSemantic::hdrColor);
    EXPECT_EQ(readLevel(cache.texture(sky, GpuCache::Detail::whole), 0), picture) << "read at its full size";
}

TEST_F(ShownSizeUpload, ViewsGrownLargerGetTheTextureAtTheSizeTheyCanShow) {
    auto fromFile = TextureResource::load(path.string(), TextureSemantic::color);
    GpuCache cache;
    cache.setLargestView(10, 8);
    EXPECT_EQ(readLevel(cache.texture(fromFile), 0).width, 11);
    cache.setLargestView(6, 4); // a smaller view after a larger one keeps what the larger needs
    EXPECT_EQ(readLevel(cache.texture(fromFile), 0).width, 11);
    cache.setLargestView(40, 30);
    const std::uint32_t grown = cache.texture(fromFile);
    EXPECT_EQ(readLevel(grown, 0), picture) << "read from its file again, whole";
    EXPECT_FALSE(fromFile->holdsPixels());
}

// A file decoded once views are known to be smaller than half of it keeps only its chain: the
// full-size picture is not held until the upload that would skip it, the upload sends the same
// levels as before, and the picture can still be read whole from its file.
TEST_F(ShownSizeUpload, AFileDecodedForSmallerViewsHoldsNoFullSizePictureYetUploadsTheSameLevels) {
    const int view = std::max(largestShownSide(), 8); // the largest view this process has known
    noteLargestShownSide(view);
    const RgbaBitmap large = detailed(view * 2 + 5, view + 3); // its next level still covers the view
    ASSERT_TRUE(writePng(large, path.string()));
    const std::vector<RgbaBitmap> chain = makeMipLevels(large, true);

    auto fromFile = TextureResource::load(path.string(), TextureSemantic::color);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_FALSE(fromFile->holdsPixels()) << "the full-size picture went where it was decoded";
    EXPECT_EQ(fromFile->width(), large.width);
    EXPECT_EQ(fromFile->height(), large.height);

    GpuCache cache;
    cache.setLargestView(view, view);
    const std::uint32_t uploaded = cache.texture(fromFile);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(largestDifference(readLevel(uploaded, level), chain[static_cast<std::size_t>(level)]), 0)
            << "level " << level;
    }
    EXPECT_FALSE(fromFile->holdsPixels()) << "the upload did not read the file again";
    EXPECT_EQ(fromFile->bitmap(), large) << "asked for, the picture is read whole from its file";
}

// On screen nothing differs: a plane showing the whole picture at less than a quarter of its
// size samples the same levels either way.
TEST_F(ShownSizeUpload, AShrunkTextureLooksAsTheWholeOneDid) {
    const RgbaBitmap large = detailed(256, 256);
    ASSERT_TRUE(writePng(large, path.string()));
    const auto render = [](const std::shared_ptr<TextureResource>& texture) {
        Scene scene;
        auto camera = makeCamera({0, 10, 0.001f}, {0, 0, 0}); // the whole plane in sight
        UnlitMaterial m;
        m.color.texture = MaterialTexture{texture};
        auto root = Entity::make("root");
        root->addChild(makeFloor(4.0f, m));
        scene.addAnchor(root);
        return pictures().render(scene, *camera, SceneBackground{}, 64, 64);
    };
    auto fromFile = TextureResource::load(path.string(), TextureSemantic::color);
    auto made = TextureResource::make(large, TextureSemantic::color);
    // A small picture replaced while shown (a page typed on) is always uploaded whole.
    auto whole = TextureResource::make(RgbaBitmap{1, 1, {0, 0, 0, 255}}, TextureSemantic::color);
    ASSERT_TRUE(whole->replace(large));
    ASSERT_NE(fromFile, nullptr);
    const RgbaBitmap shrunk = render(fromFile);
    EXPECT_EQ(pictures().renderer().statistics().textureBytesUploaded, 64u * 64u * 4u)
        << "the level the picture shows";
    const RgbaBitmap shrunkMade = render(made);
    EXPECT_EQ(pictures().renderer().statistics().textureBytesUploaded, 64u * 64u * 4u)
        << "a picture drawn in code is shrunk alike";
    const RgbaBitmap before = render(whole);
    EXPECT_EQ(pictures().renderer().statistics().textureBytesUploaded, 256u * 256u * 4u);
    EXPECT_LE(largestDifference(shrunk, before), 2);
    EXPECT_LE(largestDifference(shrunkMade, before), 2);
}

// What parts tell of the levels they do not read decides the next upload; a part that needs
// more than was uploaded has the texture uploaded again, larger; a picture replaced by one of
// another size forgets what was told of the old one.
TEST_F(ShownSizeUpload, TexturesAreUploadedWithoutTheLevelsTheirPartsDoNotRead) {
    auto made = TextureResource::make(detailed(64, 32), TextureSemantic::color);
    GpuCache cache;
    cache.noteLevelsUnread(made, 2);
    cache.noteLevelsUnread(made, 3); // another part, smaller: the nearer one decides
    EXPECT_EQ(readLevel(cache.texture(made), 0).width, 16);
    cache.noteLevelsUnread(made, 1); // come nearer
    const RgbaBitmap grown = readLevel(cache.texture(made), 0);
    EXPECT_EQ(grown.width, 32);
    EXPECT_EQ(grown, makeMipLevels(made->bitmap(), true)[0]) << "the chain it would have had whole";
    cache.noteLevelsUnread(made, 4); // gone further again: kept as it is
    EXPECT_EQ(readLevel(cache.texture(made), 0).width, 32);
    EXPECT_EQ(readLevel(cache.texture(made, GpuCache::Detail::whole), 0).width, 32) << "already uploaded";

    ASSERT_TRUE(made->replace(detailed(128, 128)));
    cache.noteLevelsUnread(made, 0); // not told of for this size yet: read whole
    EXPECT_EQ(readLevel(cache.texture(made), 0).width, 128);

    // Small pictures replaced while shown keep their size (their replacements upload only
    // what changed); large ones are shrunk like any other.
    auto page = TextureResource::make(detailed(64, 64), TextureSemantic::color);
    ASSERT_TRUE(page->replace(detailed(64, 64)));
    cache.noteLevelsUnread(page, 2);
    EXPECT_EQ(readLevel(cache.texture(page), 0).width, 64);
    const int side = 1024; // 4 MiB
    auto sheet = TextureResource::make(RgbaBitmap{1, 1, {0, 0, 0, 255}}, TextureSemantic::color);
    ASSERT_TRUE(sheet->replace(
        RgbaBitmap{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 200)}));
    cache.noteLevelsUnread(sheet, 2);
    EXPECT_EQ(readLevel(cache.texture(sheet), 0).width, side / 4);
    ASSERT_TRUE(sheet->replace(
        RgbaBitmap{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 100)}));
    const RgbaBitmap replaced = readLevel(cache.texture(sheet), 0);
    EXPECT_EQ(replaced.width, side / 4) << "a replacement is uploaded whole, as small";
    EXPECT_EQ(replaced.pixels[0], 100);
}

} // namespace
} // namespace host::testing
