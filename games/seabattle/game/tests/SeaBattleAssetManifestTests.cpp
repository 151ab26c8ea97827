#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAssetPlatform.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "runner/CatalogueAssetLoader.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace seabattle {
namespace {

// The sea battle's assets loaded through the session's loader, as the application loads them.
SeaBattleAssetManifest loadManifest(host::TestMainLoop& loop, const std::filesystem::path& dir) {
    auto output = std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
    auto defaults = std::make_shared<host::KeyValueStore>(dir / "defaults.json");
    auto settings = std::make_shared<platform::AppSettings>(defaults, &loop.loop());
    auto player =
        platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop.loop()), settings, loop.loop());
    auto loader = std::make_shared<runner::CatalogueAssetLoader>(std::make_shared<platform::QFAsyncAssetLoader>(
        platform::QFAssetLoader::make(std::make_shared<platform::QFMaterialFactoryMetal>(), player,
                                      std::make_shared<platform::WorkerAssetPlatform>(loop.loop()), loop.loop())));
    return loop.run([&]() -> host::Task<SeaBattleAssetManifest> {
        co_return co_await runner::GameSessionFactory<SeaBattle>::loadAssetManifest(
            loader, SeaBattleConfiguration::defaultConfiguration());
    });
}

// Every model the table shows is loaded, each clip is cut from its model, and the little cube
// that only carries the locators' material is gone from the table's locators.
TEST(SeaBattleAssetManifest, loadsEveryModelWithItsClipsAndLeavesNoMaterialCubeAmongTheLocators) {
    host::TestMainLoop loop;
    std::string pattern = (std::filesystem::temp_directory_path() / "playden-seabattle-XXXXXX").string();
    const std::filesystem::path dir(::mkdtemp(pattern.data()));
    const auto manifest = loadManifest(loop, dir);

    const std::pair<const char*, const platform::QFModel*> models[] = {
        {"own pool", &manifest.ownPool},         {"target pool", &manifest.targetPool},
        {"missile", &manifest.missile},          {"game box", &manifest.gameBox},
        {"silo", &manifest.missileSilo},         {"table locators", &manifest.locator},
        {"opening locators", &manifest.introEntities},
        {"attack button available", &manifest.attackButtonAvailable},
        {"attack button pressed", &manifest.attackButtonPressed},
        {"attack button miss", &manifest.attackButtonMiss},
        {"attack button hit", &manifest.attackButtonHit},
        {"attack button sunk", &manifest.attackButtonSunk}};
    for (const auto& [what, model] : models)
        EXPECT_TRUE(model->entity) << what;
    for (const auto& ship : manifest.ships)
        EXPECT_TRUE(ship.entity);

    EXPECT_TRUE(manifest.animationIntroGameBoxOpen);
    ASSERT_TRUE(manifest.animationMissileSiloOpen && manifest.animationMissileSiloClose);
    EXPECT_NEAR(manifest.animationMissileSiloOpen->duration(), 55.0 / 24.0, 1e-6);
    EXPECT_NEAR(manifest.animationMissileSiloClose->duration(), 1.0, 1e-6);
    EXPECT_TRUE(manifest.animationIntroShipsAndMissiles);
    ASSERT_TRUE(manifest.missileSilo.entity);
    EXPECT_TRUE(manifest.missileSilo.entity->findEntity("MissilePlacement")) << "where the silo's missile stands";
    EXPECT_TRUE(manifest.missileSilo.entity->findEntity("Hatch"));

    ASSERT_TRUE(manifest.locator.entity);
    EXPECT_FALSE(manifest.locator.entity->findEntity("Cube"));
    EXPECT_TRUE(manifest.locator.entity->findEntity("DockDestroyer"));
    ASSERT_TRUE(manifest.introEntities.entity);
    EXPECT_TRUE(manifest.introEntities.entity->findEntity("Missile2"));
    EXPECT_FALSE(manifest.introEntities.entity->findEntity("pCube1"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace seabattle
