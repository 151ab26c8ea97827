/*
 * Loads a generated glTF rig from disk and checks the entity tree, its clips, cloning, flattening
 * and the errors for bad input. SetUp writes a new rig.gltf into the fixture's temporary folder
 * before each test. The expected names and numbers come from writeTestGltf, so the two have to
 * change together.
 */
#include "host/scene/ModelLoader.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/tests/GltfFixture.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace host;

class ModelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir / "rig.gltf").string();
        scenetest::writeTestGltf(path);
    }
    host::testing::TemporaryFolder dir{"playden-gltf"};
    std::string path;
};

TEST_F(ModelLoaderTest, LoadsNamedHierarchyMeshesJointsAndClips) {
    auto result = loadModel(path);
    ASSERT_TRUE(result) << result.error;
    // The loader puts an entity named after the file, "rig", above the glTF scene, so Root is its
    // child rather than the result itself.
    auto& root = *result.entity;
    EXPECT_EQ(root.name(), "rig");
    ASSERT_EQ(root.children().size(), 1u);
    auto& node = *root.children()[0];
    EXPECT_EQ(node.name(), "Root");
    EXPECT_EQ(node.position(), Vec3(0, 1, 0));
    ASSERT_EQ(node.children().size(), 2u);
    EXPECT_EQ(node.children()[0]->name(), "Body");
    EXPECT_EQ(node.children()[1]->name(), "Joint");

    ASSERT_TRUE(node.children()[0]->isModelEntity());
    // The assertion above guards this static_cast, which checks nothing at run time.
    auto& body = static_cast<ModelEntity&>(*node.children()[0]);
    ASSERT_NE(body.model(), nullptr);
    EXPECT_EQ(body.model()->mesh->data().indices.size(), 3u);
    EXPECT_TRUE(body.model()->mesh->isSkinned());
    ASSERT_EQ(body.model()->materials.size(), 1u);
    EXPECT_EQ(std::get<PhysicallyBasedMaterial>(body.model()->materials[0]).baseColor.tint,
              (Color{1, 0, 0, 1}));
    EXPECT_EQ(body.jointNames(), std::vector<std::string>{"Joint"});

    ASSERT_EQ(root.availableAnimations().size(), 1u);
    EXPECT_EQ(root.availableAnimations()[0]->name(), "wave");
    EXPECT_DOUBLE_EQ(root.availableAnimations()[0]->duration(), 2.0);

    // The triangle spans (0,0,0) to (1,1,0) and Root lifts it by 1 in y, giving (0,1,0) to
    // (1,2,0).
    auto bounds = root.visualBounds(true, nullptr);
    EXPECT_EQ(bounds.min, Vec3(0, 1, 0));
    EXPECT_EQ(bounds.max, Vec3(1, 2, 0));
}

TEST_F(ModelLoaderTest, ClonesOfALoadedModelShareTheMesh) {
    auto result = loadModel(path);
    ASSERT_TRUE(result);
    auto copy = result.entity->clone(true);
    auto original = result.entity->findEntity("Body");
    auto cloned = copy->findEntity("Body");
    EXPECT_NE(original, cloned);
    // The entities differ but the mesh pointers are equal, so cloning does not duplicate the
    // geometry.
    EXPECT_EQ(original->get<ModelComponent>()->mesh, cloned->get<ModelComponent>()->mesh);
    EXPECT_EQ(copy->availableAnimations(), result.entity->availableAnimations());
}

TEST_F(ModelLoaderTest, FlattenBakesTransforms) {
    auto result = loadModel(path);
    ASSERT_TRUE(result);
    auto flat = flattenModel(*result.entity);
    ASSERT_NE(flat->model(), nullptr);
    EXPECT_TRUE(flat->children().empty());
    EXPECT_EQ(flat->model()->materials.size(), 1u);
    // The mesh's own bounds start at y = 1: Root's translation has moved into the vertices.
    EXPECT_EQ(flat->model()->mesh->bounds().min, Vec3(0, 1, 0));
}

TEST_F(ModelLoaderTest, MissingAndMalformedFilesReportErrors) {
    auto missing = loadModel((dir / "nope.gltf").string());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("not found"), std::string::npos);
    // The temporary stream closes at the end of the statement, so loadModel sees the full text.
    std::ofstream(dir / "bad.gltf") << "{ this is not json";
    auto bad = loadModel((dir / "bad.gltf").string());
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.error.empty());
}
