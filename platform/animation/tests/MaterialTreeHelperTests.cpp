/*
 * Checks how QFMaterialHelperShared swaps a model's materials and dissolves them. The replacement
 * tests build a small model, call the helper and compare the whole material list, or the active
 * flag of the model's material animation. The dissolve test drives two clocks: scene updates move
 * the shader vector, while the test main loop delivers the completion.
 */
#include "platform/animation/QFMaterialTreeHelpers.hpp"
#include "platform/entities/AnimateMaterialSystem.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/entities/tests/ModelFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(MaterialTreeHelpers, ReplacingKeepsPhysicallyBasedTextures) {
    auto base = pixelTexture(1), rough = pixelTexture(2);
    host::PhysicallyBasedMaterial textured;
    textured.baseColor = {host::Color{1, 0, 0, 1}, host::MaterialTexture{base}};
    textured.roughness = {0.3f, host::MaterialTexture{rough}};
    auto model = modelWith("table", {textured, host::UnlitMaterial{}});
    const host::CustomMaterial templateMaterial = customWith({0.5f, 0, 0, 0});
    QFMaterialHelperShared::replaceMaterialsKeepingTextures(*model, templateMaterial);

    host::CustomMaterial expected = templateMaterial;
    // A kept texture brings a neutral factor with it: the red tint becomes white and the roughness
    // 0.3 becomes 1.0. The unlit second material has no such textures and becomes the bare
    // template.
    expected.baseColor = {host::Color::white(), host::MaterialTexture{base}};
    expected.roughness = {1.0f, host::MaterialTexture{rough}};
    EXPECT_EQ(materialsOf(*model), (std::vector<host::Material>{expected, templateMaterial}));
    EXPECT_FALSE(model->has<std::shared_ptr<AnimateMaterialComponent>>()); // none is created

    auto three = modelWith("three", {host::UnlitMaterial{}, customWith({}), host::OcclusionMaterial{}});
    QFMaterialHelperShared::replaceMaterials(host::SimpleMaterial{}, *three);
    EXPECT_EQ(materialsOf(*three), std::vector<host::Material>(3, host::SimpleMaterial{}));
}

TEST(MaterialTreeHelpers, ReplacingSwitchesMaterialAnimations) {
    auto model = modelWith("table", {customWith({})});
    auto component = materialAnimationComponent(*model);
    // The plain replacement switches the existing animation off and the texture-keeping one
    // switches it on again, so the two calls must stay in this order.
    QFMaterialHelperShared::replaceMaterials(customWith({}), *model);
    EXPECT_FALSE(component->isActive);
    QFMaterialHelperShared::replaceMaterialsKeepingTextures(*model, customWith({}));
    EXPECT_TRUE(component->isActive);
}

TEST(MaterialTreeHelpersDeathTest, UnsupportedTemplatesEndTheProgram) {
    host::PhysicallyBasedMaterial metallic;
    metallic.metallic.texture = host::MaterialTexture{pixelTexture()};
    auto model = modelWith("m", {metallic});
    // The helper ends the process here, so the call has to run inside the death assertion, which
    // executes it in a child process.
    EXPECT_DEATH(QFMaterialHelperShared::replaceMaterialsKeepingTextures(*model, host::UnlitMaterial{}),
                 "Replace Metallic: Material type UnlitMaterial not supported yet");
}

TEST(MaterialTreeHelpers, DissolveFadesLaneXAndCallsBackAfterItsTime) {
    host::TestMainLoop loop;
    host::registerSystem<AnimateMaterialSystem>();
    host::Scene scene;
    auto table = modelWith("table", {customWith({0.2f, 0.4f, 0.6f, 0.8f})});
    scene.addAnchor(table);
    int calls = 0;
    QFMaterialHelperShared::animateDissolve(*table, false, [&] { ++calls; });
    scene.update(0.625);
    // Lane x goes from 0.2 to 1.3 in 1.25 s, so half the time gives 0.2 + 0.55 = 0.75.
    EXPECT_NEAR(getShaderVector(*table).x, 0.75f, 1e-5f);
    scene.update(0.625);
    EXPECT_EQ(getShaderVector(*table), glm::vec4(1.3f, 0.4f, 0.6f, 0.8f));
    loop.advance(1.2);
    EXPECT_EQ(calls, 0);
    // The loop now stands at 1.2 + 0.05 = 1.25 s; the scene updates above did not trigger the
    // callback.
    loop.advance(0.05);
    EXPECT_EQ(calls, 1);

    // Nothing to fade: no animation, and the completion still comes.
    auto plain = modelWith("plain", {host::UnlitMaterial{}});
    QFMaterialHelperShared::animateDissolve(*plain, true, [&] { ++calls; });
    EXPECT_FALSE(plain->has<std::shared_ptr<AnimateMaterialComponent>>());
    loop.advance(1.25);
    EXPECT_EQ(calls, 2);
}
