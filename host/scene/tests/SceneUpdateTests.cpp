/*
 * Covers what Scene does on update, running registered systems and then-current subscribers, and
 * how it finds entities by component or name.
 */
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace host;

namespace {

struct Spin {
    float speed = 1.0f;
};

// Turns every entity with a Spin component: its x position accumulates speed * dt.
class SpinSystem : public System {
public:
    // Counts constructions, so a test can tell how many times the system was made.
    explicit SpinSystem(Scene&) { ++instances; }
    void update(SceneUpdateContext& context) override {
        for (auto& e : context.scene.entitiesWith<Spin>()) {
            // The position is copied, changed and written back through setPosition.
            auto p = e->position();
            p.x += e->get<Spin>()->speed * static_cast<float>(context.deltaTime);
            e->setPosition(p);
        }
    }
    static inline int instances = 0;
};

} // namespace

TEST(SceneUpdate, SystemsRegisteredOnceRunEveryUpdateWithDeltaTime) {
    registerSystem<SpinSystem>();
    registerSystem<SpinSystem>();
    // Reset before the Scene exists, so that a system made for it is counted from zero.
    // Registering the type twice must still end in 1.
    SpinSystem::instances = 0;
    Scene scene;
    auto root = Entity::make("root");
    auto spinner = Entity::make("spinner");
    spinner->set(Spin{2.0f});
    root->addChild(spinner);
    scene.addAnchor(root);
    scene.update(0.5);
    scene.update(0.25);
    EXPECT_EQ(SpinSystem::instances, 1);
    // Two updates add up: 2.0 * 0.5 + 2.0 * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(spinner->position().x, 1.5f);
}

TEST(SceneUpdate, SubscribersRunInOrderAndStopWhenCancelled) {
    Scene scene;
    std::vector<std::string> calls;
    auto first = scene.subscribeToUpdate([&](double dt) { calls.push_back("a" + std::to_string(dt)); });
    SceneSubscription second;
    second = scene.subscribeToUpdate([&](double) { calls.push_back("b"); });
    scene.update(1.0);
    second.cancel();
    scene.update(2.0);
    ASSERT_EQ(calls.size(), 3u);
    // std::to_string(1.0) gives "1.000000", so the comparison takes just the first two characters.
    EXPECT_EQ(calls[0].substr(0, 2), "a1");
    EXPECT_EQ(calls[1], "b");
    EXPECT_EQ(calls[2].substr(0, 2), "a2");
}

TEST(SceneUpdate, QueryFindsEntitiesByComponentInPreOrder) {
    Scene scene;
    auto a = Entity::make("a"), b = Entity::make("b"), c = Entity::make("c");
    a->set(Spin{});
    c->set(Spin{});
    a->addChild(b);
    b->addChild(c);
    scene.addAnchor(a);
    // b has no Spin, but the search still goes through it and reaches c.
    auto found = scene.entitiesWith<Spin>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], c);
    EXPECT_EQ(scene.findEntity("c"), c);
    scene.removeAnchor(*a);
    // Removing the anchor detaches its whole subtree; c itself lives on through the local pointer.
    EXPECT_EQ(c->scene(), nullptr);
    EXPECT_TRUE(scene.entitiesWith<Spin>().empty());
}
