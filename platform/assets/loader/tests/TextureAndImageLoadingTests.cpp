/*
 * Drives the loader against a platform that only records what it is asked, so each test chooses
 * when and how a read is answered. A request goes into one of the platform's lists, the test
 * answers or fails it by its index, and the result lands in a slot that stays empty until then.
 * Texture and image requests reach the platform once the loop has turned, so runUntilIdle comes
 * before looking at those lists. Pausing holds these reads back, while skyboxes go straight
 * through.
 */
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include "host/log/Log.hpp"

using namespace platform;
using platform::testing::LoaderFixture;
using Texture = std::shared_ptr<host::TextureResource>;
using Image = std::shared_ptr<const host::RgbaBitmap>;

namespace {
class TextureLoading : public LoaderFixture {};
} // namespace

TEST_F(TextureLoading, OneFileIsReadOnceForAllRequestersAndAnsweredLater) {
    auto first = slot<Texture>();
    auto second = slot<Texture>();
    loader->loadTexture(texture("wood"), host::TextureSemantic::color, into(first));
    loader->loadTexture(texture("wood"), host::TextureSemantic::raw, into(second));
    loop.runUntilIdle();
    ASSERT_EQ(platform->textures.size(), 1u);
    EXPECT_EQ(platform->textures[0].path, "/r/T.bundle/wood.png");
    // The first asker settles how the shared file is read: the second wanted raw and still gets
    // the colour read.
    EXPECT_EQ(platform->textures[0].semantic, host::TextureSemantic::color);
    platform->answerTexture(0);
    // One answer fills both slots at once, with no further turn of the loop.
    ASSERT_TRUE(first->has_value() && second->has_value());
    EXPECT_EQ(std::get<Texture>(**first), std::get<Texture>(**second));

    // Cached: still answered on a later turn, never inside the call.
    auto third = slot<Texture>();
    loader->loadTexture(texture("wood"), host::TextureSemantic::color, into(third));
    EXPECT_FALSE(third->has_value());
    loop.runUntilIdle();
    EXPECT_TRUE(third->has_value());
    // The count hasn't moved, so the third request was served from what the loader kept.
    EXPECT_EQ(platform->textures.size(), 1u);
}

TEST_F(TextureLoading, InTheBackgroundTexturesWaitAndAnInterruptedLoadRunsAgain) {
    auto early = slot<Texture>();
    loader->loadTexture(texture("a"), host::TextureSemantic::color, into(early));
    loop.runUntilIdle();
    loader->pause();
    auto late = slot<Texture>();
    loader->loadTexture(texture("b"), host::TextureSemantic::color, into(late));
    loop.runUntilIdle();
    EXPECT_EQ(platform->textures.size(), 1u); // "b" does not start while paused
    platform->answerTexture(0);               // "a" answers while paused: set aside
    EXPECT_FALSE(early->has_value());

    loader->resume();
    // Resuming starts the held reads itself, without a turn of the loop. Entry 0 is the old read
    // of "a", so the new ones are entries 1 and 2; both get answered, and their order doesn't
    // matter.
    ASSERT_EQ(platform->textures.size(), 3u); // "a" again and "b"
    platform->answerTexture(1);
    platform->answerTexture(2);
    EXPECT_TRUE(early->has_value());
    EXPECT_TRUE(late->has_value());
}

TEST_F(TextureLoading, MaterialTexturesCompleteAlsoWhenOneFailsAndAtOnceWhenThereAreNone) {
    bool done = false;
    // With nothing to load, completion runs inside the call, unlike a cached texture, which waits
    // for a later turn. A caller must be ready for its callback before this call returns.
    loader->loadMaterialTextures(material("plain"), [&done] { done = true; });
    EXPECT_TRUE(done);

    // The capture has to stand before the load starts, since the failure is logged while the
    // answers come in.
    host::ScopedLogCapture log;
    done = false;
    loader->loadMaterialTextures(material("pair", {QFMaterialType::physicallyBased{}}, std::nullopt,
                                          {{QFMaterialTextureChannel::baseColor, texture("ok")},
                                           {QFMaterialTextureChannel::normal, texture("gone")}}),
                                 [&done] { done = true; });
    loop.runUntilIdle();
    ASSERT_EQ(platform->textures.size(), 2u);
    // The requests are told apart by path, so the test doesn't depend on which channel is asked
    // for first. The normal channel must ask with the normal semantic.
    for (std::size_t i = 0; i < 2; ++i) {
        if (platform->textures[i].path.ends_with("gone.png")) {
            EXPECT_EQ(platform->textures[i].semantic, host::TextureSemantic::normal);
            platform->failTexture(i);
        } else {
            platform->answerTexture(i);
        }
    }
    // Completion means that every texture has been answered, not that every one was read.
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.contains("the texture /r/T.bundle/gone.png cannot be read"));
    // The material tells its lost texture as a fault of its own, the readable one not at all.
    std::vector<host::LogRecord> told;
    // Two different lines mention the lost file. This text picks out the material's own line and
    // leaves out the "cannot be read" one checked above.
    for (const auto& record : log.sink().records()) {
        if (record.message.find("Failed to load texture ") != std::string::npos)
            told.push_back(record);
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].level, host::LogLevel::fault);
    // The match begins at the closing bracket, so whatever stands before it in the message is left
    // open.
    EXPECT_NE(
        told[0].message.find("):loadMaterialTextures(materialName:onComplete:): Failed to load texture "),
        std::string::npos)
        << told[0].message;
    EXPECT_NE(told[0].message.find(" (/r/T.bundle/gone.png) Error: internalError(/r/T.bundle/gone.png"),
              std::string::npos)
        << told[0].message;
}

