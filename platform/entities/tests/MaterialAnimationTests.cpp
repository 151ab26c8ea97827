/*
 * Starts animations on a model's materials, advances the scene by chosen steps and compares the
 * material values with what linear progress gives. Helpers such as `animateMaterial` and
 * `setMaterialParameter` start an animation, and the values change when the scene is updated.
 * State lives in the entity's animation component, which some tests read or change directly to
 * pause it, look at a start value or add tint and opacity animations. The remaining tests cover
 * configuration, the driving bone and calls that end the program.
 */
#include "platform/entities/AnimateMaterialSystem.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/entities/tests/ModelFixtures.hpp"

#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// One model entity with a custom and a physically based material, anchored in a scene whose
// material system is registered.
struct Fixture {
    Fixture() {
        host::registerSystem<AnimateMaterialSystem>();
        scene = std::make_unique<host::Scene>();
        // The order matters: tests reach the custom material at index 0 and the physically based
        // one at index 1.
        model = modelWith("piece", {customWith({0, 0, 0, 0}), host::PhysicallyBasedMaterial{}});
        scene->addAnchor(model);
    }
    glm::vec4 value() { return getShaderVector(*model); }
    std::unique_ptr<host::Scene> scene;
    std::shared_ptr<host::ModelEntity> model;
};

} // namespace

TEST(MaterialAnimation, AnimatesTheCustomValueAndHoldsTheTarget) {
    Fixture f;
    animateMaterial(*f.model, 0.2f, {1, 1, 1, 0});
    f.scene->update(0.05);
    f.scene->update(0.05);
    // Two steps of 0.05 make half of the 0.2 seconds.
    EXPECT_NEAR(f.value().x, 0.5f, 1e-5f);
    EXPECT_EQ(f.value().w, 0.0f);
    // This step goes past the end, to 0.25 of 0.2 seconds, and the value must be exactly the
    // target, not beyond it.
    f.scene->update(0.15);
    EXPECT_EQ(f.value(), glm::vec4(1, 1, 1, 0));
    setShaderVector(*f.model, {9, 9, 9, 9}); // a finished animation is left alone
    f.scene->update(0.1);
    EXPECT_EQ(f.value(), glm::vec4(9));
}

TEST(MaterialAnimation, ZeroDurationFinishesAtOnceEvenWithoutTime) {
    Fixture f;
    int completions = 0;
    // Channel 2 is the third float of the custom value; the other three must stay 0.
    setMaterialParameter(*f.model, 2, 0.0f, 0.75f, [&](host::Entity& e) {
        EXPECT_EQ(&e, f.model.get());
        ++completions;
    });
    f.scene->update(0.0); // 0 / 0 would leave the progress undefined
    EXPECT_EQ(f.value(), glm::vec4(0, 0, 0.75f, 0));
    EXPECT_EQ(completions, 1);
    // A further update must not run the completion a second time.
    f.scene->update(0.1);
    EXPECT_EQ(completions, 1);
}

TEST(MaterialAnimation, ChannelsRunApartAndReplacingDropsTheOldCompletion) {
    Fixture f;
    std::vector<std::string> done;
    setMaterialParameter(*f.model, 0, 1.0f, 1.0f, [&](host::Entity&) { done.push_back("first x"); });
    f.scene->update(0.5);
    setMaterialParameter(*f.model, 1, 1.0f, 1.0f, [&](host::Entity&) { done.push_back("y"); });
    f.scene->update(0.25);
    EXPECT_NEAR(f.value().x, 0.75f, 1e-5f); // channel 0 kept running
    // Channel 0 is replaced at 0.75 of its way, before its first completion could run, so "first
    // x" must never be recorded.
    setMaterialParameter(*f.model, 0, 0.5f, 0.0f, [&](host::Entity&) { done.push_back("second x"); });
    // One second finishes both: `y` had 0.75 seconds left and the new `x` animation lasts 0.5.
    f.scene->update(1.0);
    EXPECT_EQ(f.value(), glm::vec4(0, 1, 0, 0));
    // Sorted because both animations end in the same update, and their order there is not part of
    // the test.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"second x", "y"}));

    stopMaterialParameter(*host::Entity::make("bare"), 0); // no component: nothing happens
}

