#include "games/seabattle/visuals/SeaBattleEffects.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

// A particle model as the catalogue has them: one model under a root, with a custom shader.
std::shared_ptr<host::Entity> particleModel(const std::string& name) {
    auto root = host::Entity::make(name);
    host::CustomMaterial material;
    material.surfaceShader = "explosion";
    root->addChild(host::ModelEntity::make(
        name + " mesh", host::ModelComponent{host::MeshResource::generateSphere(0.01f, 4), {material}}));
    return root;
}

glm::vec4 shaderOf(const host::Entity& particle) {
    const auto* model = particle.children().front()->get<host::ModelComponent>();
    return std::get<host::CustomMaterial>(model->materials.front()).custom.value;
}

struct Particles : ::testing::Test {
    SeaBattleParticleTemplates templates{particleModel("explosion"), particleModel("big explosion"),
                                         particleModel("smoke"), particleModel("splash")};
    ParticleManager particles{seaBattleParticleAssets(templates)};
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
};

// A hit's explosion is a clone of the catalogue's particle model, driven through its shader;
// it plays one loop of 1.6 s, then leaves the scene; the next explosion clones anew.
TEST_F(Particles, AnExplosionClonesTheCatalogueParticleAndFreesIt) {
    const glm::vec3 at(0.1f, 0.02f, -0.05f);
    particles.spawn<VFXExplosion>(root, root, at);
    ASSERT_EQ(root->children().size(), 1u);
    const auto particle = root->children().front();
    EXPECT_NE(particle, templates.explosion);
    ASSERT_EQ(particle->children().size(), 1u) << "a clone of the model with its mesh";
    EXPECT_EQ(particle->children().front()->name(), "explosion mesh");
    EXPECT_FALSE(particle->isEnabled()) << "waits for the first tick";

    particles.tick(0.5);
    EXPECT_TRUE(particle->isEnabled());
    const float t = 0.3125f; // 0.5 s of 1.6
    const float k = 1.0f - std::pow(1.0f - t, 3.0f);
    EXPECT_NEAR(particle->scale().x, 0.2f * k, 1e-5f);
    EXPECT_NEAR(particle->position().y, at.y + 0.005f * k, 1e-6f);
    EXPECT_NEAR(shaderOf(*particle).x, t, 1e-5f);
    EXPECT_NEAR(shaderOf(*particle).w, t, 1e-5f);
    EXPECT_EQ(shaderOf(*templates.explosion), glm::vec4(0.0f)) << "the model itself is left alone";

    particles.tick(0.5);
    particles.tick(0.5);
    particles.tick(0.5); // 2.0 s: the loop ended in this frame
    EXPECT_FALSE(particle->isEnabled());
    EXPECT_EQ(root->children().size(), 1u);
    const auto& system = particles.particleGroups.front()->systems.front();
    EXPECT_EQ(system.particles.front().loops, 1u);
    EXPECT_NEAR(system.particles.front().timing, 0.4f, 1e-6f);
    particles.tick(0.5);
    EXPECT_TRUE(root->children().empty()) << "freed from the scene";
    EXPECT_TRUE(ParticleManager::isFinished(*particles.particleGroups.front()));
    particles.tick(0.0);
    EXPECT_FALSE(particles.isActive()) << "the finished effect is dropped at the next tick";

    particles.spawn<VFXExplosion>(root, root, at);
    ASSERT_EQ(root->children().size(), 1u);
    EXPECT_NE(root->children().front(), particle) << "a fresh clone";
}

// The smoke trail's 25 puffs start one after another over 0.53 s where the missile is, each
// staying where it began; the trail is over after about 1.51 s.
TEST_F(Particles, ASmokeTrailLeavesPuffsWhereTheMissileWas) {
    auto missile = host::Entity::make("missile");
    root->addChild(missile);
    particles.spawn<VFXSmokeTrail>(root, missile, glm::vec3(0.0f));
    EXPECT_EQ(particles.particleCount(), 25u);
    std::vector<std::shared_ptr<host::Entity>> puffs(root->children().begin() + 1, root->children().end());
    const double dt = 0.01;
    double time = 0.0;
    for (int i = 0; i < 20; ++i) {
        missile->setPosition({static_cast<float>(time + dt), 0.1f, 0.0f});
        particles.tick(dt);
        time += dt;
    }
    EXPECT_TRUE(puffs[0]->isEnabled());
    EXPECT_NEAR(puffs[0]->position().x, 0.01f, 1e-5f) << "the first puff stays where it started";
    EXPECT_FALSE(puffs[24]->isEnabled()) << "the last puff starts after 0.5088 s";
    EXPECT_NEAR(shaderOf(*puffs[0]).y, 0.2f / 0.5f, 1e-4f) << "its progress in its loop";
    for (; time < 1.5; time += dt)
        particles.tick(dt);
    EXPECT_TRUE(particles.isActive());
    for (int i = 0; i < 5; ++i)
        particles.tick(dt);
    particles.tick(dt);
    EXPECT_FALSE(particles.isActive());
    EXPECT_EQ(root->children().size(), 1u) << "only the missile is left";
}

