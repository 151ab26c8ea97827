/*
 * Checks two layers of material editing: the shader-parameter functions change the materials of an
 * entity in place, while the material helpers take one material and return the changed one.
 * Materials are a variant, and std::get throws on another kind, so unpacking a result also proves
 * that its kind was kept. The plain entity setters pass over materials of other kinds, whereas the
 * helpers end the program on a kind they don't support.
 */
#include "platform/entities/QFMaterialHelperMetal.hpp"
#include "platform/entities/QFMaterialHelperShared.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/entities/tests/ModelFixtures.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(ShaderParameters, SettersChangeOnlyTheirKindAndKeepOrder) {
    // The custom material sits between two other kinds, so a setter that touched a neighbour or
    // reordered the list would fail the checks below.
    auto model =
        modelWith("m", {host::PhysicallyBasedMaterial{}, customWith({1, 2, 3, 4}), host::UnlitMaterial{}});
    setShaderVector(*model, {5, 6, 7, 8});
    const auto& after = materialsOf(*model);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], host::Material(host::PhysicallyBasedMaterial{}));
    EXPECT_EQ(std::get<host::CustomMaterial>(after[1]).custom.value, glm::vec4(5, 6, 7, 8));
    EXPECT_EQ(after[2], host::Material(host::UnlitMaterial{}));

    // Only lane y is replaced: {5, 6, 7, 8} becomes {5, 9, 7, 8}, so the other lanes must survive
    // from the vector write.
    setShaderScalar(*model, ShaderLane::y, 9.0f);
    EXPECT_EQ(std::get<host::CustomMaterial>(materialsOf(*model)[1]).custom.value, glm::vec4(5, 9, 7, 8));

    setEmissiveIntensity(*model, 3.0f);
    EXPECT_EQ(std::get<host::PhysicallyBasedMaterial>(materialsOf(*model)[0]).emissiveIntensity, 3.0f);
    auto unlitOnly = modelWith("u", {host::UnlitMaterial{}});
    setEmissiveIntensity(*unlitOnly, 3.0f); // nothing of its kind: no change, no failure
    EXPECT_EQ(materialsOf(*unlitOnly)[0], host::Material(host::UnlitMaterial{}));
}

TEST(ShaderParameters, ReadingAndRecursiveWritingUseTheFirstModelEntity) {
    // The parent has no model of its own, so the search must go down to first. The model deeper
    // hangs below that one and shows where the search ends.
    auto parent = host::Entity::make("parent");
    auto first =
        modelWith("first", {host::UnlitMaterial{}, customWith({1, 0, 0, 0}), customWith({2, 0, 0, 0})});
    auto deeper = modelWith("deeper", {customWith({7, 7, 7, 7})});
    first->addChild(deeper);
    parent->addChild(first);
    // Reading skips the unlit material at index 0 and takes the first custom one, {1, 0, 0, 0},
    // not the {2, 0, 0, 0} after it.
    EXPECT_EQ(getShaderVector(*parent), glm::vec4(1, 0, 0, 0));

    setShaderValueRecursively(*parent, {3, 3, 3, 3});
    // Index 2 is the second custom material: writing goes on past the first one, where reading
    // stopped.
    EXPECT_EQ(std::get<host::CustomMaterial>(materialsOf(*first)[2]).custom.value, glm::vec4(3));
    EXPECT_EQ(std::get<host::CustomMaterial>(materialsOf(*deeper)[0]).custom.value,
              glm::vec4(7)); // never deeper
}

TEST(ShaderParametersDeathTest, MissingModelsAndMaterialsAreFatal) {
    auto parent = host::Entity::make("parent");
    // The same bare entity fails in three ways: the plain setter demands the component on the
    // entity itself, while the other two search and find no model at all.
    EXPECT_DEATH(setShaderVector(*parent, glm::vec4(0)),
                 "The entity parent doesn't have a required component of type ModelComponent");
    EXPECT_DEATH(getShaderVector(*parent), "No model entity found");
    EXPECT_DEATH(setShaderValueRecursively(*parent, glm::vec4(0)), "No model found in self or children");
    // Now the searches do find a model entity, but its only material is unlit, so they fail one
    // step later, with other messages.
    parent->addChild(modelWith("child", {host::UnlitMaterial{}}));
    // The message names the entity asked, not the model entity found.
    EXPECT_DEATH(getShaderVector(*parent), "no custom materials on parent");
    EXPECT_DEATH(setShaderValueRecursively(*parent, glm::vec4(0)),
                 "did not find any custom material in the first model entity");
}