TEST(MaterialAnimation, InactiveComponentsFreezeAndResume) {
    Fixture f;
    animateMaterial(*f.model, 1.0f, {1, 0, 0, 0});
    f.scene->update(0.25);
    materialAnimationComponent(*f.model)->isActive = false;
    // Time that passes while the component is inactive does not count: the value stays at 0.25 and
    // then goes on to 0.5, as if the pause had not happened.
    f.scene->update(0.5);
    EXPECT_NEAR(f.value().x, 0.25f, 1e-5f);
    materialAnimationComponent(*f.model)->isActive = true;
    f.scene->update(0.25);
    EXPECT_NEAR(f.value().x, 0.5f, 1e-5f);
}

TEST(MaterialAnimation, EmissiveRestartsFromItsCurrentValue) {
    Fixture f;
    auto intensity = [&] {
        return std::get<host::PhysicallyBasedMaterial>(materialsOf(*f.model)[1]).emissiveIntensity;
    };
    animateEmissive(*f.model, 0.9f, 2.0f);
    f.scene->update(0.45);
    // 0.45 of 0.9 seconds is half the way to 2.
    EXPECT_NEAR(intensity(), 1.0f, 1e-5f);
    animateEmissive(*f.model, 1.0f, 0.0f);
    // The new animation must start at the 1.0 reached so far. Going from there to 0 in one second
    // gives the 0.5 expected after half a second.
    EXPECT_NEAR(
        materialAnimationComponent(*f.model)->animations.at(animatedMatParamType::emissive()).startValue,
        1.0f, 1e-5f);
    f.scene->update(0.5);
    EXPECT_NEAR(intensity(), 0.5f, 1e-5f);
}

TEST(MaterialAnimation, TintAndOpacityAnimations) {
    Fixture f;
    auto component = materialAnimationComponent(*f.model);
    // The animations are put straight into the component's map. Halfway from black to (1, 0.5, 0)
    // is (0.5, 0.25, 0), with alpha 1 at both ends.
    component->animations[animatedMatParamType::tint()] =
        animatedMatParamSettings{1.0f, 0.0f, 0, 0, host::Color{0, 0, 0, 1}, host::Color{1, 0.5f, 0, 1}, {}};
    component->animations[animatedMatParamType::opacity()] =
        animatedMatParamSettings{1.0f, 0.0f, 1.0f, 0.0f, host::Color::white(), host::Color::white(), {}};
    f.scene->update(0.5);
    const auto& custom = std::get<host::CustomMaterial>(materialsOf(*f.model)[0]);
    EXPECT_EQ(custom.baseColor.tint, (host::Color{0.5f, 0.25f, 0, 1}));
    // Opacity shows up as the material's blending: halfway from 1 to 0 is transparent at 0.5.
    EXPECT_EQ(custom.blending, host::Blending::transparent(0.5f));
}

TEST(MaterialAnimation, ConfigurationAndDrivingBones) {
    auto model = modelWith("table", {customWith({})});
    auto bone = host::Entity::make("Table_MaterialParam_01");
    // Added ahead of the bone, so that simply taking the first child would fail the test.
    model->addChild(host::Entity::make("other"));
    model->addChild(bone);
    bindParamDrivingBones(*model);
    // The component refers to the bone weakly, hence `lock`; the local variable and the model keep
    // it alive.
    EXPECT_EQ(materialAnimationComponent(*model)->paramDrivingBone.lock(), bone);

    auto first = pixelTexture(1), second = pixelTexture(2);
    // The same channel is given twice, and the later texture must be the one that is kept.
    configureMaterialAnimation(
        *model, QFMaterialDefinition{std::nullopt, {QFMaterialType::unlit{}}, {}},
        {{QFMaterialTextureChannel::opacity, first}, {QFMaterialTextureChannel::opacity, second}});
    EXPECT_EQ(materialAnimationComponent(*model)->textures.at(QFMaterialTextureChannel::opacity).resource,
              second);
    EXPECT_TRUE(materialAnimationComponent(*model)->materialDefinition.has_value());
}

TEST(MaterialAnimationDeathTest, SettersNeedAModelEntityAndAValidChannel) {
    // An entity of the plain kind, without a model.
    auto bare = host::Entity::make("bare");
    EXPECT_DEATH(setTint(*bare, host::Color::white()), "does not have model entity");
    auto model = modelWith("m", {customWith({})});
    // The custom value has four floats, channels 0 to 3, so 4 is the first one past the end.
    EXPECT_DEATH(setMaterialParameter(*model, 4, 1.0f, 1.0f), "custom shader channel 4");
}
