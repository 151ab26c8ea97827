#include "app/SessionAssetLoaders.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MipChain.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/ui/tests/TestSupportTemporaryFolder.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace app {
namespace {

class SessionAssetLoadersTest : public ::testing::Test {
protected:
    SessionAssetLoadersTest() {
        auto output = std::make_shared<host::ClockAudioOutput>(loop_, false);
        auto settings = std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(dir_ / "defaults.json"), &loop_);
        loaders_ = std::make_unique<SessionAssetLoaders>(
            platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop_), settings, loop_), loop_);
    }
    ~SessionAssetLoadersTest() override {
        loaders_.reset();
        loop_.runUntilIdle();
    }

    static bool paused(const std::shared_ptr<runner::CatalogueAssetLoader>& loader) {
        return loader->loader()->assetLoader->assetCacheTextures.paused;
    }

    host::testing::TemporaryFolder dir_{"session-asset-loaders"};
    host::MainLoop loop_;
    host::MainLoopScope scope_{loop_};
    std::unique_ptr<SessionAssetLoaders> loaders_;
};

TEST_F(SessionAssetLoadersTest, EachSessionGetsALoaderOfItsOwnThatGoesWithIt) {
    auto first = loaders_->make();
    auto second = loaders_->make();
    EXPECT_NE(first->loader()->assetLoader, second->loader()->assetLoader);
    EXPECT_EQ(loaders_->alive(), 2u);

    std::weak_ptr<platform::QFAssetLoader> firstCaches = first->loader()->assetLoader;
    first.reset();
    EXPECT_TRUE(firstCaches.expired()) << "the caches of a finished session must not outlive it";
    EXPECT_EQ(loaders_->alive(), 1u);
    loop_.runUntilIdle(); // the memory trim that follows a release is harmless
}

TEST_F(SessionAssetLoadersTest, PauseAndResumeReachLiveLoadersAndOnesMadeWhilePaused) {
    auto running = loaders_->make();
    loaders_->pause();
    EXPECT_TRUE(paused(running));
    auto madeInBackground = loaders_->make();
    EXPECT_TRUE(paused(madeInBackground));

    loaders_->resume();
    EXPECT_FALSE(paused(running));
    EXPECT_FALSE(paused(madeInBackground));
}

// A table left before it drew a texture it had loaded keeps nothing of it: the mip chain made
// where the file was decoded goes too.
TEST_F(SessionAssetLoadersTest, WhatATableLeftLeavesBehindIsReleased) {
    const auto path = (dir_ / "undrawn.png").string();
    const host::RgbaBitmap picture{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 90)};
    ASSERT_TRUE(host::writePng(picture, path));
    host::PreparedMipChains::forgetTexturesGone(); // what earlier tables of this program left
    const std::size_t before = host::PreparedMipChains::bytesHeld();
    auto texture = host::TextureResource::load(path, host::TextureSemantic::color);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(host::PreparedMipChains::bytesHeld(), before);
    texture.reset();
    SessionAssetLoaders::releaseWhatTablesLeft();
    EXPECT_EQ(host::PreparedMipChains::bytesHeld(), before);
}

} // namespace
} // namespace app
