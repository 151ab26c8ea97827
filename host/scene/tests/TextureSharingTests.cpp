// Textures read from files: one decode while anything holds the result, pixels that can be
// dropped once a renderer has them and read again, and missing files that stay missing.
#include "host/scene/TextureResource.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <stb_image_write.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace host;

namespace {

// Each test gets a fresh fixture, and with it its own folder, so a path written in one test does
// not name a file left by another.
class TextureSharing : public ::testing::Test {
protected:
    // Writes a 2 by 1 RGBA image whose first pixel is (red, 0, 0, 255), so a test can tell files
    // apart by `pixels[0]`. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    std::string writePng(const std::string& name, std::uint8_t red) {
        const std::string path = (dir / name).string();
        const unsigned char pixels[] = {red, 0, 0, 255, 0, red, 0, 255};
        // The last argument is the row stride in bytes: 2 pixels of 4 channels make 8.
        EXPECT_NE(stbi_write_png(path.c_str(), 2, 1, 4, pixels, 8), 0);
        return path;
    }

    host::testing::TemporaryFolder dir{"playden-texture-sharing"};
};

TEST_F(TextureSharing, AFileIsDecodedOnceWhileAnythingHoldsItAndAgainAfterItWasLetGo) {
    const auto path = writePng("board.png", 200);
    // The counter is shared by the whole process, so the tests compare differences and not totals.
    const auto before = TextureResource::filesDecoded();
    auto first = TextureResource::load(path, TextureSemantic::color);
    auto second = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "two users of one file share one texture";
    EXPECT_EQ(TextureResource::filesDecoded() - before, 1u);

    // Another meaning of the same file is another texture (it is uploaded differently).
    auto raw = TextureResource::load(path, TextureSemantic::raw);
    EXPECT_NE(raw, first);
    EXPECT_EQ(TextureResource::filesDecoded() - before, 2u);

    // A weak pointer watches the texture without keeping it alive; both strong ones must go before
    // it expires.
    std::weak_ptr<TextureResource> gone = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(gone.expired()) << "nothing keeps a texture nobody uses";
    auto again = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(again, nullptr);
    // The three decodes are the first color load, the raw load and this one after the release.
    EXPECT_EQ(TextureResource::filesDecoded() - before, 3u);
    EXPECT_EQ(again->bitmap().pixels[0], 200);
}

TEST_F(TextureSharing, ThreadsAskingForOneFileAtOnceGetOneTexture) {
    const auto path = writePng("cards.png", 90);
    const auto before = TextureResource::filesDecoded();
    // Sized before any thread starts, because each thread writes through a reference to its own
    // element and a growing vector would move them.
    std::vector<std::shared_ptr<TextureResource>> results(6);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back(
            [&result, &path] { result = TextureResource::load(path, TextureSemantic::color); });
    }
    // Joining comes before the results are read, so no thread is still writing one.
    for (auto& thread : threads)
        thread.join();
    for (const auto& result : results)
        EXPECT_EQ(result, results.front());
    EXPECT_EQ(TextureResource::filesDecoded() - before, 1u);
}

TEST_F(TextureSharing, ReleasedPixelsAreReadAgainFromTheFileWhenAskedFor) {
    const auto path = writePng("dice.png", 120);
    auto texture = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(texture, nullptr);
    // A copy, to compare with what is read back after the release.
    const auto pixels = texture->bitmap().pixels;
    ASSERT_TRUE(texture->canReleasePixels());
    texture->releasePixels();
    EXPECT_FALSE(texture->holdsPixels());
    // The size is asked for before `bitmap()`, which brings the pixels back; it must be known
    // without them.
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->bitmap().pixels, pixels);
    EXPECT_TRUE(texture->holdsPixels());

    // A texture made in memory has nothing to read its pixels back from: it keeps them.
    auto made = TextureResource::make(RgbaBitmap{1, 1, {1, 2, 3, 4}});
    EXPECT_FALSE(made->canReleasePixels());
    made->releasePixels();
    EXPECT_TRUE(made->holdsPixels());
    EXPECT_EQ(made->bitmap().pixels, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(TextureSharing, AReplacedTextureKeepsItsNewPixelsAndNoLongerStandsForItsFile) {
    const auto path = writePng("pad.png", 60);
    auto live = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->replace(RgbaBitmap{1, 1, {9, 9, 9, 255}}));
    EXPECT_FALSE(live->canReleasePixels());
    // Reading the file again here would bring back red 60 in place of the 9 just set, so the
    // release must do nothing.
    live->releasePixels();
    EXPECT_EQ(live->bitmap().pixels, (std::vector<std::uint8_t>{9, 9, 9, 255}));

    // `live` is still held, yet the path now gives a new texture with the file's own pixels.
    auto fresh = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, live);
    EXPECT_EQ(fresh->bitmap().pixels[0], 60);
}

TEST_F(TextureSharing, AMissingFileFailsWithItsPathAndLoadsOnceItExists) {
    const auto path = (dir / "later.png").string();
    std::string error;
    EXPECT_EQ(TextureResource::load(path, TextureSemantic::color, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Writes to the same path that just failed, so the second load differs only in the file being
    // there.
    writePng("later.png", 30);
    auto texture = TextureResource::load(path, TextureSemantic::color);
    ASSERT_NE(texture, nullptr) << "a failure is not remembered";
    EXPECT_EQ(texture->bitmap().pixels[0], 30);
}

} // namespace
