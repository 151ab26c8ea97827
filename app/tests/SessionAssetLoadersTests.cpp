/*
 * Checks how long the things a table session loads stay in memory, and which of them the next
 * session shares. The fixture builds one SessionAssetLoaders over a main loop; the tests take
 * loaders from it, load through them or drop them, and then look at what is left through weak
 * pointers and counters. Loading is asynchronous, so a helper runs the loop until the result has
 * arrived. The counts of decoded files and of mip chain bytes belong to the whole program, so they
 * are compared with a value read beforehand, not with zero.
 */
#include "app/SessionAssetLoaders.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MipChain.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "runner/KeptSurroundings.hpp"
#include "runner/TableCatalogue.hpp"
#include "runner/VirtualEnvironment.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace app {
namespace {

class SessionAssetLoadersTest : public ::testing::Test {
protected:
    // The settings live in the temporary folder, so no test reads or changes those of a real
    // installation. The audio engine, its output, the settings and the loaders all get the same
    // loop, which the tests run by hand.
    SessionAssetLoadersTest() {
        auto output = std::make_shared<host::ClockAudioOutput>(loop_, false);
        auto settings = std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(dir_ / "defaults.json"), &loop_);
        loaders_ = std::make_unique<SessionAssetLoaders>(
            platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop_), settings,
                                              loop_),
            loop_);
    }
    // This body runs before any member is destroyed. The loaders go first, and the loop then
    // carries out what their release has queued while the loop and the folder still exist.
    ~SessionAssetLoadersTest() override {
        loaders_.reset();
        loop_.runUntilIdle();
    }

    // Takes the texture cache's flag as the sign that a pause has reached the loader.
    static bool paused(const std::shared_ptr<runner::CatalogueAssetLoader>& loader) {
        return loader->loader()->assetLoader->assetCacheTextures.paused;
    }

    // Members are destroyed in reverse order, so the folder and the loop must stay declared before
    // what uses them.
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

    // Watches the inner loader without owning it: if anything besides `first` held it, it would
    // survive the reset below.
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
    // A pause is a state and not just a message to the loaders of the moment: one made afterwards
    // must start paused, and resume() must reach it too.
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
    // 16 by 8 pixels of four bytes each, 512 bytes in all, every one of them 90.
    const host::RgbaBitmap picture{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 90)};
    ASSERT_TRUE(host::writePng(picture, path));
    host::PreparedMipChains::forgetTexturesGone(); // what earlier tables of this program left
    const std::size_t before = host::PreparedMipChains::bytesHeld();
    auto texture = host::TextureResource::load(path, host::TextureSemantic::color);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(host::PreparedMipChains::bytesHeld(), before);
    // The last reference goes before the release, as when a table is left without drawing. The
    // total must then return to the earlier value.
    texture.reset();
    SessionAssetLoaders::releaseWhatTablesLeft();
    EXPECT_EQ(host::PreparedMipChains::bytesHeld(), before);
}

// Loads `definition` through `loader` to the end, on the workers and the loop.
runner::SessionKlump loaded(host::MainLoop& loop, runner::SessionAssetLoader& loader,
                            const runner::SessionKlumpDefinition& definition) {
    // Empty until the coroutine stores its answer. It writes through a reference to this local, so
    // the function has to run the loop until the answer is there.
    std::optional<runner::SessionKlump> result;
    host::spawn([&]() -> host::Task<void> { result = co_await loader.loadAssetKlump(definition); });
    EXPECT_TRUE(loop.runUntil([&] { return result.has_value(); }));
    // If the load did not finish, the expectation above has already failed; an empty klump lets
    // the test go on without an exception from an empty optional.
    return result.value_or(runner::SessionKlump{});
}

// Null for another kind of material and for one without a base colour texture. A weak pointer made
// from that null is expired at once, which the assertions after loading catch.
std::shared_ptr<host::TextureResource> baseColorTexture(const host::Material& material) {
    const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material);
    return pbr && pbr->baseColor.texture ? pbr->baseColor.texture->resource : nullptr;
}

