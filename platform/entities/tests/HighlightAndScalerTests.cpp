/*
 * Runs highlights through a scene and checks how the entity's scale and custom shader value move
 * over time, and when the scene says it needs its next update. `Piece` sets up a pawn whose scaler
 * goes from 1.0 to 1.2 in 0.1 seconds; a test calls `highlight` and then advances time with
 * `update`. The last tests need no scene: they call `ScalerSystem::step` on a bare entity.
 */
#include "platform/entities/AnimateMaterialSystem.hpp"
#include "platform/entities/EntityHighlighter.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/entities/tests/ModelFixtures.hpp"

#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct Piece {
    Piece() {
        host::registerSystem<AnimateMaterialSystem>();
        host::registerSystem<ScalerSystem>();
        scene = std::make_unique<host::Scene>();
        entity = modelWith("pawn", {customWith({0, 0, 0, 0})});
        entity->set(ScalerComponent(0.1, 1.0, 1.2));
        scene->addAnchor(entity);
    }
    // One axis stands for all three; the first test checks that the scaling is uniform.
    float scale() const { return entity->scale().x; }
    std::unique_ptr<host::Scene> scene;
    std::shared_ptr<host::ModelEntity> entity;
    EntityHighlighter highlighter;
};

} // namespace

TEST(EntityHighlighter, SelectedGrowsAndLightsUp) {
    Piece p;
    p.highlighter.highlight(*p.entity, *p.entity, EntityHighlightType::selected);
    p.scene->update(0.05);
    // 0.05 of 0.1 seconds is half the way from 1.0 to 1.2.
    EXPECT_NEAR(p.scale(), 1.1f, 1e-5f);
    EXPECT_EQ(p.entity->scale(), glm::vec3(p.scale()));
    p.scene->update(0.05);
    EXPECT_NEAR(p.scale(), 1.2f, 1e-5f);
    // Time beyond the duration must not carry the scale past its upper bound.
    p.scene->update(0.1);
    EXPECT_NEAR(p.scale(), 1.2f, 1e-5f);
    EXPECT_EQ(getShaderVector(*p.entity), glm::vec4(1, 1, 1, 0));
}

// The scene asks for updates while the piece grows and lights up, and for none once it has.
TEST(EntityHighlighter, TheSceneIsDueWhileTheHighlightMovesAndNotAfter) {
    Piece p;
    EXPECT_FALSE(p.scene->secondsUntilDue().has_value()) << "its systems are made at the first update";
    p.scene->update(0.05);
    // After the first update there is a value, and it says that nothing is due; before that update
    // there was no value at all.
    EXPECT_EQ(p.scene->secondsUntilDue(), host::FrameDue(host::notDue));
    p.highlighter.highlight(*p.entity, *p.entity, EntityHighlightType::selected);
    // The highlight alone makes the scene due at once, with no update in between.
    EXPECT_EQ(p.scene->secondsUntilDue(), host::FrameDue(0.0));
    p.scene->update(0.05);
    EXPECT_EQ(p.scene->secondsUntilDue(), host::FrameDue(0.0));
    p.scene->update(0.5);
    EXPECT_EQ(p.scene->secondsUntilDue(), host::FrameDue(host::notDue));
    p.highlighter.highlight(*p.entity, *p.entity, EntityHighlightType::threat);
    EXPECT_EQ(p.scene->secondsUntilDue(), host::FrameDue(0.0)) << "shrinking back";
}

TEST(EntityHighlighter, ThreatShrinksAndTurnsTheValue) {
    Piece p;
    p.highlighter.highlight(*p.entity, *p.entity, EntityHighlightType::hover);
    p.scene->update(0.1);
    p.highlighter.highlight(*p.entity, *p.entity, EntityHighlightType::threat);
    // Longer than the 0.1 seconds the scaler needs to get back from 1.2 to 1.0.
    p.scene->update(0.2);
    EXPECT_NEAR(p.scale(), 1.0f, 1e-6f);
    EXPECT_NEAR(getShaderVector(*p.entity).x, 0.6f, 1e-6f);

    // Without a scaler only the material changes.
    auto plain = modelWith("plain", {customWith({})});
    p.scene->addAnchor(plain);
    p.highlighter.highlight(*plain, *plain, EntityHighlightType::selected);
    p.scene->update(0.2);
    EXPECT_EQ(plain->scale(), glm::vec3(1));
    EXPECT_EQ(getShaderVector(*plain), glm::vec4(1, 1, 1, 0));
}

TEST(ScalerSystem, SettledComponentsLeaveTheScaleAlone) {
    auto e = host::Entity::make("box");
    e->setScale(glm::vec3(3));
    e->set(ScalerComponent(0.1, 1.0, 1.2));
    EXPECT_TRUE(e->get<ScalerComponent>()->isSettled());
    ScalerSystem::step(*e, 0.016);
    // The scale of 3 lies outside the component's bounds of 1.0 to 1.2, so any write by the
    // settled scaler would show here.
    EXPECT_EQ(e->scale(), glm::vec3(3));

    // Reversing mid-way heads back from where it got to.
    e->get<ScalerComponent>()->big = true;
    ScalerSystem::step(*e, 0.05);
    e->get<ScalerComponent>()->big = false;
    ScalerSystem::step(*e, 0.025);
    // 0.05 of 0.1 seconds takes `t` from 0 to 0.5, and 0.025 seconds back takes off 0.25.
    EXPECT_NEAR(e->get<ScalerComponent>()->t, 0.25, 1e-12);
}

TEST(ScalerSystem, ZeroDurationJumpsToTheBound) {
    auto e = host::Entity::make("instant");
    ScalerComponent c(0.0, 1.0, 2.0);
    c.big = true;
    e->set(c);
    // Both the step and the duration are 0, so progress cannot come from dividing one by the
    // other; `t` must still land on 1.
    ScalerSystem::step(*e, 0.0);
    EXPECT_EQ(e->get<ScalerComponent>()->t, 1.0);
    EXPECT_EQ(e->scale(), glm::vec3(2));
}
