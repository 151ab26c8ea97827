#include "games/seabattle/visuals/SeaBattleMissileSilo.hpp"

#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

SeaBattleMissileSilo::Models forgedSilo() {
    const auto& model = SeaBattle3DAssetsSmall::seaBattleMissileSiloMissileSiloModel();
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    EXPECT_TRUE(loaded.entity) << loaded.error;
    if (!loaded.entity)
        return {};
    return {loaded.entity, host::Entity::make("Missile"),
            SeaBattleAnimationClips::missileSiloOpen(*loaded.entity),
            SeaBattleAnimationClips::missileSiloClose(*loaded.entity)};
}

void tickFor(SeaBattleMissileSilo& silo, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
        silo.tick(1.0 / 60.0);
}

// The forged silo plays its opening and closing clips on the frame's clock: the hatch slides
// aside and the missile rises out of the opening, then both go back.
TEST(SeaBattleMissileSilo, ItsClipsOpenAndCloseTheHatchOnceEachWithItsSoundsAndTheMissileLeavesFromIt) {
    const auto models = forgedSilo();
    ASSERT_TRUE(models.silo && models.open && models.close);
    EXPECT_NEAR(models.open->duration(), 55.0 / 24.0, 1e-6);
    EXPECT_NEAR(models.close->duration(), 24.0 / 24.0, 1e-6);
    auto root = host::Entity::make("Root");
    std::vector<SeaBattleSound> heard;
    SeaBattleMissileSilo silo(models, root, {-0.2f, 0.0f, 0.3f},
                              [&](SeaBattleSound s, host::Entity&) { heard.push_back(s); });
    const auto hatch = silo.entity()->findEntity("Hatch");
    ASSERT_TRUE(hatch);
    EXPECT_NEAR(hatch->position().x, 0.0f, 1e-5f) << "shut";
    EXPECT_FALSE(silo.missile()->isEnabled()) << "the missile waits hidden under the shut hatch";

    silo.open();
    silo.open();
    tickFor(silo, 0.5);
    EXPECT_GT(silo.openness(), 0.0f);
    EXPECT_LT(silo.openness(), 1.0f) << "half a second into a clip of 55/24 s";
    tickFor(silo, 2.0);
    EXPECT_EQ(silo.openness(), 1.0f);
    EXPECT_GT(hatch->position().x, 0.03f) << "the hatch slid aside";
    EXPECT_TRUE(silo.missile()->isEnabled());
    const glm::vec3 from = silo.launch();
    EXPECT_FALSE(silo.missile()->isEnabled());
    EXPECT_NEAR(from.x, -0.2f, 1e-5f);
    EXPECT_NEAR(from.z, 0.3f, 1e-5f);
    EXPECT_GT(from.y, 0.016f) << "the missile stood risen out of the housing";

    silo.close();
    silo.close();
    tickFor(silo, 1.1);
    EXPECT_EQ(silo.openness(), 0.0f);
    EXPECT_NEAR(hatch->position().x, 0.0f, 1e-5f) << "shut again";
    EXPECT_EQ(heard, (std::vector{SeaBattleSound::hatchOpen, SeaBattleSound::hatchClose}));

    // A restored match shows the silo open or shut at once, with no sound.
    silo.setOpenImmediately(true);
    EXPECT_EQ(silo.openness(), 1.0f);
    EXPECT_GT(hatch->position().x, 0.03f);
    EXPECT_TRUE(silo.missile()->isEnabled());
    EXPECT_EQ(heard.size(), 2u);
}

// Without its model or clips (a missing resource, logged where the clips are cut) the silo
// still opens and shuts, at once, and the missile leaves from it.
TEST(SeaBattleMissileSilo, WithoutItsClipsItOpensAndShutsAtOnce) {
    auto root = host::Entity::make("Root");
    SeaBattleMissileSilo silo({}, root, {-0.2f, 0.0f, 0.3f}, nullptr);
    EXPECT_FALSE(silo.missile()->isEnabled());
    silo.open();
    EXPECT_EQ(silo.openness(), 1.0f);
    EXPECT_TRUE(silo.missile()->isEnabled());
    EXPECT_NEAR(silo.launch().x, -0.2f, 1e-6f);
    silo.close();
    EXPECT_EQ(silo.openness(), 0.0f);
    EXPECT_FALSE(silo.missile()->isEnabled());
}

} // namespace
} // namespace seabattle