TEST(MaterialHelpers, OpacityByKind) {
    auto texture = pixelTexture();
    const host::MaterialTexture opacityTexture{texture};
    auto custom = std::get<host::CustomMaterial>(
        QFMaterialHelperMetal::setOpacity(customWith({}), std::nullopt, 0.25f));
    // Without a texture the opacity number alone describes the blending; the next case shows both
    // carried together.
    EXPECT_EQ(custom.blending, host::Blending::transparent(0.25f));
    custom = std::get<host::CustomMaterial>(
        QFMaterialHelperMetal::setOpacity(customWith({}), opacityTexture, 0.5f));
    EXPECT_EQ(custom.blending, host::Blending::transparent(0.5f, opacityTexture));
    auto unlit = std::get<host::UnlitMaterial>(
        QFMaterialHelperMetal::setOpacity(host::UnlitMaterial{}, std::nullopt, 0.5f));
    EXPECT_EQ(unlit.blending, host::Blending::transparent(0.5f));
    // The shared helper refuses the custom material that the other helper accepted above, and both
    // fail with the same message.
    EXPECT_DEATH(QFMaterialHelperShared::setOpacity(customWith({}), std::nullopt, 0.5f),
                 "Trying to set opacity on a material that isn't PhysicallyBased, Custom or Unlit");
    EXPECT_DEATH(QFMaterialHelperMetal::setOpacity(host::SimpleMaterial{}, std::nullopt, 0.5f),
                 "Trying to set opacity on a material that isn't PhysicallyBased, Custom or Unlit");
}

TEST(MaterialHelpers, TexturesTintsAndCustomValues) {
    auto texture = pixelTexture();
    auto unlit = std::get<host::UnlitMaterial>(
        QFMaterialHelperShared::replaceBaseColorTexture(host::UnlitMaterial{}, texture));
    EXPECT_EQ(unlit.color, (host::BaseColorParameter{host::Color::white(), host::MaterialTexture{texture}}));
    EXPECT_DEATH(QFMaterialHelperShared::replaceBaseColorTexture(host::SimpleMaterial{}, texture),
                 "Material type SimpleMaterial not supported yet");
    // Support is decided per operation: an unlit material could take a base colour texture above,
    // yet a normal is fatal for it.
    EXPECT_DEATH(QFMaterialHelperShared::replaceNormal(host::UnlitMaterial{}, texture),
                 "Replace normal: Material type UnlitMaterial not supported yet");

    host::PhysicallyBasedMaterial textured;
    // The texture is set beforehand so that the comparison shows the tint replacing the colour
    // while the texture stays.
    textured.baseColor.texture = host::MaterialTexture{texture};
    const host::Color red{1, 0, 0, 1};
    auto tinted = std::get<host::PhysicallyBasedMaterial>(QFMaterialHelperShared::setTint(textured, red));
    EXPECT_EQ(tinted.baseColor, (host::BaseColorParameter{red, host::MaterialTexture{texture}}));
    EXPECT_DEATH(QFMaterialHelperShared::setTint(host::UnlitMaterial{}, red),
                 "Haven't implemented support for setting tint on material of type UnlitMaterial");

    // The custom value changes; the texture the factory set beside it stays.
    auto custom = customWith({});
    custom.custom.texture = host::MaterialTexture{texture};
    auto changed =
        std::get<host::CustomMaterial>(QFMaterialHelperMetal::setCustomParameter(custom, {1, 2, 3, 4}));
    EXPECT_EQ(changed.custom, (host::CustomValueParameter{{1, 2, 3, 4}, host::MaterialTexture{texture}}));
    // Unlike setShaderVector, which passes over other kinds, this helper ends the program on them.
    EXPECT_DEATH(QFMaterialHelperMetal::setCustomParameter(host::UnlitMaterial{}, glm::vec4(0)),
                 "Can only apply custom parameter to a custom material");

    host::PhysicallyBasedMaterial glowing;
    // Starts with a texture to show the contrast with setTint: a new emissive colour drops the
    // texture, so nullopt is expected.
    glowing.emissiveColor.texture = host::MaterialTexture{texture};
    auto emissive =
        std::get<host::PhysicallyBasedMaterial>(QFMaterialHelperMetal::setEmissiveColor(glowing, red));
    EXPECT_EQ(emissive.emissiveColor, (host::EmissiveColorParameter{red, std::nullopt}));
    // The expected text is a regular expression, so the question mark is escaped to match
    // literally.
    EXPECT_DEATH(QFMaterialHelperMetal::setEmissiveColor(host::UnlitMaterial{}, red),
                 "Not a pbr or custom material\\?");
    EXPECT_TRUE(QFMaterialHelperMetal::isCustomMaterial(customWith({})));
    // Another kind is an ordinary false here, not a fatal error.
    EXPECT_FALSE(QFMaterialHelperMetal::isCustomMaterial(host::OcclusionMaterial{}));
}