// A splash stands at its place, twice its model's size, its shader given (t, 4, 4, 0).
TEST_F(Particles, ASplashPlaysItsShaderAtItsPlace) {
    const glm::vec3 at(0.0f, -0.03f, 0.2f);
    particles.spawn<VFXSplash>(root, root, at);
    particles.tick(0.61);
    const auto& splash = root->children().front();
    EXPECT_EQ(splash->position(), at);
    EXPECT_EQ(splash->scale(), glm::vec3(2.0f));
    EXPECT_NEAR(shaderOf(*splash).x, 0.5f, 1e-5f);
    EXPECT_EQ(shaderOf(*splash).y, 4.0f);
    EXPECT_EQ(shaderOf(*splash).z, 4.0f);
}

// Many effects over a long match leave nothing behind in the scene.
TEST_F(Particles, ALongMatchLeavesNoParticleBehind) {
    for (int shot = 0; shot < 50; ++shot) {
        particles.spawn<VFXExplosion>(root, root, {});
        particles.spawn<VFXSplash>(root, root, {});
        particles.spawn<VFXSmokeTrail>(root, root, glm::vec3(0.0f));
        for (int frame = 0; frame < 40; ++frame)
            particles.tick(0.05);
    }
    EXPECT_TRUE(root->children().empty());
    EXPECT_LE(particles.particleGroups.size(), 3u);
}

// Stopping a type takes its particles off at once; the next tick drops the effects, calling no
// callback.
TEST_F(Particles, StoppingATypeEndsItsEffects) {
    particles.spawn<VFXExplosion>(root, root, {});
    particles.spawn<VFXSplash>(root, root, {});
    particles.stopAll<VFXExplosion>();
    EXPECT_EQ(root->children().size(), 1u);
    particles.tick(0.1);
    EXPECT_EQ(particles.particleGroups.size(), 1u);
    EXPECT_EQ(particles.effectCount<VFXSplash>(), 1u);
}

// A system's particles start one after the other over the stagger, after the delay; a tick of
// nothing starts none; waiting particles keep the group running.
TEST(ParticleSystem, ParticlesStartOverTheStaggerAfterTheDelay) {
    auto root = host::Entity::make("root");
    const auto model = host::Entity::make("puff");
    std::vector<std::int64_t> started;
    ParticleSystem system(
        model, root, 1, 25, [&](Particle& p, float) { started.push_back(p.id); }, nullptr, 0.5f, 0.53f, 0.0f);
    EXPECT_EQ(root->children().size(), 25u);
    EXPECT_NEAR(system.particles[24].timing, -0.5088f, 1e-6f);
    system.tick(0.0);
    EXPECT_TRUE(started.empty()) << "a waiting particle starts only once its time is past nothing";
    system.tick(0.001);
    EXPECT_EQ(started, std::vector<std::int64_t>{0});
    ParticleGroup group;
    group.systems.emplace_back(model, root, 1, 2, nullptr, nullptr, 1.0f, 0.0f, 0.2f);
    EXPECT_FALSE(ParticleManager::isFinished(group)) << "its particles wait for the delay";
    EXPECT_NEAR(group.systems.front().particles[1].timing, -0.2f, 1e-6f);
}

TEST(ParticleManagerDeathTest, AnEffectWithoutItsAssetOrAForeignRequestEndsTheProgram) {
    ParticleManager none{{}};
    auto root = host::Entity::make("root");
    EXPECT_DEATH(none.spawn<VFXSplash>(root, root, {}),
                 "didn't find particle asset for the partice type to spawn");
    const std::vector<ParticleGroupType> foreign{
        {typeid(VFXSplash), {ParticleAssetRequest::visionEntity{"Splash"}}}};
    EXPECT_DEATH(loadParticleAssets(foreign, [](const std::string&) { return nullptr; }),
                 "Don't load vision vfx Splash on mac and ios");
    EXPECT_TRUE(loadParticleAssets({}, [](const std::string&) -> std::shared_ptr<host::Entity> {
                    throw std::logic_error("nothing to load");
                }).empty());
}

} // namespace
} // namespace seabattle
