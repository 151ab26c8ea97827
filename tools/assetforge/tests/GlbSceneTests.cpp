/*
 * Builds small scenes in memory, encodes them as GLB and checks what the host's model loader makes
 * of the bytes. Both tests go through one helper, which returns the load result with its error
 * text, so a failed load is reported before its entity is touched. Comparisons are made on the
 * loaded entities, so encoder and loader have to agree.
 */
#include "tools/assetforge/GlbScene.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tools::assetforge;

namespace {

// Writes the scene as a .glb file and reads it back with the scene loader the game uses.
host::ModelLoadResult roundTrip(const GlbScene& scene, const std::string& name) {
    const host::testing::TemporaryFolder folder{"playden-glb"};
    const auto path = folder / (name + ".glb");
    const auto bytes = scene.encode();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // loader opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return host::loadModel(path.string());
}

} // namespace

TEST(GlbScene, AMeshComesBackWithItsNodeNameGeometryAndOneSlot) {
    const Geometry slab = roundedSlab(0.1f, 0.03f, 0.01f, 0.005f);
    auto loaded =
        roundTrip(GlbScene::single("Checkmark", slab, GlbMaterial{"Green", {0.2f, 0.8f, 0.3f, 1.0f}}),
                  "assetforge_slab");
    ASSERT_TRUE(loaded) << loaded.error;
    auto entity = loaded.entity->findEntity("Checkmark");
    ASSERT_NE(entity, nullptr);
    const auto* model = entity->get<host::ModelComponent>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->materials.size(), 1u);
    // Equal counts mean that vertices were neither merged nor split on the way.
    EXPECT_EQ(model->mesh->data().positions.size(), slab.positions.size());
    const auto bounds = loaded.entity->visualBounds(true, nullptr);
    EXPECT_NEAR(bounds.extents().x, 0.1f, 1e-5f);
    EXPECT_NEAR(bounds.extents().y, 0.03f, 1e-5f);
}

TEST(GlbScene, ClipsAndNodeHierarchiesSurviveTheFile) {
    GlbScene scene = GlbScene::single("Lid", box({-0.05f, 0, -0.05f}, {0.05f, 0.01f, 0.05f}), GlbMaterial{});
    GlbNode hinge;
    hinge.name = "Hinge";
    hinge.translation = {0, 0.01f, -0.05f};
    scene.addNode(hinge, 0);
    // Tracks name their node by index: 1 is the hinge just added, 0 the lid. Rotation keys are
    // quaternions in x, y, z, w order, so -0.383 and 0.924 are a turn of about -45 degrees around
    // x. Both tracks end at 0.5, the duration expected below.
    scene.animations.push_back(
        {"Open",
         {GlbTrack{1, "rotation", {0.0f, 0.5f}, {{0, 0, 0, 1}, {-0.383f, 0, 0, 0.924f}}},
          GlbTrack{0, "translation", {0.0f, 0.5f}, {{0, 0, 0, 0}, {0, 0.02f, 0, 0}}}}});
    auto loaded = roundTrip(scene, "assetforge_clip");
    ASSERT_TRUE(loaded) << loaded.error;
    auto hingeEntity = loaded.entity->findEntity("Hinge");
    ASSERT_NE(hingeEntity, nullptr);
    EXPECT_EQ(hingeEntity->parent()->name(), "Lid");
    EXPECT_NEAR(hingeEntity->position().z, -0.05f, 1e-6f);
    ASSERT_EQ(loaded.entity->availableAnimations().size(), 1u);
    EXPECT_EQ(loaded.entity->availableAnimations()[0]->name(), "Open");
    EXPECT_NEAR(loaded.entity->availableAnimations()[0]->duration(), 0.5, 1e-6);
}