TEST_F(TextureLoading, ImagesReportMissingFilesAndAResumedReadThatAnswersAtOnceIsKept) {
    auto missing = slot<Image>();
    loader->loadImage(texture("nowhere"), into(missing));
    loop.runUntilIdle();
    // The platform's text "no file" is dropped here: for an image this error becomes fileNotFound
    // with the path alone.
    platform->images[0].delivery(QFPlatformLoadError{true, "no file"});
    ASSERT_TRUE(missing->has_value());
    EXPECT_EQ(std::get<QFAssetLoadError>(**missing).description(), "fileNotFound(/r/T.bundle/nowhere.png)");

    // From here on the platform answers inside the request itself, so on resume the answer arrives
    // while the loader is still starting the read. It must not be mistaken for one that was
    // interrupted by the pause.
    platform->answerImagesWithinTheCall = true;
    loader->pause();
    auto held = slot<Image>();
    loader->loadImage(texture("held"), into(held));
    loop.runUntilIdle();
    EXPECT_FALSE(held->has_value());
    loader->resume();
    EXPECT_TRUE(held->has_value() && std::holds_alternative<Image>(**held));
}

TEST_F(TextureLoading, ListsReportProgressPerAnswerAndKeepOneEntryPerFile) {
    std::vector<int> progress;
    std::optional<QFAssetLoader::Table<QFTextureAsset, Texture>> table;
    // Both entries name one file, so there is one read, but progress counts answered entries and
    // reports 1 and then 2. The table is keyed by the texture without its semantic, which leaves a
    // single entry.
    loader->loadTextures(
        {{texture("a"), host::TextureSemantic::color}, {texture("a"), host::TextureSemantic::raw}},
        [&progress](int n) { progress.push_back(n); }, [&table](auto t) { table = std::move(t); });
    loop.runUntilIdle();
    ASSERT_EQ(platform->textures.size(), 1u);
    platform->answerTexture(0);
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 1u);
}

TEST_F(TextureLoading, SkyboxesLoadEvenWhilePausedAndFailuresCarryTheName) {
    const QFSkyboxAsset sky{host::ResourceBundle("/r/Sky.bundle"), "Sky/Library/LibraryIBL"};
    loader->pause();
    auto first = slot<std::shared_ptr<host::EnvironmentResource>>();
    auto second = slot<std::shared_ptr<host::EnvironmentResource>>();
    loader->loadSkybox(sky, into(first));
    loader->loadSkybox(sky, into(second));
    // The request is there without a turn of the loop and in spite of the pause, and both askers
    // share it.
    ASSERT_EQ(platform->environments.size(), 1u);
    platform->environments[0].delivery(QFPlatformLoadError{true, "missing"});
    ASSERT_TRUE(first->has_value() && second->has_value());
    // The same kind of error that gives fileNotFound for an image gives internalError for a
    // skybox, with the skybox's name and the platform's text.
    EXPECT_EQ(std::get<QFAssetLoadError>(**first).description(),
              "internalError(Sky/Library/LibraryIBL, missing)");
    auto again = slot<std::shared_ptr<host::EnvironmentResource>>();
    loader->loadSkybox(sky, into(again));
    // A failure isn't kept: asking again after it starts a new read.
    EXPECT_EQ(platform->environments.size(), 2u);
}

// Each EXPECT_DEATH runs its call in a child process, so the fixture's loader survives and the
// checks don't affect one another.
TEST_F(TextureLoading, EmptyTextureSkyboxAndImageListsAreRefused) {
    EXPECT_DEATH(loader->loadTextures({}, {}, [](auto) {}), "Can't have an empty list of textures to load");
    EXPECT_DEATH(loader->loadSkyboxes({}, {}, [](auto) {}), "Can't have an empty list of skyboxes to load");
    EXPECT_DEATH(loader->loadImages({}, {}, [](auto) {}), "Can't have an empty list of images to load");
}