// The wood table and the sky are the same at every game's table: the next session gets them
// without reading a file again, as entity trees of its own over the same meshes and textures
// (so that the renderer still holds them uploaded). A game's own load is not kept.
TEST_F(SessionAssetLoadersTest, TheTablesSurroundingsAreKeptForTheNextSessionAndNothingOfTheGame) {
    using runner::TableCatalogue;
    runner::SessionKlumpDefinition table;
    table.modelsWithHierarchy = {TableCatalogue::basicTableModel()};
    table.materials = {TableCatalogue::basicTableMaterial(), TableCatalogue::virtualTableDissolve()};
    const runner::SessionKlumpDefinition library = runner::SimpleLibraryEnvironment::klumpDefinition();
    runner::SessionKlumpDefinition game; // another table, as a game's own load stands for here
    game.modelsWithHierarchy = {TableCatalogue::seaBattleTableModel()};
    game.materials = {TableCatalogue::seaBattleTableMaterial()};
    // The rest of the test means something only if the definitions fall on these sides: two kept,
    // one not.
    ASSERT_TRUE(runner::KeptSurroundings::keeps(table));
    ASSERT_TRUE(runner::KeptSurroundings::keeps(library));
    ASSERT_FALSE(runner::KeptSurroundings::keeps(game));

    // Weak pointers, because owning ones would themselves keep alive what the test wants to see
    // released.
    std::weak_ptr<host::Entity> firstWood, firstDome;
    std::weak_ptr<host::TextureResource> woodTexture, gameTexture;
    std::weak_ptr<host::EnvironmentResource> light;
    {
        auto first = loaders_->make();
        const auto firstTable = loaded(loop_, *first, table);
        const auto firstLibrary = loaded(loop_, *first, library);
        const auto firstGame = loaded(loop_, *first, game);
        firstWood = firstTable.modelWithHierarchy(TableCatalogue::basicTableModel()).entity;
        firstDome = firstLibrary.modelFlattened(TableCatalogue::librarySkyDome()).entity;
        woodTexture = baseColorTexture(firstTable.material(TableCatalogue::basicTableMaterial()));
        gameTexture = baseColorTexture(firstGame.material(TableCatalogue::seaBattleTableMaterial()));
        light = firstLibrary.skybox(TableCatalogue::libraryLighting().name);
        // Checked while the session still owns everything. Otherwise a texture that never loaded
        // would pass for a released one further down.
        ASSERT_FALSE(woodTexture.expired());
        ASSERT_FALSE(gameTexture.expired());
    }
    EXPECT_TRUE(firstWood.expired()) << "the session's own tree goes with it";
    EXPECT_TRUE(gameTexture.expired()) << "a game's own load is not kept";
    // The first loader and its klumps are gone by now, so whatever keeps the wood texture and the
    // light alive is outside the session.
    ASSERT_FALSE(woodTexture.expired());
    ASSERT_FALSE(light.expired());

    auto second = loaders_->make();
    const std::uint64_t decodedBefore = host::TextureResource::filesDecoded();
    const auto secondTable = loaded(loop_, *second, table);
    const auto secondLibrary = loaded(loop_, *second, library);
    EXPECT_EQ(host::TextureResource::filesDecoded(), decodedBefore) << "the surroundings were read again";
    EXPECT_EQ(baseColorTexture(secondTable.material(TableCatalogue::basicTableMaterial())),
              woodTexture.lock());
    EXPECT_EQ(secondLibrary.skybox(TableCatalogue::libraryLighting().name), light.lock());
    EXPECT_NE(secondLibrary.modelFlattened(TableCatalogue::librarySkyDome()).entity, nullptr);
    // If the first dome is gone, lock() gives null and this repeats the line above; if it were
    // still alive, the second session would have to have a different tree.
    EXPECT_NE(secondLibrary.modelFlattened(TableCatalogue::librarySkyDome()).entity, firstDome.lock());

    (void)loaded(loop_, *second, game);
    // Also shows that the counter does move when files are read, without which the equality above
    // would prove little.
    EXPECT_GT(host::TextureResource::filesDecoded(), decodedBefore) << "a game's own load is read again";
}

} // namespace
} // namespace app
